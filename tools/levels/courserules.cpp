/*
 * Checks a whole course of levels against rules that a single level cannot show, such as repeated
 * boards or a block offered too early. levelFeatures boils a level's JSON down to the blocks it
 * offers and starts with, the things on its board and a few sizes. courseRules does this for all
 * levels first, then runs the rules one after another, each adding one line with its faults to the
 * result. The news rule fills a map of claims that the palette rule reads, so those two must stay
 * in that order.
 */
#include "courserules.h"

#include "conceptfigures.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QPoint>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

// The order of the names in these lists is part of the file format: flag i of a tool switches name
// i. A name inserted in the middle would shift the meaning of those after it.
const QStringList kHeroBlocks{u"hero:main"_s, u"hero:b1"_s, u"hero:b2"_s};
const QStringList kMoveBlocks{u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s};
const QStringList kActionBlocks{u"click"_s, u"collect"_s, u"use"_s, u"send"_s, u"push"_s,
                                u"say"_s, u"wait"_s, u"drop"_s, u"send-stuff"_s, u"transfer-energy"_s};

// The flags are one text such as "1,0,0,1"; the callers match them to block names by position.
QStringList flagsOf(const QJsonObject &tool) { return tool.value(u"blocksActive"_s).toString().split(u','); }

// The field's own type, or for a field in the dark the type it has when lit.
QString typeOf(const QJsonObject &field)
{
    const QString type = field.value(u"type"_s).toString();
    return type == u"DARKNESS"_s ? field.value(u"prevType"_s).toString() : type;
}

QList<QJsonObject> candidatesOf(const QJsonObject &field)
{
    QList<QJsonObject> out;
    if (typeOf(field) != u"RANDOM"_s)
        return out;
    // The candidates are a JSON array stored as text within the field, so they are parsed
    // separately. Text that does not parse to an array gives an empty list.
    for (const QJsonValue &v : QJsonDocument::fromJson(field.value(u"data_fields"_s).toString().toUtf8()).array())
        out << v.toObject();
    return out;
}

// The blocks of a program record by id.
std::map<int, QJsonObject> blocksById(const QJsonObject &program)
{
    // When an id is repeated, the last block with it is kept. The map is ordered by id, so walks
    // over it go the same way on each run.
    std::map<int, QJsonObject> out;
    for (const QJsonValue &v : program.value(u"blocks"_s).toArray())
        out[v.toObject().value(u"id"_s).toInt()] = v.toObject();
    return out;
}

bool isLoop(const std::map<int, QJsonObject> &blocks, const QJsonObject &b)
{
    const QString type = b.value(u"type"_s).toString();
    if (type == u"WhileLoopBlock"_s)
        return true;
    if (type != u"RepeatLoopBlock"_s && type != u"RepeatLoopFromContextBlock"_s)
        return false;
    // A move or a wait with a count is one block, not a loop the child builds.
    const QJsonArray queue = b.value(u"queue"_s).toArray();
    // A repeat with a single Task that carries "repetitions" is a counted step and not a loop; the
    // same repeat with two entries in its queue is one.
    if (queue.size() != 1)
        return true;
    // A queue entry that names no known block leaves the repeat counted as a loop.
    const auto it = blocks.find(queue.at(0).toInt());
    return it == blocks.end() || it->second.value(u"type"_s).toString() != u"Task"_s
           || !it->second.value(u"action"_s).toObject().value(u"data"_s).toObject().contains(u"repetitions"_s);
}

// The loops a block lies in, innermost first, by type ("RepeatLoopBlock", "WhileLoopBlock").
QStringList loopsAround(const std::map<int, QJsonObject> &blocks, int id)
{
    QStringList out;
    std::set<int> seen;
    // The set of visited ids ends the walk if the parent links form a circle. The block itself is
    // not tested, only what lies above it.
    for (int at = id; seen.insert(at).second;) {
        const auto it = blocks.find(at);
        if (it == blocks.end())
            break;
        const int parent = it->second.value(u"parentId"_s).toInt(-1);
        // The branches of an if lie in containers the if names.
        int next = parent;
        // A container without a parent is searched for among the ifs, by the ids they name for
        // their two branches. The default of -2 keeps blocks without these fields from matching an
        // ordinary id.
        if (parent < 0) {
            for (const auto &[other, b] : blocks) {
                if (b.value(u"ifId"_s).toInt(-2) == at || b.value(u"elseId"_s).toInt(-2) == at)
                    next = other;
            }
        }
        // A top-level block that no if claims leaves `next` negative, which finds no block here
        // and ends the walk.
        const auto up = blocks.find(next);
        if (up == blocks.end())
            break;
        if (isLoop(blocks, up->second))
            out << up->second.value(u"type"_s).toString();
        at = next;
    }
    return out;
}

// The blocks a program shows, by the palette's names: a move or a wait with a count is the
// one block, a hero block names its hero.
QSet<QString> blocksShown(const QJsonObject &program)
{
    QSet<QString> out;
    const std::map<int, QJsonObject> blocks = blocksById(program);
    for (const auto &[id, b] : blocks) {
        const QString type = b.value(u"type"_s).toString();
        if (type == u"Task"_s) {
            const QString name = b.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
            if (!name.isEmpty())
                out.insert(name);
        } else if (type == u"WhileLoopBlock"_s) {
            // Tested before isLoop, which is true for these blocks as well and would list them as
            // "repeat".
            out.insert(u"while"_s);
        } else if (isLoop(blocks, b)) {
            // The repeat around a counted move is no loop for isLoop and matches no later case, so
            // it adds nothing; the Task inside supplies the name.
            out.insert(u"repeat"_s);
        } else if (type == u"Condition"_s) {
            out.insert(u"if"_s);
        } else if (type == u"Condition-ifelse"_s) {
            out.insert(u"ifelse"_s);
        } else if (type == u"VARIABLE"_s) {
            // A "character" variable block with the value b1 becomes "hero:b1", the spelling used
            // in kHeroBlocks; other variable blocks become "var".
            out.insert(b.value(u"name"_s).toString() == u"character"_s ? u"hero:"_s + b.value(u"value"_s).toString() : u"var"_s);
        } else if (type == u"FunctionContainerBlock"_s) {
            out.insert(u"function"_s);
        }
    }
    return out;
}

} // namespace

// Finds a 3 by 3 square of floor and returns its top left field, counted from 0, or (-1, -1) when
// there is none. Water and invisible fields are not floor, and a dark field counts as what it is
// when lit.
QPoint solidBlock(const QJsonObject &board)
{
    const int columns = board.value(u"columns"_s).toInt();
    const QJsonArray fields = board.value(u"fields"_s).toArray();
    QSet<QPoint> floor;
    for (qsizetype i = 0; i < fields.size() && columns > 0; ++i) {
        const QString type = typeOf(fields.at(i).toObject());
        if (type != u"INVISIBLE"_s && type != u"DEATH"_s)
            floor.insert(QPoint(int(i % columns), int(i / columns)));
    }
    QPoint first(-1, -1);
    for (const QPoint &p : std::as_const(floor)) {
        bool solid = true;
        for (int dy = 0; dy < 3 && solid; ++dy) {
            for (int dx = 0; dx < 3 && solid; ++dx)
                solid = floor.contains(p + QPoint(dx, dy));
        }
        // A QSet has no fixed order, so the topmost square, and the leftmost among those, is
        // chosen by comparison. Otherwise the position reported could change from run to run.
        if (solid && (first.y() < 0 || p.y() < first.y() || (p.y() == first.y() && p.x() < first.x())))
            first = p;
    }
    return first;
}

// Sums up one level for courseRules. The steps depend on each other: the solution is read before
// the board, because whether an obstacle counts as a tool's target or as a wall depends on the
// items the solution uses.
LevelFeatures levelFeatures(const QJsonObject &level)
{
    LevelFeatures f;
    for (const QJsonValue &v : level.value(u"availableTools"_s).toArray()) {
        const QJsonObject tool = v.toObject();
        const QString name = tool.value(u"name"_s).toString();
        if (!tool.value(u"active"_s).toBool())
            continue;
        const QStringList flags = flagsOf(tool);
        const auto offer = [&](const QStringList &names) {
            // Names and flags are paired up to the shorter of the two lists. For the move tool
            // "1,0,0,1" adds move-up and move-right.
            for (qsizetype i = 0; i < names.size() && i < flags.size(); ++i) {
                if (flags.at(i) == u"1"_s)
                    f.palette.insert(names.at(i));
            }
        };
        if (name == u"hero"_s)
            offer(kHeroBlocks);
        else if (name == u"move"_s)
            offer(kMoveBlocks);
        else if (name == u"action"_s)
            offer(kActionBlocks);
        else if (name == u"loop"_s)
            offer({u"repeat"_s, u"while"_s});
        else if (name == u"condition"_s)
            offer({u"if"_s, u"ifelse"_s});
        else if (name == u"variable"_s)
            offer({u"var"_s});
        else if (name == u"event"_s)
            offer({u"event"_s});
        else if (name == u"function"_s) {
            // Parameters have no flag in the list; the tool's own "paramsInF" setting adds them as
            // a separate palette entry.
            offer({u"function"_s});
            if (tool.value(u"paramsInF"_s).toBool())
                f.palette.insert(u"params"_s);
        }
    }

    const QJsonObject solution = level.value(u"validCode"_s).toObject();
    const std::map<int, QJsonObject> blocks = blocksById(solution);
    // Collected over all of the solution's blocks before the board is read, for the `obstacle`
    // lambda and the choice between bridge and water.
    QSet<QString> usedItems;
    for (const auto &[id, b] : blocks) {
        const QString type = b.value(u"type"_s).toString();
        const QJsonObject data = b.value(u"action"_s).toObject().value(u"data"_s).toObject();
        if (type == u"Task"_s && data.value(u"name"_s).toString() == u"use"_s)
            usedItems.insert(data.value(u"data"_s).toObject().value(u"item"_s).toString());
        const QStringList around = loopsAround(blocks, id);
        // The inner loop is the one that marks the level as nested. It is enough for
        // "nested-while" that either the inner loop or one around it has a condition.
        if (isLoop(blocks, b) && !around.isEmpty()) {
            f.things.insert(u"nested"_s);
            if (type == u"WhileLoopBlock"_s || around.contains(u"WhileLoopBlock"_s))
                f.things.insert(u"nested-while"_s);
        }
        if ((type == u"Condition"_s || type == u"Condition-ifelse"_s) && !around.isEmpty())
            f.things.insert(type == u"Condition"_s ? u"if-in-loop"_s : u"ifelse-in-loop"_s);
        if (type == u"FunctionBlock"_s && b.value(u"subname"_s).toString() != u"Main"_s) {
            // An entry of "readFromContext" that is an object marks a parameter; other entries are
            // passed over, and so are blocks with the subname "Main".
            for (const QJsonValue &entry : b.value(u"readFromContext"_s).toArray()) {
                if (entry.isObject())
                    f.things.insert(u"parameter"_s);
            }
        }
    }
    // Taken from the starting program, not the solution: these are the blocks already on show when
    // the level opens.
    f.started = blocksShown(level.value(u"engineCode"_s).toObject());
    for (const QJsonValue &v : level.value(u"engineCode"_s).toObject().value(u"blocks"_s).toArray()) {
        // The prefix covers both "Empty" and "EmptyBlock", the two types that the hole lesson in
        // conceptreport.cpp looks for.
        if (v.toObject().value(u"type"_s).toString().startsWith(u"Empty"_s))
            f.things.insert(u"hole"_s);
    }
    for (const QJsonValue &v : level.value(u"settings"_s).toArray()) {
        if (v.toObject().value(u"name"_s).toString() == u"clockMode"_s && v.toObject().value(u"state"_s).toString() == u"on"_s)
            f.things.insert(u"clock"_s);
    }

    const QJsonObject board = level.value(u"board"_s).toObject();
    const int columns = board.value(u"columns"_s).toInt();
    const QJsonArray fields = board.value(u"fields"_s).toArray();
    static const QHash<QString, QString> named{{u"CONTAINER"_s, u"chest"_s}, {u"SWITCH_DOOR"_s, u"door"_s},
                                               {u"TELEPORT"_s, u"teleport"_s}, {u"BULB"_s, u"lamp"_s},
                                               {u"TORCH"_s, u"torch"_s}, {u"NPC_1"_s, u"figure"_s},
                                               {u"NPC_2"_s, u"figure"_s}, {u"PUSH"_s, u"box"_s},
                                               {u"ONE_STEP"_s, u"cracked"_s}, {u"RANDOM"_s, u"random"_s}};
    // Obstacles and start fields count as walkable here, water and invisible fields do not. The
    // size "path" and the count of turns both rest on this set.
    QSet<QPoint> walkable;
    int coins = 0, random = 0, obstacles = 0, heroes = 0;
    const auto obstacle = [&](const QJsonObject &field) {
        const QString key = field.value(u"data_key"_s).toString();
        // `things` tells whether the solution uses the item that matches the obstacle, while
        // `kinds` notes that the obstacle was seen at all. The news rule needs both to tell a new
        // tool from a new obstacle.
        f.things.insert((usedItems.contains(key) ? u"tool:"_s : u"wall:"_s) + key);
        f.kinds.insert(u"obstacle:"_s + key);
    };
    for (qsizetype i = 0; i < fields.size() && columns > 0; ++i) {
        const QJsonObject field = fields.at(i).toObject();
        const QString type = typeOf(field);
        if (type == u"INVISIBLE"_s)
            continue;
        if (type != u"DEATH"_s)
            walkable.insert(QPoint(int(i % columns), int(i / columns)));
        if (named.contains(type))
            f.things.insert(named.value(type));
        if (type == u"OBSTACLE"_s) {
            obstacle(field);
            ++obstacles;
        } else if (type == u"DEATH"_s) {
            // Water counts as a bridge when the solution uses WOOD. `kinds` gets "water" in both
            // cases, so a later claim of new water can be checked against bridge levels too.
            f.things.insert(usedItems.contains(u"WOOD"_s) ? u"bridge"_s : u"water"_s);
            f.kinds.insert(u"water"_s);
            ++obstacles;
        } else if (type == u"START"_s) {
            ++heroes;
            const QString hero = field.value(u"data_character"_s).toString();
            if (hero != u"main"_s)
                f.things.insert(u"friend:"_s + hero);
        } else if (type == u"RANDOM"_s) {
            ++random;
        }
        // A PLANT counts whether it lies open on the board or inside a container.
        if ((type == u"GATHER"_s && field.value(u"item"_s).toString() == u"PLANT"_s)
            || (type == u"CONTAINER"_s && field.value(u"data_item"_s).toString() == u"PLANT"_s))
            ++coins;
        // An obstacle that a random field may turn into is noted as seen, but it does not raise
        // the obstacle count, as it need not appear.
        for (const QJsonObject &c : candidatesOf(field)) {
            if (c.value(u"type"_s).toString() == u"OBSTACLE"_s)
                obstacle(c);
        }
    }
    int turns = 0;
    for (const QPoint &p : std::as_const(walkable)) {
        // A turn is a field with a walkable neighbour both sideways and up or down. An L of five
        // fields has one, its corner, while a square of two by two counts four.
        const bool across = walkable.contains(p + QPoint(1, 0)) || walkable.contains(p - QPoint(1, 0));
        const bool along = walkable.contains(p + QPoint(0, 1)) || walkable.contains(p - QPoint(0, 1));
        turns += across && along;
    }
    QStringList variables;
    for (const QJsonValue &v : level.value(u"variables"_s).toArray())
        variables << v.toObject().value(u"modelName"_s).toString();
    // These keys are what a "more:" claim in the news names; a key missing on both sides would
    // compare as 0 with 0 and fail.
    f.sizes = {{u"board"_s, columns * board.value(u"rows"_s).toInt()},
               {u"path"_s, int(walkable.size())},
               {u"turns"_s, turns},
               {u"coins"_s, coins},
               {u"random"_s, random},
               {u"obstacles"_s, obstacles},
               {u"heroes"_s, heroes},
               {u"program"_s, conceptFigures(solution, variables).blocks}};
    return f;
}

// Describes a drawing regardless of where it sits on the board: positions are taken relative to
// the topmost row and leftmost column in use. Fields at (3,2) and (4,2) give "0,0 1,0", as they
// would on a board of another width. What stands on the fields plays no part.
QString boardShape(const QJsonObject &board)
{
    const int columns = board.value(u"columns"_s).toInt();
    const QJsonArray fields = board.value(u"fields"_s).toArray();
    QList<QPoint> drawn;
    int top = INT_MAX, left = INT_MAX;
    for (qsizetype i = 0; i < fields.size() && columns > 0; ++i) {
        if (fields.at(i).toObject().value(u"type"_s).toString() == u"INVISIBLE"_s)
            continue;
        const QPoint p(int(i % columns), int(i / columns));
        // Fields are added row by row, so equal drawings yield equal texts without sorting.
        drawn << p;
        top = std::min(top, p.y());
        left = std::min(left, p.x());
    }
    QStringList words;
    for (const QPoint &p : std::as_const(drawn))
        words << u"%1,%2"_s.arg(p.x() - left).arg(p.y() - top);
    return words.join(u' ');
}

namespace {

struct Phrase
{
    // `feature` is the claim to check, such as "block:wait" or "more:coins"; `text` is the wording
    // that stands for it in one language.
    QString feature;
    QString text;
};

// The features a "New:" line names, by the news table's phrases; `unknown` gets what no phrase
// matches. The line is "<lead> A." or "<lead> A and B." or with commas ("A, B, and C.").
QStringList claimsOf(QString line, const QString &lead, const QStringList &joins, QList<Phrase> phrases,
                     QString *unknown)
{
    // A line without the lead gives an empty list and leaves `unknown` untouched, so the caller
    // has to test for both.
    QStringList features;
    if (!line.startsWith(lead))
        return features;
    line = line.mid(lead.size());
    if (line.endsWith(u'.'))
        line.chop(1);
    // Longer phrases are tried first, so that a phrase that begins another does not cut the longer
    // one short.
    std::sort(phrases.begin(), phrases.end(), [](const Phrase &a, const Phrase &b) { return a.text.size() > b.text.size(); });
    while (!line.isEmpty()) {
        bool matched = false;
        for (const Phrase &p : std::as_const(phrases)) {
            if (!line.startsWith(p.text))
                continue;
            const QString rest = line.mid(p.text.size());
            // The first join that fits is taken, so ", and " has to stand before ", " in the list;
            // otherwise the next round would start with "and C" and match nothing.
            const auto join = std::find_if(joins.begin(), joins.end(), [&rest](const QString &j) { return rest.startsWith(j); });
            // A phrase must be followed by a join or the end of the line, which rules out a match
            // on the first part of a longer word.
            if (!rest.isEmpty() && join == joins.end())
                continue;
            features << p.feature;
            line = rest.isEmpty() ? QString() : rest.mid(join->size());
            matched = true;
            break;
        }
        // Stops at the first piece that cannot be read. The features found before it are still
        // returned.
        if (!matched) {
            *unknown = line;
            break;
        }
    }
    return features;
}

QString firstSentence(const QString &text)
{
    // The full stop is kept, and a text without a stop followed by a space is returned whole.
    const qsizetype end = text.indexOf(u". "_s);
    return end < 0 ? text : text.left(end + 1);
}

// The palette blocks a thing brings with it when a level names it new.
QStringList blocksOfThing(const QString &thing)
{
    static const QHash<QString, QStringList> brings{
        {u"bridge"_s, {u"use"_s}}, {u"chest"_s, {u"use"_s}}, {u"torch"_s, {u"use"_s}},
        {u"door"_s, {u"click"_s}}, {u"teleport"_s, {u"click"_s}}, {u"lamp"_s, {u"click"_s}},
        {u"box"_s, {u"push"_s}}, {u"figure"_s, {u"say"_s}},
        {u"friend:b1"_s, {u"hero:main"_s, u"hero:b1"_s}}, {u"friend:b2"_s, {u"hero:b2"_s}}};
    // Each tool or item comes down to the same palette block, "use", whatever its name. A thing
    // outside the table brings no block.
    if (thing.startsWith(u"tool:"_s) || thing.startsWith(u"item:"_s))
        return {u"use"_s};
    return brings.value(thing);
}

// The palette block, or the thing, that each lesson's concept is.
QString lessonMark(const QString &taught)
{
    static const QHash<QString, QString> marks{
        {u"if"_s, u"if"_s}, {u"ifelse"_s, u"ifelse"_s}, {u"loop"_s, u"repeat"_s}, {u"while"_s, u"while"_s},
        {u"variable"_s, u"var"_s}, {u"function"_s, u"function"_s}, {u"params"_s, u"params"_s},
        {u"events"_s, u"event"_s}, {u"wait"_s, u"wait"_s}, {u"message"_s, u"send"_s},
        {u"hero"_s, u"hero:b1"_s}, {u"hole"_s, u"hole"_s}};
    // A concept that is not in the table gives an empty mark, and courseRules then skips its offer
    // checks.
    return marks.value(taught);
}

QJsonObject ruleLine(const QString &rule, const QStringList &faults, const QString &figure)
{
    // The verdict follows from the faults alone; `figure` is for the reader and does not affect
    // it.
    return {{u"rule"_s, rule}, {u"ok"_s, faults.isEmpty()}, {u"figure"_s, figure},
            {u"faults"_s, QJsonArray::fromStringList(faults)}};
}

} // namespace

QList<QJsonObject> courseRules(const QJsonObject &index, const QHash<int, QJsonObject> &levels,
                               const QHash<int, QJsonObject> &texts,
                               const QList<int> &tutorialLevels)
{
    QList<QJsonObject> out;
    QList<int> numbers = levels.keys();
    std::sort(numbers.begin(), numbers.end());
    QHash<int, LevelFeatures> features;
    for (int n : std::as_const(numbers))
        features.insert(n, levelFeatures(levels.value(n)));
    // A missing level, language or key comes out as an empty text, so the text rules need no
    // checks of their own for it.
    const auto textOf = [&texts](int n, const QString &lang, const QString &key) {
        return texts.value(n).value(lang).toObject().value(key).toString();
    };

    // The courses: which levels each holds and what it takes as known.
    struct Course
    {
        // The levels of a course are the numbers from `first` up to but not including first +
        // size: first 1 and size 3 hold levels 1, 2 and 3.
        int first = 0;
        int size = 0;
        QSet<QString> known;
    };
    QList<Course> courses;
    for (const QJsonValue &v : index.value(u"courses"_s).toArray()) {
        const QJsonObject c = v.toObject();
        Course course{c.value(u"first"_s).toInt(), c.value(u"size"_s).toInt(), {}};
        for (const QJsonValue &k : c.value(u"known"_s).toArray())
            course.known.insert(k.toString());
        courses << course;
    }
    // The pointer leads into `courses`, which must not change while it is in use. A level outside
    // all courses gives null.
    const auto courseOf = [&courses](int n) -> const Course * {
        for (const Course &c : courses) {
            if (n >= c.first && n < c.first + c.size)
                return &c;
        }
        return nullptr;
    };

    // Shapes: none twice in the course.
    {
        QStringList faults;
        QHash<QString, int> seen;
        for (int n : std::as_const(numbers)) {
            const QString shape = boardShape(levels.value(n).value(u"board"_s).toObject());
            // The first level with a shape stays the reference, so a third copy is reported
            // against the first and not the second. As `numbers` is sorted, the later level gets
            // the fault.
            if (seen.contains(shape))
                faults << u"level %1 has the board shape of level %2"_s.arg(n).arg(seen.value(shape));
            else
                seen.insert(shape, n);
        }
        out << ruleLine(u"shapes"_s, faults, QString::number(faults.size()));
    }

    // Drawings: a comb, a spiral or waves that a text names can be seen, not lost in a block of
    // floor.
    {
        // The word boundaries keep longer words that merely contain one of these from matching.
        // Only the English name and instructions are searched.
        static const QRegularExpression drawn(u"\\b(combs?|tooth|teeth|spirals?|waves?|valleys?)\\b"_s,
                                              QRegularExpression::CaseInsensitiveOption);
        QStringList faults;
        for (int n : std::as_const(numbers)) {
            const QRegularExpressionMatch named =
                drawn.match(textOf(n, u"en"_s, u"mName"_s) + u" "_s + textOf(n, u"en"_s, u"instructionText"_s));
            if (!named.hasMatch())
                continue;
            // A negative x is solidBlock's sign that no 3 by 3 square was found, which is the good
            // case here.
            const QPoint at = solidBlock(levels.value(n).value(u"board"_s).toObject());
            if (at.x() >= 0)
                faults << u"level %1 names \"%2\" but draws a block of floor at column %3, row %4"_s.arg(n)
                              .arg(named.captured(1).toLower())
                              .arg(at.x())
                              .arg(at.y());
        }
        out << ruleLine(u"drawings"_s, faults, QString::number(faults.size()));
    }

    // Sizes: the spread of the boards, with few of the smallest.
    {
        // Ordered by columns and then rows, so the spread in the figure reads the same on each
        // run.
        std::map<std::pair<int, int>, int> sizes;
        for (int n : std::as_const(numbers)) {
            const QJsonObject b = levels.value(n).value(u"board"_s).toObject();
            ++sizes[{b.value(u"columns"_s).toInt(), b.value(u"rows"_s).toInt()}];
        }
        QStringList spread;
        for (const auto &[size, count] : sizes)
            spread << u"%1x%2: %3"_s.arg(size.first).arg(size.second).arg(count);
        const int smallest = sizes.count({10, 5}) ? sizes.at({10, 5}) : 0;
        QStringList faults;
        if (smallest > 70)
            faults << u"%1 boards of 10x5, more than 70"_s.arg(smallest);
        out << ruleLine(u"sizes"_s, faults, spread.join(u", "_s));
    }

    // Step limits: about 90, each with a text that asks for the shortest way.
    {
        QStringList faults;
        int clocks = 0;
        for (int n : std::as_const(numbers)) {
            if (!features.value(n).things.contains(u"clock"_s))
                continue;
            ++clocks;
            const QString en = textOf(n, u"en"_s, u"instructionText"_s), pl = textOf(n, u"pl"_s, u"instructionText"_s);
            // The Polish word is cut to its stem so that its different endings match. Both
            // languages must pass, and the case matters here, unlike in the check for loops.
            if (!en.contains(u"shortest"_s) || !pl.contains(u"najkrótsz"_s))
                faults << u"level %1: the step limit's text speaks of no shortest way"_s.arg(n);
            if (en.contains(u"loop"_s, Qt::CaseInsensitive) || pl.contains(u"pętl"_s, Qt::CaseInsensitive))
                faults << u"level %1: the step limit's text speaks of a loop"_s.arg(n);
        }
        // From 85 to 95 limits pass, both ends included.
        if (clocks < 85 || clocks > 95)
            faults << u"%1 levels have a step limit, not about 90"_s.arg(clocks);
        out << ruleLine(u"clocks"_s, faults, QString::number(clocks));
    }

    // News: each claim true against every earlier level of the course, in both languages.
    QHash<int, QStringList> claims;
    {
        QList<Phrase> en, pl;
        for (const QJsonValue &v : index.value(u"news"_s).toArray()) {
            const QJsonObject p = v.toObject();
            en << Phrase{p.value(u"feature"_s).toString(), p.value(u"en"_s).toString()};
            pl << Phrase{p.value(u"feature"_s).toString(), p.value(u"pl"_s).toString()};
        }
        QStringList faults;
        int lines = 0;
        for (int n : std::as_const(numbers)) {
            const QString enLine = firstSentence(textOf(n, u"en"_s, u"instructionText"_s));
            const QString plLine = firstSentence(textOf(n, u"pl"_s, u"instructionText"_s));
            // One language with the lead is enough to bring a level in. If the other lacks it,
            // that side gives no features, and the level is faulted for unknown or differing news.
            if (!enLine.startsWith(u"New: "_s) && !plLine.startsWith(u"Nowość: "_s))
                continue;
            ++lines;
            QString unknownEn, unknownPl;
            const QStringList said = claimsOf(enLine, u"New: "_s, {u", and "_s, u" and "_s, u", "_s}, en, &unknownEn);
            const QStringList saidPl = claimsOf(plLine, u"Nowość: "_s, {u" oraz "_s, u" i "_s, u", "_s}, pl, &unknownPl);
            // Leaves before the claims are stored, so news that cannot be read introduce nothing
            // for the palette rule either.
            if (!unknownEn.isEmpty() || !unknownPl.isEmpty() || said.isEmpty()) {
                faults << u"level %1: the news \"%2\" names something unknown (\"%3\")"_s.arg(n).arg(enLine, unknownEn + unknownPl);
                continue;
            }
            if (QSet<QString>(said.begin(), said.end()) != QSet<QString>(saidPl.begin(), saidPl.end()))
                faults << u"level %1: the news differ between the languages"_s.arg(n);
            // Kept from the English line for the palette rule, even when a claim turns out untrue
            // below.
            claims.insert(n, said);
            const Course *course = courseOf(n);
            const LevelFeatures &here = features.value(n);
            for (const QString &claim : said) {
                const bool block = claim.startsWith(u"block:"_s), more = claim.startsWith(u"more:"_s);
                // Everything after the first colon: "block:hero:b1" gives "hero:b1", the palette's
                // own spelling.
                const QString name = claim.section(u':', 1);
                // "item:" names a tool alone, for an obstacle the course has shown already.
                const QString thing = claim.startsWith(u"item:"_s) ? u"tool:"_s + name : claim;
                // A block counts as present when the palette offers it or the starting program
                // already shows it. Other claims are looked up among the things; "more:" claims
                // are compared by size instead.
                const auto holds = [&](const LevelFeatures &lf) {
                    return block ? lf.palette.contains(name) || lf.started.contains(name) : lf.things.contains(thing);
                };
                // What a child has seen of the claim before: the block, the tool used, and for
                // a claim that names an obstacle or water, that field on any board.
                const auto shown = [&](const LevelFeatures &lf) {
                    if (holds(lf))
                        return true;
                    // An obstacle met earlier as a mere wall makes "tool:" untrue, as the child
                    // has seen it. An "item:" claim does not come through here, so it fails only
                    // if the tool itself was used before.
                    if (claim.startsWith(u"tool:"_s) || claim.startsWith(u"wall:"_s))
                        return lf.kinds.contains(u"obstacle:"_s + name);
                    return claim == u"water"_s && lf.kinds.contains(u"water"_s);
                };
                if (!more && !holds(here)) {
                    faults << u"level %1: the news name %2, which the level does not hold"_s.arg(n).arg(claim);
                    continue;
                }
                if (block && course && course->known.contains(name)) {
                    faults << u"level %1: the news name %2, which its course takes as known"_s.arg(n).arg(claim);
                    continue;
                }
                // Only earlier levels of the same course count; without a course the search starts
                // at 0. It ends at the first contradiction, so one claim gives at most one fault
                // here.
                for (int m = course ? course->first : 0; m < n; ++m) {
                    if (!features.contains(m))
                        continue;
                    const LevelFeatures &before = features.value(m);
                    // A "more:" claim has to beat each earlier level outright: if one had 12
                    // coins, 12 here is a fault and 13 is not.
                    if (more ? before.sizes.value(name) >= here.sizes.value(name) : shown(before)) {
                        faults << u"level %1: the news name %2, which level %3 already had"_s.arg(n).arg(claim).arg(m);
                        break;
                    }
                }
            }
        }
        out << ruleLine(u"news"_s, faults, u"%1 lines, %2 untrue"_s.arg(lines).arg(faults.size()));
    }

    // Palette: a block is offered only once a level of its course has named it new.
    {
        QStringList faults;
        for (const Course &course : std::as_const(courses)) {
            // Starts afresh for each course, from what that course takes as known, and grows level
            // by level.
            QSet<QString> introduced = course.known;
            for (int n = course.first; n < course.first + course.size; ++n) {
                if (!features.contains(n))
                    continue;
                // The level's own news are added before its blocks are checked, so it may offer
                // what it has just named. A named thing introduces its blocks as well: news of a
                // chest allow "use" without a claim for that block.
                for (const QString &claim : claims.value(n)) {
                    if (claim.startsWith(u"block:"_s))
                        introduced.insert(claim.section(u':', 1));
                    for (const QString &b : blocksOfThing(claim))
                        introduced.insert(b);
                }
                QStringList early, startedEarly;
                for (const QString &b : features.value(n).palette) {
                    if (!introduced.contains(b))
                        early << b;
                }
                for (const QString &b : features.value(n).started) {
                    // A block that the palette offers too is left to the check above, so it is not
                    // reported twice.
                    if (!introduced.contains(b) && !features.value(n).palette.contains(b))
                        startedEarly << b;
                }
                // Sorted because a QSet has no fixed order and the fault texts should not vary
                // between runs.
                early.sort();
                startedEarly.sort();
                if (!early.isEmpty())
                    faults << u"level %1 offers %2 before a level named it new"_s.arg(n).arg(early.join(u", "_s));
                if (!startedEarly.isEmpty())
                    faults << u"level %1 starts with %2 before a level named it new"_s.arg(n).arg(startedEarly.join(u", "_s));
            }
        }
        out << ruleLine(u"palette"_s, faults, QString::number(faults.size()));
    }

    // Lessons: where the tutorial has them, each the first level to offer what it teaches.
    {
        QStringList faults;
        QList<int> listed;
        for (const QJsonValue &v : index.value(u"lessons"_s).toArray()) {
            const QJsonObject l = v.toObject();
            const int lesson = l.value(u"level"_s).toInt();
            listed << lesson;
            // A concept without a mark is skipped here, but its level is already in `listed` and
            // still takes part in the comparison with the tutorial.
            const QString mark = lessonMark(l.value(u"concept"_s).toString());
            if (mark.isEmpty())
                continue;
            const auto has = [&](int n) {
                const LevelFeatures &lf = features.value(n);
                // The mark may be a palette block such as "repeat" or a thing such as "hole", so
                // both sets are searched.
                return lf.palette.contains(mark) || lf.things.contains(mark);
            };
            if (!has(lesson))
                faults << u"the lesson of level %1 teaches %2, which its level does not offer"_s.arg(lesson).arg(mark);
            for (int n : std::as_const(numbers)) {
                // Looks at all levels with a lower number, across courses. The numbers are sorted,
                // so the earliest offender is the one named.
                if (n < lesson && has(n)) {
                    faults << u"level %1 offers %2 before its lesson at level %3"_s.arg(n).arg(mark).arg(lesson);
                    break;
                }
            }
        }
        std::sort(listed.begin(), listed.end());
        // Both lists are sorted copies, so the order in the index does not matter, but a level
        // listed twice on one side makes them differ.
        QList<int> tutorial = tutorialLevels;
        std::sort(tutorial.begin(), tutorial.end());
        if (listed != tutorial)
            faults << u"the index's lessons are not the tutorial's"_s;
        out << ruleLine(u"lessons"_s, faults, QString::number(faults.size()));
    }

    // Chapters: one name each, in each language, and no two alike.
    {
        QStringList faults;
        QHash<QString, int> names;
        for (const QJsonValue &v : index.value(u"chapters"_s).toArray()) {
            const QJsonObject c = v.toObject();
            const int number = c.value(u"number"_s).toInt(), first = c.value(u"first"_s).toInt();
            for (const QString &lang : {u"en"_s, u"pl"_s}) {
                // The category of the chapter's first level serves as its name, and the other
                // levels are held against it. The loop stops at the first that differs, so a
                // chapter gives one such fault per language.
                const QString name = textOf(first, lang, u"mCategory"_s);
                for (int n = first; n < first + c.value(u"size"_s).toInt(); ++n) {
                    if (textOf(n, lang, u"mCategory"_s) != name) {
                        faults << u"level %1 is not in its chapter's %2 category \"%3\""_s.arg(n).arg(lang, name);
                        break;
                    }
                }
                // The language is part of the key, so a name spelled alike in English and Polish
                // is no clash.
                const QString key = lang + u':' + name;
                if (names.contains(key))
                    faults << u"chapters %1 and %2 are both called \"%3\""_s.arg(names.value(key)).arg(number).arg(name);
                else
                    names.insert(key, number);
            }
        }
        out << ruleLine(u"chapters"_s, faults, QString::number(faults.size()));
    }
    return out;
}

} // namespace plunio::levels
