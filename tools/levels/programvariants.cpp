/*
 * Rewrites a program record, a JSON object with a "blocks" list and an "eventsLoop" list, into a
 * variant with some construct replaced or taken out. A rewrite loads the blocks into a map by id,
 * edits the entries there and writes them back into its own copy of the record, so the caller's
 * record stays as it was; withoutMessages does this by way of withoutTasks. variableReads and
 * withNumbers work as a pair: the first encodes the word positions that the second decodes, and
 * both take their texts from textsOf, so the two must change together.
 */
#include "programvariants.h"

#include "conceptfigures.h"

#include <QtCore/QJsonArray>
#include <QtCore/QSet>

#include <map>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

// The blocks of a program record by id, written back in id order.
class Blocks
{
public:
    explicit Blocks(const QJsonObject &program)
    {
        for (const QJsonValue &v : program.value(u"blocks"_s).toArray())
            m_byId[v.toObject().value(u"id"_s).toInt()] = v.toObject();
    }

    // An unknown id gets an empty record here, which into() would then write out with the rest.
    // Ask contains() first wherever the id may be missing.
    QJsonObject &operator[](int id) { return m_byId[id]; }
    bool contains(int id) const { return m_byId.count(id) > 0; }
    std::map<int, QJsonObject> &all() { return m_byId; }

    // Takes the block out of the program: out of every queue that holds it, and out of the list.
    void remove(int id)
    {
        m_byId.erase(id);
        // Queues refer to blocks by id, so an id left behind would point at nothing. Blocks
        // without a queue are skipped so that they do not gain an empty one.
        for (auto &[other, block] : m_byId) {
            if (!block.contains(u"queue"_s))
                continue;
            QJsonArray queue;
            for (const QJsonValue &q : block.value(u"queue"_s).toArray()) {
                if (q.toInt() != id)
                    queue.append(q);
            }
            block[u"queue"_s] = queue;
        }
    }

    QJsonObject into(QJsonObject program) const
    {
        QJsonArray blocks;
        for (const auto &[id, block] : m_byId)
            blocks.append(block);
        program[u"blocks"_s] = blocks;
        return program;
    }

private:
    std::map<int, QJsonObject> m_byId;
};

QString taskName(const QJsonObject &block)
{
    // Anything but a task gives an empty name, so withoutTasks must be called with a real name: an
    // empty one would match loops and conditions too.
    return block.value(u"type"_s).toString() == u"Task"_s
               ? block.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString()
               : QString();
}

bool isCountedStep(Blocks &blocks, const QJsonObject &loop)
{
    // The lookup hands back an empty object for an unknown id instead of using operator[] alone,
    // which would add a block to the map while it is merely being asked about.
    return levels::isCountedStep(loop, [&](int id) { return blocks.contains(id) ? blocks[id] : QJsonObject(); });
}

// Empty parts are kept, so joining the words with single spaces gives the same text back and a
// word's position stays valid between reading and replacing.
QStringList wordsOf(const QString &text) { return text.split(u' '); }

// Where a block's text that may name variables lies: the key and, for a call, which value.
struct TextPlace
{
    QString key;
    int entry = -1;
};

QList<std::pair<TextPlace, QString>> textsOf(const QJsonObject &block)
{
    // A numeric "repeats" names no variable, so only a string one is returned. A VARIABLE block
    // named "character" chooses a hero and is left out. Function arguments keep their position in
    // the whole list, even when entries before them are skipped.
    const QString type = block.value(u"type"_s).toString();
    QList<std::pair<TextPlace, QString>> out;
    if (type == u"RepeatLoopFromContextBlock"_s)
        out.append({{u"contextVariable"_s}, block.value(u"contextVariable"_s).toString()});
    else if (type == u"RepeatLoopBlock"_s && block.value(u"repeats"_s).isString())
        out.append({{u"repeats"_s}, block.value(u"repeats"_s).toString()});
    else if (type == u"WhileLoopBlock"_s || type == u"Condition"_s || type == u"Condition-ifelse"_s)
        out.append({{u"condition"_s}, block.value(u"condition"_s).toString()});
    else if (type == u"VARIABLE"_s && block.value(u"name"_s).toString() != u"character"_s && block.value(u"value"_s).isString())
        out.append({{u"value"_s}, block.value(u"value"_s).toString()});
    else if (type == u"FunctionContainerBlock"_s) {
        const QJsonArray context = block.value(u"readFromContext"_s).toArray();
        for (int i = 0; i < context.size(); ++i) {
            if (context.at(i).isObject())
                out.append({{u"readFromContext"_s, i}, context.at(i).toObject().value(u"value"_s).toString()});
        }
    }
    return out;
}

} // namespace

QList<int> blocksOfType(const QJsonObject &program, const QStringList &types)
{
    QList<int> ids;
    for (const QJsonValue &v : program.value(u"blocks"_s).toArray()) {
        if (types.contains(v.toObject().value(u"type"_s).toString()))
            ids << v.toObject().value(u"id"_s).toInt();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QJsonObject withBranches(QJsonObject program, const QHash<int, bool> &taken)
{
    Blocks blocks(program);
    for (auto it = taken.begin(); it != taken.end(); ++it) {
        // Only the condition changes; both branches stay in the record, so the ids remain the
        // same. The constant comparison comes out the same way each time the block is reached.
        if (blocks.contains(it.key()))
            blocks[it.key()][u"condition"_s] = it.value() ? u"1 == 1"_s : u"1 == 2"_s;
    }
    return blocks.into(program);
}

QJsonObject withCounts(QJsonObject program, const QHash<int, int> &counts)
{
    Blocks blocks(program);
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (!blocks.contains(it.key()))
            continue;
        QJsonObject &loop = blocks[it.key()];
        loop.remove(u"condition"_s);
        loop[u"type"_s] = u"RepeatLoopBlock"_s;
        loop[u"repeats"_s] = it.value();
    }
    return blocks.into(program);
}

QList<VariableRead> variableReads(const QJsonObject &program, const QStringList &levelVariables)
{
    // Names are gathered from the whole program before any text is searched, so a read is found
    // even if the block that sets the variable has a higher id.
    QSet<QString> variables(levelVariables.begin(), levelVariables.end());
    for (const QJsonValue &v : program.value(u"blocks"_s).toArray()) {
        const QJsonObject b = v.toObject();
        if (b.value(u"type"_s).toString() == u"VARIABLE"_s && b.value(u"name"_s).toString() != u"character"_s)
            variables.insert(b.value(u"name"_s).toString());
    }
    QList<VariableRead> reads;
    Blocks blocks(program);
    for (auto &[id, block] : blocks.all()) {
        for (const auto &[place, text] : textsOf(block)) {
            const QStringList words = wordsOf(text);
            for (int w = 0; w < words.size(); ++w) {
                // The argument's position and the word share one number: word 3 of argument 2
                // becomes 203. Other texts store the plain word position. withNumbers splits it
                // again, which works while a text has no more than 100 words.
                if (variables.contains(words.at(w)))
                    reads.append({id, words.at(w), place.entry >= 0 ? place.entry * 100 + w : w});
            }
        }
    }
    return reads;
}

QJsonObject withNumbers(QJsonObject program, const QList<VariableRead> &reads, const QList<int> &numbers)
{
    Blocks blocks(program);
    // Reads and numbers are matched by position; if one list is longer, its surplus is ignored and
    // those reads keep their variable.
    for (qsizetype i = 0; i < reads.size() && i < numbers.size(); ++i) {
        const VariableRead &read = reads.at(i);
        if (!blocks.contains(read.block))
            continue;
        QJsonObject &block = blocks[read.block];
        const QString number = QString::number(numbers.at(i));
        const QString type = block.value(u"type"_s).toString();
        if (type == u"RepeatLoopFromContextBlock"_s || type == u"RepeatLoopBlock"_s) {
            // A loop counted by the number; a counted move's task says the same count.
            const bool step = isCountedStep(blocks, block);
            block.remove(u"contextVariable"_s);
            block[u"type"_s] = u"RepeatLoopBlock"_s;
            block[u"repeats"_s] = numbers.at(i);
            if (step) {
                QJsonObject &task = blocks[block.value(u"queue"_s).toArray().at(0).toInt()];
                QJsonObject action = task.value(u"action"_s).toObject();
                QJsonObject data = action.value(u"data"_s).toObject();
                data[u"repetitions"_s] = numbers.at(i);
                action[u"data"_s] = data;
                task[u"action"_s] = action;
            }
            continue;
        }
        for (const auto &[place, text] : textsOf(block)) {
            const int entry = read.word / 100;
            const int word = read.word % 100;
            if (place.entry >= 0 && place.entry != entry)
                continue;
            QStringList words = wordsOf(text);
            // The name is checked again, so a read that no longer fits its text is passed over.
            // Replacing a word leaves the word count alone: in "a + b" the reads are words 0 and
            // 2, and after "3 + b" the second is still word 2.
            if (word >= words.size() || words.at(word) != read.name)
                continue;
            words[word] = number;
            if (place.key == u"readFromContext"_s) {
                QJsonArray context = block.value(u"readFromContext"_s).toArray();
                QJsonObject value = context.at(place.entry).toObject();
                value[u"value"_s] = words.join(u' ');
                context.replace(place.entry, value);
                block[u"readFromContext"_s] = context;
            } else {
                block[place.key] = words.join(u' ');
            }
            break;
        }
    }
    return blocks.into(program);
}

QJsonObject withoutTasks(QJsonObject program, const QString &name)
{
    Blocks blocks(program);
    // Ids are collected first and removed afterwards, since erasing from the map during the loop
    // over it would invalidate the iterator. An id collected twice does no harm.
    QList<int> gone;
    for (auto &[id, block] : blocks.all()) {
        if (taskName(block) != name)
            continue;
        gone << id;
        // A counted wait goes with the loop that counts it.
        const int parent = block.value(u"parentId"_s).toInt(-1);
        if (blocks.contains(parent) && isCountedStep(blocks, blocks[parent]))
            gone << parent;
    }
    for (int id : std::as_const(gone))
        blocks.remove(id);
    return blocks.into(program);
}

QJsonObject withoutMessages(QJsonObject program)
{
    QJsonArray loops = program.value(u"eventsLoop"_s).toArray();
    for (qsizetype i = 0; i < loops.size(); ++i) {
        QJsonObject loop = loops.at(i).toObject();
        const QString type = loop.value(u"type"_s).toString();
        if (type.startsWith(u"MESSAGE_"_s)) {
            // "MESSAGE_ENVELOPE_1_main": the hero's id is its last word.
            loop[u"type"_s] = u"RUN_"_s + type.section(u'_', -1);
            loops.replace(i, loop);
        }
    }
    program[u"eventsLoop"_s] = loops;
    // With the receivers now started by Play, the tasks that sent the messages have no one left to
    // start and are taken out as well.
    return withoutTasks(program, u"send"_s);
}

QJsonObject asOneProgram(QJsonObject program, const QList<int> &order)
{
    const QJsonArray loops = program.value(u"eventsLoop"_s).toArray();
    // Fewer than two event programs leave nothing to join. Otherwise each entry of `order` must be
    // a valid position, named once, whose event list is not empty. Programs left out of `order`
    // keep their blocks, but no event starts them any more.
    if (loops.size() < 2 || order.isEmpty())
        return program;
    Blocks blocks(program);
    const auto mainOf = [&loops](int k) {
        return loops.at(k).toObject().value(u"events"_s).toArray().at(0).toInt();
    };
    const int first = mainOf(order.first());
    // New hero blocks are numbered from one past the highest id, so they cannot collide with a
    // block already there.
    int next = blocks.all().empty() ? 0 : blocks.all().rbegin()->first + 1;
    QJsonArray queue;
    for (int k : order) {
        const int main = mainOf(k);
        const QJsonArray own = blocks[main].value(u"queue"_s).toArray();
        // A program hands its steps to the hero its event names unless it starts with a hero
        // block; one after another, each part says whose steps follow.
        const bool heroFirst = !own.isEmpty() && blocks[own.at(0).toInt()].value(u"name"_s).toString() == u"character"_s;
        if (!heroFirst) {
            const QString hero = loops.at(k).toObject().value(u"type"_s).toString().section(u'_', -1);
            blocks[next] = QJsonObject{{u"id"_s, next}, {u"parentId"_s, first}, {u"type"_s, u"VARIABLE"_s},
                                       {u"name"_s, u"character"_s}, {u"value"_s, hero}};
            queue.append(next++);
        }
        for (const QJsonValue &q : own) {
            blocks[q.toInt()][u"parentId"_s] = first;
            queue.append(q);
        }
        // The other main blocks have handed their steps to the first one's queue and would be left
        // empty. The first keeps its id, because the remaining event still names it.
        if (main != first)
            blocks.all().erase(main);
    }
    blocks[first][u"queue"_s] = queue;
    QJsonObject loop = loops.at(order.first()).toObject();
    // This holds even if the first part belongs to another hero: a part from "RUN_b1" without a
    // hero block has been given one with the value "b1" above.
    loop[u"type"_s] = u"RUN_main"_s;
    program = blocks.into(program);
    program[u"eventsLoop"_s] = QJsonArray{loop};
    program[u"parallel"_s] = QJsonObject{{u"eventsLoops"_s, QJsonArray{loop.value(u"id"_s)}}};
    return program;
}

} // namespace plunio::levels
