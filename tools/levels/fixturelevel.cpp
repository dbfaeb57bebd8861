/*
 * Builds whole level objects in JSON from a few rows of characters, a palette of block names and
 * short program texts. levelOf turns each character into a field, turns the palette into the
 * tools' switches, and passes the start and solution texts through programOf. A Reader lives for
 * one text: it splits it into words, notes where the functions stand, then reads statements by
 * recursive descent, with one shared word position and one shared id counter. Nested blocks are
 * not stored inside each other; they lie in one flat list and refer to each other by id.
 */
#include "fixturelevel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio::levels::fixtures {

namespace {

// Every field gets the same base keys, so a caller passes just what differs.
QJsonObject field(const QString &type, const QJsonObject &more = {})
{
    QJsonObject f{{u"type"_s, type}, {u"image"_s, u"image-1a.png"_s}, {u"foreground"_s, QString()},
                  {u"item"_s, QString()}, {u"orientation"_s, 0}, {u"objectName"_s, QString()}};
    // Inserting an existing key replaces its value, so `more` wins over the defaults: coin()
    // overwrites the empty item and foreground this way and adds its own data keys.
    for (auto it = more.begin(); it != more.end(); ++it)
        f.insert(it.key(), it.value());
    return f;
}

QJsonObject coin(int count = 1)
{
    return field(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}, {u"item_type"_s, u"MUST_BE_COLLECTED"_s},
                               {u"foreground"_s, u"collect/action-collect-object-primary.png"_s},
                               {u"data_item_count"_s, count}});
}

// The candidates are stored as compact JSON text in a string, not as a nested array, so whoever
// reads data_fields has to parse it a second time.
QJsonObject randomOf(const QJsonArray &candidates)
{
    return field(u"RANDOM"_s, {{u"image"_s, u"condition-field-1.png"_s}, {u"data_mode"_s, u"RANDOM"_s},
                               {u"data_fields"_s, QString::fromUtf8(QJsonDocument(candidates).toJson(QJsonDocument::Compact))}});
}

// One character of a fixture row becomes one field. The rock 'R' has as its data_key the same PICK
// that 'p' lays out as an item, so the two must change together. Any character without a case,
// including the '.' that levelOf pads with, becomes an INVISIBLE field with no image.
QJsonObject cellOf(QChar ch)
{
    switch (ch.unicode()) {
    case '_': return field(u"EMPTY"_s);
    case 'S': return field(u"START"_s, {{u"image"_s, u"start.png"_s}, {u"data_character"_s, u"main"_s}});
    case '1': return field(u"START"_s, {{u"image"_s, u"start.png"_s}, {u"data_character"_s, u"b1"_s}});
    case 'E': return field(u"END"_s, {{u"image"_s, u"meta-field.png"_s}});
    case 'c': return coin();
    case '?': return randomOf({coin(), field(u"EMPTY"_s)});
    case '#': return randomOf({coin(1), coin(2), coin(3), coin(4)});
    case 'p':
        return field(u"GATHER"_s, {{u"item"_s, u"PICK"_s}, {u"foreground"_s, u"collect/action-collect-object-4.png"_s},
                                   {u"data_item_count"_s, 1}});
    case 'R':
        return field(u"OBSTACLE"_s, {{u"data_key"_s, u"PICK"_s}, {u"foreground"_s, u"traps/action-use-object-4a.png"_s}});
    case '~':
        return field(u"DEATH"_s, {{u"image"_s, u"water11111111.png"_s}, {u"data_death_type"_s, u"WATER"_s},
                                  {u"data_key"_s, u"WOOD"_s}});
    default: return field(u"INVISIBLE"_s, {{u"image"_s, QString()}});
    }
}

// Reads a program text into blocks, one statement at a time.
class Reader
{
public:
    // Braces and semicolons get spaces around them so that they become words of their own: "repeat
    // 2{right 1}" splits into repeat, 2, {, right, 1, }. The split is at spaces alone, so a line
    // break or tab would stay inside a word.
    explicit Reader(const QString &text)
    {
        QString spaced = text;
        for (const QString &mark : {u"{"_s, u"}"_s, u";"_s})
            spaced.replace(mark, u' ' + mark + u' ');
        m_words = spaced.split(u' ', Qt::SkipEmptyParts);
    }

    // Function ids are given before any statement is read, so they are the lowest. For "function f
    // { right 1 } call f" the function gets 0, its loop and task 1 and 2, the main block 3 and the
    // call 4, whose queue is [0]. The blocks are listed as 1, 2, 0, 4, 3, so readers should look
    // them up by id, not by position.
    QJsonObject program()
    {
        // The functions first, so that calls find them; then the programs.
        QList<std::pair<QString, qsizetype>> programs;
        qsizetype at = 0;
        // This pass reads no statements; it just notes where each body's "{" stands and jumps past
        // the block. It ends at the first word that is neither "function" nor "on", so functions
        // have to come before the loose statements of a program.
        while (at < m_words.size()) {
            if (m_words.at(at) == u"function"_s) {
                const int id = m_nextId++;
                m_functions.insert(m_words.value(at + 1), id);
                m_functionAt.insert(id, at + 2);
                at = skipBlock(at + 2);
            } else if (m_words.at(at) == u"on"_s) {
                programs.append({m_words.value(at + 1), at + 2});
                at = skipBlock(at + 2);
            } else {
                break;
            }
        }
        // Without an "on" block, the words from `at` to the end form one program run by RUN_main.
        // An empty text also comes here and gives a single Main block with an empty queue.
        const bool whole = programs.isEmpty();
        if (whole)
            programs.append({u"RUN_main"_s, -1});
        // The map is ordered by id, so the functions are read in the order they were written.
        // Reading a body adds nothing to this map, which keeps the iterator valid.
        for (auto it = m_functionAt.begin(); it != m_functionAt.end(); ++it) {
            m_at = it.value();
            const QString name = m_functions.key(it.key());
            // The body is read while this object is being built, so the blocks inside the function
            // are appended before the function itself.
            m_blocks.append(QJsonObject{{u"id"_s, it.key()}, {u"type"_s, u"FunctionBlock"_s}, {u"subname"_s, name},
                                        {u"readFromContext"_s, QJsonArray{u"character"_s}},
                                        {u"queue"_s, body(it.key())}});
        }
        QJsonArray loops, order;
        for (qsizetype k = 0; k < programs.size(); ++k) {
            const int main = m_nextId++;
            QJsonArray queue;
            if (whole) {
                m_at = at;
                queue = statements(main, QString());
            } else {
                m_at = programs.at(k).second;
                queue = body(main);
            }
            m_blocks.append(QJsonObject{{u"id"_s, main}, {u"type"_s, u"FunctionBlock"_s}, {u"subname"_s, u"Main"_s},
                                        {u"readFromContext"_s, QJsonArray()}, {u"queue"_s, queue}});
            // The loop's id is the program's position, counted from 0 apart from the block ids;
            // its events name the main block by block id.
            loops.append(QJsonObject{{u"id"_s, int(k)}, {u"events"_s, QJsonArray{main}}, {u"type"_s, programs.at(k).first}});
            order.append(int(k));
        }
        return {{u"blocks"_s, m_blocks}, {u"eventsLoop"_s, loops}, {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, order}}}};
    }

private:
    // Returns the position just after the "}" that matches the "{" at `at`. The test comes after
    // the first step because depth is still 0 until that brace has been counted. If the braces do
    // not balance, it stops at the end of the words.
    qsizetype skipBlock(qsizetype at) const
    {
        int depth = 0;
        do {
            if (m_words.value(at) == u"{"_s)
                ++depth;
            else if (m_words.value(at) == u"}"_s)
                --depth;
            ++at;
        } while (depth > 0 && at < m_words.size());
        return at;
    }

    // "{ statements }" at the reader's place.
    QJsonArray body(int parent)
    {
        // The reader must stand on "{" here; on return it stands just after the matching "}".
        // Inner blocks consume their own closing brace, so the first "}" that statements() meets
        // at this level is this body's.
        Q_ASSERT(m_words.value(m_at) == u"{"_s);
        ++m_at;
        const QJsonArray out = statements(parent, u"}"_s);
        ++m_at;
        return out;
    }

    // Returns the ids of the direct statements, for the parent's queue. With a null `end` it runs
    // to the last word, since the split leaves no empty words that could match; a stray "}" then
    // reaches statement() and aborts.
    QJsonArray statements(int parent, const QString &end)
    {
        QJsonArray ids;
        while (m_at < m_words.size() && m_words.at(m_at) != end) {
            // Semicolons just separate; they are needed where a statement ends in free text, as in
            // "var n = 1 ; right n".
            if (m_words.at(m_at) == u";"_s) {
                ++m_at;
                continue;
            }
            ids.append(statement(parent));
        }
        return ids;
    }

    // The words up to the next '{' or ';', joined.
    QString textUntilBlock()
    {
        // Stops before the mark without consuming it, so body() still finds its "{", and a value
        // at the end of a block needs no ";" before the "}".
        QStringList words;
        while (m_at < m_words.size() && m_words.at(m_at) != u"{"_s && m_words.at(m_at) != u";"_s
               && m_words.at(m_at) != u"}"_s)
            words << m_words.at(m_at++);
        return words.join(u' ');
    }

    // The whole word must be an integer: "3" and "-1" pass, "3x" does not and is then taken as a
    // variable's name.
    static bool isNumber(const QString &word)
    {
        bool ok = false;
        word.toInt(&ok);
        return ok;
    }

    // A counted move is two blocks, a loop and the task inside it, and both carry the count.
    // "right 3" with the next id at 5 gives a RepeatLoopBlock 5 with repeats 3 and queue [6], and
    // a Task 6 named move-right with repetitions 3. "right n" gives a RepeatLoopFromContextBlock
    // with contextVariable n, and the task's repetitions is the string "n". The loop's id is
    // returned, as it is what the parent queues.
    int counted(int parent, const QString &task, const QString &count)
    {
        const int id = m_nextId++, inner = m_nextId++;
        QJsonObject loop{{u"id"_s, id}, {u"parentId"_s, parent}, {u"queue"_s, QJsonArray{inner}}};
        if (isNumber(count)) {
            loop.insert(u"type"_s, u"RepeatLoopBlock"_s);
            loop.insert(u"repeats"_s, count.toInt());
        } else {
            loop.insert(u"type"_s, u"RepeatLoopFromContextBlock"_s);
            loop.insert(u"contextVariable"_s, count);
        }
        m_blocks.append(loop);
        const QJsonValue repetitions = isNumber(count) ? QJsonValue(count.toInt()) : QJsonValue(count);
        m_blocks.append(QJsonObject{{u"id"_s, inner}, {u"parentId"_s, id}, {u"type"_s, u"Task"_s},
                                    {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                              {u"data"_s, QJsonObject{{u"name"_s, task}, {u"repetitions"_s, repetitions}}}}}});
        return id;
    }

    // Unlike the task in counted(), this one stands directly in its parent's queue and carries a
    // data object instead of repetitions.
    int task(int parent, const QString &name, const QJsonValue &data)
    {
        const int id = m_nextId++;
        m_blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"Task"_s},
                                    {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                              {u"data"_s, QJsonObject{{u"name"_s, name}, {u"data"_s, data}}}}}});
        return id;
    }

    // Reads one statement, appends its blocks and returns the id of the block the parent should
    // queue. Each branch has to consume exactly its own words, as the next statement starts
    // wherever m_at is left.
    int statement(int parent)
    {
        const QString word = m_words.at(m_at++);
        static const QStringList moves{u"right"_s, u"left"_s, u"up"_s, u"down"_s};
        if (moves.contains(word))
            return counted(parent, u"move-"_s + word, m_words.value(m_at++));
        if (word == u"wait"_s)
            return counted(parent, u"wait"_s, m_words.value(m_at++));
        if (word == u"collect"_s)
            return task(parent, u"collect"_s, QJsonObject{{u"direction"_s, -1}});
        if (word == u"use"_s) {
            // Two separate declarators are evaluated left to right, so the item is read before the
            // direction; as two arguments of one call their order would not be fixed.
            const QString item = m_words.value(m_at++), direction = m_words.value(m_at++);
            return task(parent, u"use"_s, QJsonObject{{u"item"_s, item}, {u"direction"_s, direction}});
        }
        // Both words make a VARIABLE block: "hero b1" gives the same block as "var character =
        // b1". The hero's value is one word, while a variable's value runs up to the next ";" or
        // brace and may hold several, such as "n + 1".
        if (word == u"hero"_s || word == u"var"_s) {
            const int id = m_nextId++;
            QString name = u"character"_s, value;
            if (word == u"hero"_s) {
                value = m_words.value(m_at++);
            } else {
                name = m_words.value(m_at++);
                ++m_at; // '='
                value = textUntilBlock();
            }
            m_blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"VARIABLE"_s},
                                        {u"name"_s, name}, {u"value"_s, value}});
            return id;
        }
        if (word == u"call"_s) {
            const int id = m_nextId++;
            // Functions are registered before any body is read, so a call may name one written
            // further down or the one it stands in.
            m_blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"FunctionContainerBlock"_s},
                                        {u"queue"_s, QJsonArray{m_functions.value(m_words.value(m_at++))}},
                                        {u"readFromContext"_s, QJsonArray{u"character"_s}},
                                        {u"copyOfFunction"_s, QJsonValue()}, {u"orginalFunctionId"_s, -1}});
            return id;
        }
        if (word == u"repeat"_s) {
            const int id = m_nextId++;
            const int count = m_words.value(m_at++).toInt();
            QJsonObject loop{{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"RepeatLoopBlock"_s}, {u"repeats"_s, count}};
            // The loop is appended before its body so that it precedes its children in the list.
            // The array holds a copy, so the finished loop, now with its queue, is put back into
            // the same slot; the slot stays right because blocks are otherwise just appended at
            // the end.
            const qsizetype slot = m_blocks.size();
            m_blocks.append(loop);
            loop.insert(u"queue"_s, body(id));
            m_blocks.replace(slot, loop);
            return id;
        }
        if (word == u"while"_s) {
            const int id = m_nextId++;
            // The condition must be read before body(), since it moves the reader up to the "{".
            // It is kept as plain text.
            QJsonObject loop{{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"WhileLoopBlock"_s},
                             {u"condition"_s, textUntilBlock()}};
            const qsizetype slot = m_blocks.size();
            m_blocks.append(loop);
            loop.insert(u"queue"_s, body(id));
            m_blocks.replace(slot, loop);
            return id;
        }
        // An if takes up to three blocks: a container for each branch and the condition that
        // points to them. With the next id at 7 and empty branches, "if a { } else { }" gives
        // containers 7 and 8 and a Condition-ifelse 9. The statements inside have the container as
        // their parent, and the condition's id is what the outer queue gets.
        if (word == u"if"_s) {
            const QString condition = textUntilBlock();
            const int ifId = m_nextId++;
            const QJsonArray then = body(ifId);
            m_blocks.append(QJsonObject{{u"id"_s, ifId}, {u"type"_s, u"ContainerBlock"_s}, {u"queue"_s, then}});
            // Stays -1 without an else; this also selects the block type below, and is written out
            // as elseId.
            int elseId = -1;
            if (m_words.value(m_at) == u"else"_s) {
                ++m_at;
                elseId = m_nextId++;
                const QJsonArray otherwise = body(elseId);
                m_blocks.append(QJsonObject{{u"id"_s, elseId}, {u"type"_s, u"ContainerBlock"_s}, {u"queue"_s, otherwise}});
            }
            const int id = m_nextId++;
            m_blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, parent},
                                        {u"type"_s, elseId < 0 ? u"Condition"_s : u"Condition-ifelse"_s},
                                        {u"ifId"_s, ifId}, {u"elseId"_s, elseId}, {u"condition"_s, condition}});
            return id;
        }
        // qFatal does not return, so a misspelt word ends the run here instead of giving a
        // half-read program.
        qFatal("fixture program: unknown statement %s", qPrintable(word));
    }

    QStringList m_words;
    // The next word to read, shared by all the reading methods.
    qsizetype m_at = 0;
    int m_nextId = 0;
    // All blocks of the program at every depth; nesting shows just in the queue, parentId, ifId
    // and elseId values.
    QJsonArray m_blocks;
    QHash<QString, int> m_functions;
    // The position of each function's "{" by its id, kept from the first pass for the second.
    QMap<int, qsizetype> m_functionAt;
};

} // namespace

QJsonObject programOf(const QString &text)
{
    return Reader(text).program();
}

QJsonObject levelOf(const Fixture &fixture)
{
    // The longest row sets the width and shorter ones are padded, so the fields always number
    // width times rows. Rows "S_E" and "_" give 3 columns and 6 fields, the last two INVISIBLE.
    qsizetype width = 0;
    for (const QString &row : fixture.rows)
        width = std::max(width, row.size());
    QJsonArray fields;
    for (const QString &row : fixture.rows) {
        for (qsizetype c = 0; c < width; ++c)
            fields.append(cellOf(c < row.size() ? row.at(c) : u'.'));
    }
    const QStringList &p = fixture.palette;
    // Gives one "1" or "0" per name, by position: a palette with just "repeat" makes the loop
    // tool's flags "1,0". The order of the names in these lists is therefore part of the format.
    const auto flags = [&p](const QStringList &names) {
        QStringList out;
        for (const QString &n : names)
            out << (p.contains(n) ? u"1"_s : u"0"_s);
        return out.join(u',');
    };
    const auto any = [&p](const QStringList &names) {
        return std::any_of(names.begin(), names.end(), [&p](const QString &n) { return p.contains(n); });
    };
    const QStringList heroes{u"hero:main"_s, u"hero:b1"_s, u"hero:b2"_s};
    const QStringList actions{u"click"_s, u"collect"_s, u"use"_s, u"send"_s, u"push"_s, u"say"_s, u"wait"_s,
                              u"drop"_s, u"send-stuff"_s, u"transfer-energy"_s};
    // A tool is active when the palette has at least one of its blocks. The move tool ignores the
    // palette and is always on with all four blocks, so fixtures need not list the moves.
    const QJsonArray tools{
        QJsonObject{{u"name"_s, u"hero"_s}, {u"active"_s, any(heroes)}, {u"blocksActive"_s, flags(heroes)}},
        QJsonObject{{u"name"_s, u"move"_s}, {u"active"_s, true}, {u"blocksActive"_s, u"1,1,1,1"_s}},
        QJsonObject{{u"name"_s, u"action"_s}, {u"active"_s, any(actions)}, {u"blocksActive"_s, flags(actions)}},
        QJsonObject{{u"name"_s, u"loop"_s}, {u"active"_s, any({u"repeat"_s, u"while"_s})},
                    {u"blocksActive"_s, flags({u"repeat"_s, u"while"_s})}},
        QJsonObject{{u"name"_s, u"condition"_s}, {u"active"_s, any({u"if"_s, u"ifelse"_s})},
                    {u"blocksActive"_s, flags({u"if"_s, u"ifelse"_s})}},
        QJsonObject{{u"name"_s, u"variable"_s}, {u"active"_s, p.contains(u"var"_s)},
                    {u"blocksActive"_s, p.contains(u"var"_s) ? u"1"_s : QString()}},
        QJsonObject{{u"name"_s, u"function"_s}, {u"active"_s, p.contains(u"function"_s)},
                    {u"blocksActive"_s, p.contains(u"function"_s) ? u"1"_s : QString()},
                    {u"paramsInF"_s, p.contains(u"params"_s)}},
        QJsonObject{{u"name"_s, u"event"_s}, {u"active"_s, p.contains(u"event"_s)},
                    {u"blocksActive"_s, p.contains(u"event"_s) ? u"1"_s : QString()}},
    };
    // A clock above 0 switches clockMode on; the count is written either way.
    const QJsonArray settings{
        QJsonObject{{u"name"_s, u"battery"_s}, {u"state"_s, u"off"_s}},
        QJsonObject{{u"name"_s, u"ghost"_s}, {u"state"_s, u"off"_s}},
        QJsonObject{{u"name"_s, u"endCondition"_s}, {u"state"_s, u"specific"_s}, {u"hero1"_s, u"on"_s}, {u"hero2"_s, u"off"_s}},
        QJsonObject{{u"name"_s, u"clockMode"_s}, {u"state"_s, fixture.clock > 0 ? u"on"_s : u"off"_s},
                    {u"clockCount"_s, fixture.clock}},
    };
    return {{u"board"_s, QJsonObject{{u"columns"_s, int(width)}, {u"rows"_s, int(fixture.rows.size())}, {u"fields"_s, fields}}},
            {u"settings"_s, settings},
            {u"availableTools"_s, tools},
            {u"instruction"_s, QJsonObject{{u"objectName"_s, u"newInstr"_s}, {u"ruller"_s, false}, {u"childInstruction"_s, QString()}}},
            {u"ghosts"_s, QJsonArray{QJsonObject()}},
            {u"variables"_s, QJsonArray()},
            {u"programsQueue"_s, QJsonArray{QJsonObject{{u"_id"_s, 0}, {u"code"_s, QJsonArray()}, {u"name"_s, u"P1"_s}}}},
            {u"functionsQueue"_s, QJsonArray()},
            {u"engineCode"_s, programOf(fixture.start)},
            {u"validCode"_s, programOf(fixture.solution)}};
}

} // namespace plunio::levels::fixtures
