/*
 * Works out static counts for a program from its JSON record and loads the per-level concept table
 * from a chapter index. A fresh Reader indexes the blocks by id and then makes two recursive
 * passes over them. The walk pass multiplies counted loops out and gathers loops, calls and
 * variable reads, while the written pass keeps loops and replaces calls with function bodies. The
 * index loader shares no state with the Reader; it enters the chapters' levels first and then
 * attaches lessons to those entries.
 */
#include "conceptfigures.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <map>

using namespace Qt::StringLiterals;

namespace plunio::levels {

bool isCountedStep(const QJsonObject &loop, const std::function<QJsonObject(int)> &block)
{
    const QJsonArray queue = loop.value(u"queue"_s).toArray();
    // An empty queue or a second child means a loop to be counted as such.
    if (queue.size() != 1)
        return false;
    const QJsonObject task = block(queue.at(0).toInt());
    // The presence of the "repetitions" key decides, whatever its value. An unknown id must come
    // back from the callback as an empty object, which fails the type test.
    return task.value(u"type"_s).toString() == u"Task"_s
           && task.value(u"action"_s).toObject().value(u"data"_s).toObject().contains(u"repetitions"_s);
}

namespace {

// Holds the state for one reading. The figures, variable values and call counts accumulate and are
// not reset, so read() must run once per Reader.
class Reader
{
public:
    Reader(const QJsonObject &program, const QStringList &levelVariables)
    {
        for (const QJsonValue &v : program.value(u"blocks"_s).toArray())
            m_blocks[v.toObject().value(u"id"_s).toInt()] = v.toObject();
        for (const auto &[id, block] : m_blocks) {
            // The name "character" is left out here, so conditions that mention it add no variable
            // reads unless the level itself declares it.
            if (block.value(u"type"_s).toString() == u"VARIABLE"_s && block.value(u"name"_s).toString() != u"character"_s)
                m_variables.insert(block.value(u"name"_s).toString());
        }
        for (const QString &name : levelVariables)
            m_variables.insert(name);
    }

    // The programs are walked before the function definitions, so a loop count inside a function
    // sees the variable values the programs left behind. The call totals are compared after both,
    // since functions can hold calls too.
    ConceptFigures read(const QJsonObject &program)
    {
        const QJsonArray loops = program.value(u"eventsLoop"_s).toArray();
        QSet<int> mains;
        for (const QJsonValue &loop : loops) {
            for (const QJsonValue &main : loop.toObject().value(u"events"_s).toArray()) {
                mains.insert(main.toInt());
                walk(main.toInt(), 1);
            }
        }
        // The first program is free and each further one costs a block, so three programs add 2.
        // The lower bound keeps a record without programs from giving -1.
        m_figures.blocks += std::max<int>(0, int(loops.size()) - 1);
        m_figures.unrolled += std::max<int>(0, int(loops.size()) - 1);
        // Function definitions: their bodies once each, with their own block.
        for (const auto &[id, block] : m_blocks) {
            // Programs can be FunctionBlocks as well; without the mains test their bodies would be
            // walked a second time as definitions.
            if (block.value(u"type"_s).toString() == u"FunctionBlock"_s && !mains.contains(id)) {
                m_figures.blocks += 1;
                m_figures.unrolled += 1;
                walk(id, 1);
            }
        }
        for (int n : std::as_const(m_calls))
            m_figures.calls = std::max(m_figures.calls, n);
        // Written out: the programs with their calls replaced, one block more per further
        // program as above; the functions themselves are no longer there.
        m_figures.inlined = std::max<int>(0, int(loops.size()) - 1);
        for (int main : std::as_const(mains))
            m_figures.inlined += written(main, 0);
        for (const auto &[id, block] : m_blocks) {
            if (block.value(u"type"_s).toString() != u"FunctionBlock"_s || mains.contains(id))
                continue;
            const QString name = block.value(u"subname"_s).toString();
            // Gives a defined function an entry even when nothing calls it, so it shows up with 0
            // places.
            m_figures.callPlaces.insert(name, m_figures.callPlaces.value(name, 0));
        }
        for (const auto &[id, block] : m_blocks) {
            if (block.value(u"type"_s).toString() != u"FunctionContainerBlock"_s)
                continue;
            // Needs this-> because the loop variable `block` hides the method of that name.
            const QString name = this->block(calledFunction(block)).value(u"subname"_s).toString();
            m_figures.callPlaces[name] += 1;
            QStringList values;
            for (const QJsonValue &entry : block.value(u"readFromContext"_s).toArray()) {
                if (entry.isObject())
                    values << entry.toObject().value(u"value"_s).toString();
            }
            // The joined text is the identity of a set of values: calls with 2,1 then 2,1 then 1,2
            // leave two entries. Calls without values add none.
            if (!values.isEmpty() && !m_figures.callValues.value(name).contains(values.join(u',')))
                m_figures.callValues[name] << values.join(u',');
        }
        return m_figures;
    }

private:
    QJsonObject block(int id) const
    {
        // An unknown id, including the -1 used for a missing branch or function, yields an empty
        // object. Its type is then empty and both passes count it as 0.
        const auto it = m_blocks.find(id);
        return it == m_blocks.end() ? QJsonObject{} : it->second;
    }

    QList<int> queue(const QJsonObject &b) const
    {
        QList<int> ids;
        for (const QJsonValue &v : b.value(u"queue"_s).toArray())
            ids << v.toInt();
        return ids;
    }

    // The function a call runs: a call holds its function in its queue; older records name it.
    int calledFunction(const QJsonObject &call) const
    {
        // The named id wins when it is present; otherwise the first queue entry is taken, or -1
        // for an empty queue.
        return call.value(u"orginalFunctionId"_s).toInt(-1) >= 0 ? call.value(u"orginalFunctionId"_s).toInt()
                                                                  : queue(call).value(0, -1);
    }

    // The blocks the child would place for block `id` with every call written out; a call
    // deeper than any program goes stands for itself (a function that calls itself).
    int written(int id, int depth) const
    {
        // `depth` grows with calls alone, not with nested loops or conditions. A function holding
        // one move and a call to itself expands eight times and then stops, so a single call to it
        // gives 8 + 1 = 9.
        const QJsonObject b = block(id);
        const QString type = b.value(u"type"_s).toString();
        int n = 0;
        if (type == u"FunctionBlock"_s || type == u"ContainerBlock"_s) {
            for (int child : queue(b))
                n += written(child, depth);
            return n;
        }
        if (type == u"FunctionContainerBlock"_s)
            return depth < 8 ? written(calledFunction(b), depth + 1) : 1;
        if ((type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s) && isCountedStep(b))
            return 1;
        if (type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s || type == u"WhileLoopBlock"_s) {
            for (int child : queue(b))
                n += written(child, depth);
            // The loop stays a loop here: 3 repeats of two moves give 3 blocks, where walk()
            // returns 6.
            return n + 1;
        }
        if (type == u"Condition"_s || type == u"Condition-ifelse"_s) {
            n = 1 + written(b.value(u"ifId"_s).toInt(-1), depth);
            if (b.value(u"elseId"_s).toInt(-1) > -1)
                n += written(b.value(u"elseId"_s).toInt(), depth);
            return n;
        }
        return type == u"VARIABLE"_s || type == u"Task"_s ? 1 : 0;
    }
    bool isCountedStep(const QJsonObject &b) const
    {
        // The qualified name is needed because this member hides the free function.
        return plunio::levels::isCountedStep(b, [this](int id) { return block(id); });
    }

    void readName(const QString &name)
    {
        // Constants and other words that are not known variables fall through uncounted.
        if (m_variables.contains(name))
            ++m_figures.variableReads;
    }

    void readCondition(const QString &condition)
    {
        static const QRegularExpression word(u"[A-Za-z_][A-Za-z0-9_]*"_s);
        // Counts occurrences, not distinct names: if steps is a variable, "steps > 2 && steps < 6"
        // adds two reads.
        for (auto it = word.globalMatch(condition); it.hasNext();)
            readName(it.next().captured());
    }

    // Evaluates a whole number, a known name, or two of these joined by a spaced operator. With
    // steps at 3, "steps * 2" splits into three parts and gives 6. An unsupported form falls
    // through to the lookup and gives 1.
    int value(const QString &text) const
    {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (ok)
            return n;
        const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 3) {
            const int a = value(parts.at(0)), b = value(parts.at(2));
            if (parts.at(1) == u"+"_s)
                return a + b;
            if (parts.at(1) == u"-"_s)
                return a - b;
            if (parts.at(1) == u"*"_s)
                return a * b;
        }
        // A name without a known value (a function's parameter) counts once.
        return m_values.value(text.trimmed(), 1);
    }

    // Adds the block's figures; `times` is how often the unrolled program holds it. Returns the
    // blocks it takes once unrolled.
    int walk(int id, int times)
    {
        // Calls are not followed into their functions here, so a function that calls itself does
        // not make this recursion endless.
        const QJsonObject b = block(id);
        const QString type = b.value(u"type"_s).toString();
        int unrolled = 0;
        if (type == u"FunctionBlock"_s || type == u"ContainerBlock"_s) {
            for (int child : queue(b))
                unrolled += walk(child, times);
            // The total is added at this level alone; loops, containers and conditions hand their
            // sums upwards. Adding in those too would count nested blocks twice.
            if (type == u"FunctionBlock"_s)
                m_figures.unrolled += unrolled;
            return unrolled;
        }
        // Must come before the general loop case. Otherwise a move with a count of 4 would show as
        // two blocks and a loop, and as 4 blocks unrolled.
        if ((type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s) && isCountedStep(b)) {
            if (type == u"RepeatLoopFromContextBlock"_s)
                readName(b.value(u"contextVariable"_s).toString());
            m_figures.blocks += 1;
            return 1;
        }
        if (type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s || type == u"WhileLoopBlock"_s) {
            // Stays 1 for a while loop, so its body is kept once and `times` passes through
            // unchanged.
            int count = 1;
            if (type == u"RepeatLoopBlock"_s) {
                count = b.value(u"repeats"_s).toInt(1);
                ++m_figures.loops;
            } else if (type == u"RepeatLoopFromContextBlock"_s) {
                readName(b.value(u"contextVariable"_s).toString());
                count = value(b.value(u"contextVariable"_s).toString());
                ++m_figures.loops;
            } else {
                readCondition(b.value(u"condition"_s).toString());
                ++m_figures.whileLoops;
            }
            m_figures.blocks += 1;
            int body = 0;
            // The body is walked once, so its blocks count once, while `times` carries the
            // repeats: a call in a loop of 3 inside a loop of 2 adds 6 calls. A negative count,
            // such as from "1 - 3", is treated as 0 repeats.
            for (int child : queue(b))
                body += walk(child, times * std::max(count, 0));
            return body * std::max(count, 0);
        }
        if (type == u"Condition"_s || type == u"Condition-ifelse"_s) {
            readCondition(b.value(u"condition"_s).toString());
            m_figures.blocks += 1;
            unrolled = 1;
            // Both branches are added, since which one runs is not known without playing.
            unrolled += walk(b.value(u"ifId"_s).toInt(-1), times);
            if (b.value(u"elseId"_s).toInt(-1) > -1)
                unrolled += walk(b.value(u"elseId"_s).toInt(), times);
            return unrolled;
        }
        if (type == u"VARIABLE"_s) {
            // The new value is computed before the old one is replaced, so with steps at 2, "steps
            // + 1" stores 3. An assignment inside a loop is applied once, not per repeat.
            m_values.insert(b.value(u"name"_s).toString(), value(b.value(u"value"_s).toString()));
            m_figures.blocks += 1;
            return 1;
        }
        if (type == u"FunctionContainerBlock"_s) {
            m_calls[calledFunction(b)] += times;
            m_figures.blocks += 1;
            return 1;
        }
        if (type == u"Task"_s) {
            m_figures.blocks += 1;
            return 1;
        }
        return 0;
    }

    // Ordered by id, which keeps the order of the listed call values the same from run to run.
    std::map<int, QJsonObject> m_blocks;
    QSet<QString> m_variables;
    QHash<QString, int> m_values;
    // Keyed by the function's id, with calls weighted by the counted loops around them.
    QHash<int, int> m_calls;
    ConceptFigures m_figures;
};

} // namespace

ConceptFigures conceptFigures(const QJsonObject &program, const QStringList &levelVariables)
{
    return Reader(program, levelVariables).read(program);
}

const QStringList &lessonConcepts()
{
    // A wider set than the chapter needs accepted below: a lesson may teach "wait", but a chapter
    // may not need it.
    static const QStringList concepts{u"hole"_s, u"if"_s, u"loop"_s, u"while"_s, u"variable"_s, u"function"_s,
                                      u"hero"_s, u"ifelse"_s, u"params"_s, u"events"_s, u"wait"_s, u"message"_s};
    return concepts;
}

// `error` is written on failure only and must point to a string. A successful result has at least
// one level, so an empty one means failure; a single bad entry discards the whole table.
QHash<QString, ChapterNeed> readChapterNeeds(const QString &indexFile, QString *error)
{
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read the chapter index %1"_s.arg(indexFile);
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    const QJsonArray chapters = doc.object().value(u"chapters"_s).toArray();
    if (parse.error != QJsonParseError::NoError || chapters.isEmpty()) {
        *error = u"the chapter index %1 holds no chapters"_s.arg(indexFile);
        return {};
    }
    const QString folder = doc.object().value(u"serialId"_s).toString();
    static const QSet<QString> needs{u""_s, u"loop"_s, u"while"_s, u"if"_s, u"function"_s, u"variable"_s};
    QHash<QString, ChapterNeed> out;
    // Chapters and lessons must build their keys the same way, or the lesson lookup would miss.
    const auto key = [&folder](int n) { return u"%1/basic-%2.json"_s.arg(folder).arg(n); };
    for (const QJsonValue &v : chapters) {
        const QJsonObject c = v.toObject();
        // The -1 defaults make missing numbers fail the range check below, while a missing "from"
        // means the need holds from the first level.
        const int first = c.value(u"first"_s).toInt(-1), size = c.value(u"size"_s).toInt(-1);
        const int from = c.value(u"from"_s).toInt(first);
        const QString need = c.value(u"need"_s).toString();
        // With first 10 and size 5 the levels are 10 to 14, and `from` must be one of them.
        if (folder.isEmpty() || first < 0 || size < 1 || !needs.contains(need) || from < first || from >= first + size) {
            *error = u"the chapter index %1 has a malformed chapter %2"_s.arg(indexFile).arg(c.value(u"number"_s).toInt());
            return {};
        }
        // Levels before `from` are entered with the need as well, so a reader of the table must
        // compare `level` with `from`. If chapters overlap, the later one replaces the entry.
        for (int n = first; n < first + size; ++n)
            out.insert(key(n), {c.value(u"number"_s).toInt(), c.value(u"course"_s).toInt(), need, n, from, false, QString()});
    }
    for (const QJsonValue &v : doc.object().value(u"lessons"_s).toArray()) {
        const QJsonObject l = v.toObject();
        const QString taught = l.value(u"concept"_s).toString();
        // Works on entries made by the chapter loop, so it has to run after it; a lesson on a
        // level outside the chapters is an error.
        const auto it = out.find(key(l.value(u"level"_s).toInt(-1)));
        if (it == out.end() || !(taught.isEmpty() || lessonConcepts().contains(taught))) {
            *error = u"the chapter index %1 has a malformed lesson at level %2"_s.arg(indexFile).arg(l.value(u"level"_s).toInt(-1));
            return {};
        }
        // Set even when the lesson teaches none of the concepts, which tells such a level from one
        // without a lesson.
        it->lessonLevel = true;
        it->lesson = taught;
    }
    return out;
}

} // namespace plunio::levels
