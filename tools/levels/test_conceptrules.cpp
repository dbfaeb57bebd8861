// The concept report's rules and the course's, each shown on a small level that breaks it (and
// where the rule is a measure, one that holds it): an if that a fixed branch can stand in for, a
// loop with a condition that a count can, a function called from one place, a variable that a
// number can replace, a block no popup makes, a slack step limit, waits and parallel programs
// that change nothing, an unfair race; over a course, a repeated board, too many small boards, a
// step limit's text about loops, untrue news, a block offered before it is named, a lesson that
// comes after its concept, two chapters of one name, and a comb drawn as a block of floor.
#include "conceptreport.h"
#include "courserules.h"
#include "fixturelevel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio::levels;
using plunio::levels::fixtures::Fixture;
using plunio::levels::fixtures::levelOf;

// Registers Fixture with Qt's meta-type system, which addColumn and QFETCH go through to carry a
// row's values.
Q_DECLARE_METATYPE(Fixture)

namespace {

bool writeJson(const QString &path, const QJsonObject &value)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The file is flushed and closed when `f` goes out of scope, so a caller can read it back as
    // soon as this returns.
    f.write(QJsonDocument(value).toJson());
    return true;
}

// The race test starts from a shipped level, so these paths lead into the source tree. The macro
// has to be a string literal, because it is joined to the rest of the path at compile time.
const QString Index = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");
const QString Editions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");

// The file of a shipped two-player level by its package's mission and kind.
QString twoPlayerLevel(const QString &mission, const QString &kind, int level)
{
    QFile f(Index);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &p : QJsonDocument::fromJson(f.readAll()).object().value(u"packages"_s).toArray()) {
        if (p.toObject().value(u"mission"_s).toString() == mission && p.toObject().value(u"kind"_s).toString() == kind)
            return Editions + p.toObject().value(u"serialId"_s).toString() + u"/basic-%1.json"_s.arg(level);
    }
    // An empty path makes the caller's open fail, so a missing package stops the test with a
    // failed check instead of passing unnoticed.
    return {};
}

// A course index of `chapters` ({number, first, size}) over levels 0 on, with a news table of
// a few phrases.
QJsonObject courseIndex(const QJsonArray &chapters, const QJsonArray &lessons = {}, const QJsonArray &known = {})
{
    // Each feature is tied to its phrase in both languages. The texts in the data rows repeat
    // these phrases after "New:" or "Nowość:", while the expected faults name the feature's key,
    // so a changed phrase has to be changed in both places.
    const QJsonArray news{
        QJsonObject{{u"feature"_s, u"block:repeat"_s}, {u"en"_s, u"the Repeat block"_s}, {u"pl"_s, u"bloczek Powtarzaj"_s}},
        QJsonObject{{u"feature"_s, u"block:collect"_s}, {u"en"_s, u"collecting coins"_s}, {u"pl"_s, u"zbieranie monet"_s}},
        QJsonObject{{u"feature"_s, u"random"_s}, {u"en"_s, u"fields that change"_s}, {u"pl"_s, u"pola, które się zmieniają"_s}},
        QJsonObject{{u"feature"_s, u"more:coins"_s}, {u"en"_s, u"more coins"_s}, {u"pl"_s, u"więcej monet"_s}},
        QJsonObject{{u"feature"_s, u"tool:PICK"_s}, {u"en"_s, u"rocks and the pick"_s}, {u"pl"_s, u"skały i kilof"_s}},
        QJsonObject{{u"feature"_s, u"item:PICK"_s}, {u"en"_s, u"the pick for the rocks"_s}, {u"pl"_s, u"kilof na skały"_s}},
    };
    // The single course starts at level 0 and is as long as its chapters together: two chapters of
    // one level each give a course of levels 0 and 1.
    int size = 0;
    for (const QJsonValue &c : chapters)
        size += c.toObject().value(u"size"_s).toInt();
    return {{u"serialId"_s, u"fixtures"_s}, {u"chapters"_s, chapters}, {u"lessons"_s, lessons}, {u"news"_s, news},
            {u"courses"_s, QJsonArray{QJsonObject{{u"number"_s, 1}, {u"first"_s, 0}, {u"size"_s, size}, {u"known"_s, known}}}}};
}

QJsonObject chapterOf(int number, int first, int size)
{
    // The need stays empty because the course rows judge the levels against each other. levelRules
    // builds its own chapter record, since there the need comes from the row.
    return {{u"number"_s, number}, {u"first"_s, first}, {u"size"_s, size}, {u"need"_s, QString()}};
}

QJsonObject textOf(const QString &category, const QString &en, const QString &pl = QString())
{
    // One phrase serves as both the level's name and its instruction, so a row states the wording
    // once. The Polish category gets a suffix, which keeps the two languages' categories apart.
    return {{u"en"_s, QJsonObject{{u"mName"_s, en}, {u"mCategory"_s, category}, {u"instructionText"_s, en}}},
            {u"pl"_s, QJsonObject{{u"mName"_s, pl}, {u"mCategory"_s, category + u" (pl)"_s}, {u"instructionText"_s, pl}}}};
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the slot with the same
// name and "_data" at its end. The race test has no such twin and runs once.
class TestConceptRules : public QObject
{
    Q_OBJECT

private slots:
    void levelRules_data();
    void levelRules();
    void raceOfUnequalRoads();
    void courseRulesOfSmallCourses_data();
    void courseRulesOfSmallCourses();
};

// A row gives a level, what its chapter teaches, what its lesson teaches, the rule to look up and
// the verdict expected of it. The solution must win in every row, even where the rule fails, so a
// change to a board needs a matching change to its program. In the drawings `S` is the start, `E`
// the end, `_` floor, `c` a coin, `?` a coin that may be missing and `#` a pile of coins.
void TestConceptRules::levelRules_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("need");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("ok");
    const QStringList coins{u"collect"_s, u"if"_s, u"repeat"_s, u"while"_s};

    // The `?` lies two steps from the start. Always collecting suits the deals with a coin there
    // and never collecting suits the others, so each fixed branch gets its share of wins.
    QTest::newRow("if: one maybe-coin, a fixed branch wins about half the deals")
        << Fixture{{u"S_?_E"_s}, u"right 2; if PLANT == FIELD_CURRENT { collect }; right 2"_s, coins}
        << u"if"_s << QString() << u"if"_s << false;
    // A fixed branch now has to be right on all eight fields at once. If a coin is there half the
    // time, that happens in about one deal of 256.
    QTest::newRow("if: eight maybe-coins checked in a loop, no fixed branch gets through")
        << Fixture{{u"S????????E"_s}, u"repeat 8 { right 1; if PLANT == FIELD_CURRENT { collect } }; right 1"_s, coins}
        << u"if"_s << QString() << u"if"_s << true;
    // The end is always five steps from the start, so "repeat 5" does the same as the condition.
    QTest::newRow("while: on a fixed row, a count does what the condition does")
        << Fixture{{u"S____E"_s}, u"while END != FIELD_CURRENT { right 1 }"_s, coins}
        << u"while"_s << QString() << u"while"_s << false;
    // One count would have to fit three piles that differ from each other and from deal to deal.
    QTest::newRow("while: piles of one to four coins, no count empties them all")
        << Fixture{{u"S###E"_s}, u"repeat 3 { right 1; while PLANT == FIELD_CURRENT { collect } }; right 1"_s, coins}
        << u"while"_s << QString() << u"while"_s << true;
    const QStringList functions{u"collect"_s, u"function"_s, u"repeat"_s};
    QTest::newRow("function: called from one place")
        << Fixture{{u"S_c_cE"_s}, u"function F { right 2; collect; right 2; collect }; call F; right 1"_s, functions}
        << u"function"_s << QString() << u"function"_s << false;
    QTest::newRow("function: three calls inside one loop are one place")
        << Fixture{{u"ScccE"_s}, u"function F { right 1; collect }; repeat 3 { call F }; right 1"_s, functions}
        << u"function"_s << QString() << u"function"_s << false;
    // Each call takes two coins and climbs one row: from column 0 to 2, then 4, then 6, where the
    // last step right reaches the end. The body's five blocks are the two moves, the two collects
    // and the step up.
    QTest::newRow("function: five blocks called from three places")
        << Fixture{{u"......_E"_s, u"...._cc."_s, u".._cc..."_s, u"Scc....."_s},
                   u"function F { right 1; collect; right 1; collect; up 1 }; call F; call F; call F; right 1"_s, functions}
        << u"function"_s << QString() << u"function"_s << true;
    const QStringList variables{u"var"_s, u"repeat"_s};
    QTest::newRow("variable: set once, a number does the same")
        << Fixture{{u"S__E"_s}, u"var a = 3; right a"_s, variables} << u"variable"_s << QString() << u"variable"_s << false;
    // The same move block reads 1, 2 and 3 in turn, taking the hero to columns 1, 3 and 6 with a
    // step up after each. A single number in its place can match just one of the three.
    QTest::newRow("variable: stairs that grow, no number climbs them")
        << Fixture{{u"......E"_s, u"...____"_s, u".___..."_s, u"S_....."_s},
                   u"var a = 1; repeat 3 { right a; up 1; var a = a + 1 }"_s, variables}
        << u"variable"_s << QString() << u"variable"_s << true;
    // The program does win: it stops after four moves, when the hero stands on the end and has the
    // edge to its right. What fails is that the condition cannot be put together in the popup.
    QTest::newRow("buildable: the board's edge is no condition the popup offers")
        << Fixture{{u"S___E"_s}, u"while INVISIBLE != FIELD_RIGHT { right 1 }"_s, coins}
        << QString() << QString() << u"buildable"_s << false;
    QTest::newRow("buildable: a loop the palette does not offer")
        << Fixture{{u"ScccE"_s}, u"repeat 3 { right 1; collect }; right 1"_s, {u"collect"_s}}
        << QString() << QString() << u"buildable"_s << false;
    QTest::newRow("buildable: a coin's check and a loop the palette offers")
        << Fixture{{u"S????????E"_s}, u"repeat 8 { right 1; if PLANT == FIELD_CURRENT { collect } }; right 1"_s, coins}
        << QString() << QString() << u"buildable"_s << true;
    // The solution takes four steps, so a limit of 12 leaves eight to spare. The next row's limit
    // of 6 leaves two and holds.
    QTest::newRow("clock: a step limit well above the solution's steps")
        << Fixture{{u"S___E"_s}, u"right 4"_s, {}, 12} << QString() << QString() << u"clock"_s << false;
    QTest::newRow("clock: a step limit two above the solution's steps")
        << Fixture{{u"S___E"_s}, u"right 4"_s, {}, 6} << QString() << QString() << u"clock"_s << true;
    // Six piles take at most 26 steps in the first twenty deals, 31 in a rarer one.
    QTest::newRow("clock: a limit the solution keeps to in the first deals, not in a rarer one")
        << Fixture{{u"S######E"_s}, u"repeat 6 { right 1; while PLANT == FIELD_CURRENT { collect } }; right 1"_s, coins, 27}
        << QString() << QString() << u"clock"_s << false;
    // Without the wait, the four moves still reach the end, so the lesson's own concept is not
    // needed.
    QTest::newRow("lesson wait: a wait that changes nothing")
        << Fixture{{u"S___E"_s}, u"wait 1; right 4"_s, {u"wait"_s}} << QString() << u"wait"_s << u"lesson:wait"_s << false;
    // The heroes walk on separate rows and neither waits for the other, so the order in which they
    // move makes no difference to the outcome.
    QTest::newRow("lesson events: the heroes one after another win as well")
        << Fixture{{u"S___E"_s, u"1__.."_s}, u"on RUN_main { hero main; right 4 } on RUN_main { hero b1; right 2 }"_s,
                   {u"event"_s, u"hero:main"_s, u"hero:b1"_s}}
        << QString() << u"events"_s << u"lesson:events"_s << false;
}

void TestConceptRules::levelRules()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, need);
    QFETCH(QString, lesson);
    QFETCH(QString, rule);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    // The folder bears the serialId that courseIndex writes, and the file's number 1 is both the
    // first level of the chapter built below and the level its lesson names. These have to agree
    // for the level to be matched to its chapter.
    QVERIFY(QDir(dir.path()).mkdir(u"fixtures"_s));
    const QString file = dir.filePath(u"fixtures/basic-1.json"_s);
    QVERIFY(writeJson(file, levelOf(fixture)));
    QJsonObject index = courseIndex({QJsonObject{{u"number"_s, 2}, {u"first"_s, 1}, {u"size"_s, 1}, {u"need"_s, need}}});
    // Replaces the empty lesson list from courseIndex; rows without a lesson keep the empty one.
    if (!lesson.isEmpty())
        index.insert(u"lessons"_s, QJsonArray{QJsonObject{{u"level"_s, 1}, {u"concept"_s, lesson}}});
    QVERIFY(writeJson(dir.filePath(u"chapters.json"_s), index));
    QString error;
    const QHash<QString, ChapterNeed> chapters = readChapterNeeds(dir.filePath(u"chapters.json"_s), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    VerifyOptions options;
    // Twenty deals matter to the row with a limit of 27: its solution stays within 26 steps in
    // them, while six full piles take 7 moves and 24 collects, 31 steps. The rule has to find that
    // deal beyond these twenty.
    options.seeds = 20;
    // The reference solution itself wins, or the rule would judge a broken level.
    options.program = Program::Valid;
    const QJsonObject played = verifyLevel(file, options);
    QCOMPARE(played.value(u"wins"_s).toInt(), played.value(u"seeds"_s).toInt());
    const QJsonObject report = reportConcepts(file, options, chapters);
    const QJsonObject result = report.value(u"rules"_s).toObject().value(rule).toObject();
    // An empty result means the report has no rule of that name. Without this check, a misspelt
    // rule would read as not ok and pass the rows that expect a failure.
    QVERIFY2(!result.isEmpty(), qPrintable(QString::fromUtf8(QJsonDocument(report).toJson())));
    QVERIFY2(result.value(u"ok"_s).toBool() == ok,
             qPrintable(result.value(u"figure"_s).toString() + u": "_s + result.value(u"why"_s).toString()));
    // This compares unequal only when the report says "needed" while the rule is expected to fail.
    // So a failed rule must also turn "needed" off, and a rule that holds demands nothing here.
    QCOMPARE(report.value(u"needed"_s).toBool() && ok, report.value(u"needed"_s).toBool());
}

// A competition where one player's reference sets off a few steps late: the board, not the
// program, decides the race.
void TestConceptRules::raceOfUnequalRoads()
{
    const QString shipped = twoPlayerLevel(u"maze"_s, u"competition"_s, 1);
    QFile f(shipped);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(f.readAll()).object();
    VerifyOptions options;
    options.seeds = 1;
    // The shipped level has to pass first. Otherwise the failure of the altered copy further down
    // would not show that the delay caused it.
    const QJsonObject fair = reportConcepts(shipped, options, {}).value(u"rules"_s).toObject().value(u"race"_s).toObject();
    QVERIFY2(fair.value(u"ok"_s).toBool(), qPrintable(fair.value(u"why"_s).toString()));

    // Player I's first block after its hero's waits five steps: two blocks more at the end of
    // player I's ids, player II's shifted past them, as the host's merge numbers them.
    QJsonObject solution = level.value(u"validCode"_s).toObject();
    QJsonArray loops = solution.value(u"eventsLoop"_s).toArray();
    const int main = loops.at(0).toObject().value(u"events"_s).toArray().at(0).toInt();
    const int second = loops.at(1).toObject().value(u"events"_s).toArray().at(0).toInt();
    // Ids from player II's main block on move up by two, which frees two ids right after player
    // I's. If that block were 7, then 7 becomes 9, 8 becomes 10, and 7 and 8 go to the new loop
    // and its wait.
    const auto shift = [second](const QJsonValue &v) { return v.toInt() >= second ? v.toInt() + 2 : v.toInt(); };
    QJsonArray blocks;
    for (const QJsonValue &v : solution.value(u"blocks"_s).toArray()) {
        QJsonObject b = v.toObject();
        for (const QString &key : {u"id"_s, u"parentId"_s, u"ifId"_s, u"elseId"_s}) {
            // Only numeric references are shifted; toInt() would turn a value of another kind into
            // 0 and make it point at a wrong block.
            if (b.contains(key) && b.value(key).isDouble())
                b.insert(key, shift(b.value(key)));
        }
        QJsonArray queue;
        for (const QJsonValue &q : b.value(u"queue"_s).toArray())
            queue.append(shift(q));
        if (b.value(u"id"_s).toInt() == main)
            queue.insert(1, second);
        // Blocks that had no queue, such as tasks, are not given an empty one.
        if (b.contains(u"queue"_s))
            b.insert(u"queue"_s, queue);
        blocks.append(b);
    }
    // The loop and its wait task both carry the count 5, the same form of counted step that
    // withNumbers keeps in agreement.
    blocks.append(QJsonObject{{u"id"_s, second}, {u"parentId"_s, main}, {u"type"_s, u"RepeatLoopBlock"_s},
                              {u"repeats"_s, 5}, {u"queue"_s, QJsonArray{second + 1}}});
    blocks.append(QJsonObject{{u"id"_s, second + 1}, {u"parentId"_s, second}, {u"type"_s, u"Task"_s},
                              {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                        {u"data"_s, QJsonObject{{u"name"_s, u"wait"_s}, {u"repetitions"_s, 5}}}}}});
    // The two new blocks were appended at the end although their ids lie in the middle, so the
    // list is put back into id order.
    QList<QJsonObject> sorted;
    for (const QJsonValue &v : std::as_const(blocks))
        sorted << v.toObject();
    std::sort(sorted.begin(), sorted.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"id"_s).toInt() < b.value(u"id"_s).toInt();
    });
    blocks = QJsonArray();
    for (const QJsonObject &b : std::as_const(sorted))
        blocks.append(b);
    QJsonObject two = loops.at(1).toObject();
    // Player II's event has to follow its main block to the shifted id; the old id now belongs to
    // player I's delay loop.
    two.insert(u"events"_s, QJsonArray{second + 2});
    loops.replace(1, two);
    solution.insert(u"eventsLoop"_s, loops);
    solution.insert(u"blocks"_s, blocks);
    level.insert(u"validCode"_s, solution);
    QTemporaryDir dir;
    const QString late = dir.filePath(u"basic-1.json"_s);
    QVERIFY(writeJson(late, level));
    const QJsonObject race = reportConcepts(late, options, {}).value(u"rules"_s).toObject().value(u"race"_s).toObject();
    // The figure is read as a number of steps, and a text that is no number gives 0 and fails. At
    // least four of the five steps waited must show up in it.
    QVERIFY2(!race.value(u"ok"_s).toBool() && race.value(u"figure"_s).toString().toInt() >= 4,
             qPrintable(race.value(u"why"_s).toString() + u" / was: "_s + fair.value(u"why"_s).toString()));
}

// Every row describes a course that breaks one rule, along with the exact fault text expected. A
// level's place in the list is its number, and the list of texts must be as long as the list of
// levels.
void TestConceptRules::courseRulesOfSmallCourses_data()
{
    QTest::addColumn<QJsonObject>("index");
    QTest::addColumn<QList<QJsonObject>>("levels");
    QTest::addColumn<QList<QJsonObject>>("texts");
    QTest::addColumn<QList<int>>("tutorial");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("fault");

    const QJsonObject one = courseIndex({chapterOf(1, 0, 2)});
    const QJsonObject plain = levelOf({{u"S__E"_s}, u"right 3"_s, {}});
    const QJsonObject coins = levelOf({{u"ScE"_s}, u"right 1; collect; right 1"_s, {u"collect"_s}});
    const QJsonObject loop = levelOf({{u"S_c_cE"_s}, u"repeat 2 { right 2; collect }; right 1"_s, {u"collect"_s, u"repeat"_s}});
    const QJsonObject loopAgain = levelOf({{u"S_c_c_cE"_s}, u"repeat 3 { right 2; collect }; right 1"_s, {u"collect"_s, u"repeat"_s}});
    const QJsonObject text = textOf(u"Moves"_s, u"Go."_s, u"Idź."_s);

    // Both drawings hold the same four fields in a row, and the second only adds an empty row
    // above. The rule therefore has to compare shapes without regard to where they lie on the
    // board.
    QTest::newRow("shapes: the same row drawn lower on another board")
        << one << QList<QJsonObject>{plain, levelOf({{u"...."_s, u"S__E"_s}, u"right 3"_s, {}})}
        << QList<QJsonObject>{text, text} << QList<int>() << u"shapes"_s << u"level 1 has the board shape of level 0"_s;
    QList<QJsonObject> small, smallTexts;
    // One board more than the 70 allowed. The road grows from one floor field to eight and then
    // starts over: n = 7 gives eight fields and "right 9", which just fills the width of ten. The
    // shapes repeat, but this row looks up the sizes rule alone.
    for (int n = 0; n < 71; ++n) {
        QString row = u"S"_s + QString(n % 8 + 1, u'_') + u"E"_s;
        small << levelOf({{row.leftJustified(10, u'.'), QString(10, u'.'), QString(10, u'.'), QString(10, u'.'),
                           QString(10, u'.')}, u"right %1"_s.arg(n % 8 + 2), {}});
        smallTexts << text;
    }
    QTest::newRow("sizes: seventy-one boards of 10x5")
        << courseIndex({chapterOf(1, 0, 71)}) << small << smallTexts << QList<int>() << u"sizes"_s
        << u"71 boards of 10x5, more than 70"_s;
    QTest::newRow("clocks: a step limit's text that asks for a loop")
        << one << QList<QJsonObject>{plain, levelOf({{u"S___E"_s}, u"right 4"_s, {}, 4})}
        << QList<QJsonObject>{text, textOf(u"Moves"_s, u"Use a loop and take the shortest way."_s,
                                           u"Użyj pętli i idź najkrótszą drogą."_s)}
        << QList<int>() << u"clocks"_s << u"level 1: the step limit's text speaks of a loop"_s;
    QTest::newRow("news: a block called new that the level before offered")
        << one << QList<QJsonObject>{loop, loopAgain}
        << QList<QJsonObject>{textOf(u"Loops"_s, u"New: the Repeat block. Go."_s, u"Nowość: bloczek Powtarzaj. Idź."_s),
                              textOf(u"Loops"_s, u"New: the Repeat block. Go."_s, u"Nowość: bloczek Powtarzaj. Idź."_s)}
        << QList<int>() << u"news"_s << u"level 1: the news name block:repeat, which level 0 already had"_s;
    QTest::newRow("news: fields that change, on a board where none do")
        << one << QList<QJsonObject>{plain, coins}
        << QList<QJsonObject>{text, textOf(u"Moves"_s, u"New: fields that change. Go."_s, u"Nowość: pola, które się zmieniają. Idź."_s)}
        << QList<int>() << u"news"_s << u"level 1: the news name random, which the level does not hold"_s;
    // The first level has a rock but no pick: the way leads down two, right three and up one,
    // around it. In the second the hero collects the pick, breaks the rock to its right and walks
    // through. The two rows below use this to tell rocks from the pick itself.
    const QJsonObject roundTheRock = levelOf({{u"S_.."_s, u"_RcE"_s, u"____"_s}, u"down 2; right 3; up 1"_s, {}});
    const QJsonObject breakTheRock = levelOf({{u"SpRE"_s}, u"right 1; collect; use PICK RIGHT; right 2"_s, {u"collect"_s, u"use"_s}});
    QTest::newRow("news: rocks called new after a level had rocks to walk round")
        << one << QList<QJsonObject>{roundTheRock, breakTheRock}
        << QList<QJsonObject>{text, textOf(u"Tools"_s, u"New: rocks and the pick. Go."_s, u"Nowość: skały i kilof. Idź."_s)}
        << QList<int>() << u"news"_s << u"level 1: the news name tool:PICK, which level 0 already had"_s;
    // The rock on this board is not enough: the text promises the pick, and there is none to
    // collect.
    QTest::newRow("news: the pick alone, on a board with no pick to use")
        << one << QList<QJsonObject>{plain, roundTheRock}
        << QList<QJsonObject>{text, textOf(u"Tools"_s, u"New: the pick for the rocks. Go."_s, u"Nowość: kilof na skały. Idź."_s)}
        << QList<int>() << u"news"_s << u"level 1: the news name item:PICK, which the level does not hold"_s;
    // The palette holds just the collect block, so the loop appears in the starting program alone.
    // The 0 fills the step limit's place so that the starting program can follow it.
    const QJsonObject startedLoop = levelOf({{u"S_c_cE"_s}, u"repeat 2 { right 2; collect }; right 1"_s, {u"collect"_s},
                                             0, u"repeat 2 { right 2; collect }"_s});
    QTest::newRow("news: a block called new that the level before showed in its starting program")
        << one << QList<QJsonObject>{startedLoop, loopAgain}
        << QList<QJsonObject>{text, textOf(u"Loops"_s, u"New: the Repeat block. Go."_s, u"Nowość: bloczek Powtarzaj. Idź."_s)}
        << QList<int>() << u"news"_s << u"level 1: the news name block:repeat, which level 0 already had"_s;
    // The moves and the collect block count as known from the start, which leaves the loop as the
    // one block that needed naming. Neither text does so.
    QTest::newRow("palette: a starting program holding a loop no level named")
        << courseIndex({chapterOf(1, 0, 2)}, {},
                       {u"collect"_s, u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s})
        << QList<QJsonObject>{coins, startedLoop} << QList<QJsonObject>{text, text} << QList<int>() << u"palette"_s
        << u"level 1 starts with repeat before a level named it new"_s;
    // The hero goes up and down columns 0 to 3 and then along the bottom to the end. As every
    // field of the 6 by 3 board is floor, no gaps separate the teeth, and the fault points at the
    // top left corner.
    QTest::newRow("drawings: a comb whose teeth touch, drawn as a block of floor")
        << one
        << QList<QJsonObject>{plain, levelOf({{u"______"_s, u"______"_s, u"S____E"_s},
                                               u"up 2; right 1; down 2; right 1; up 2; right 1; down 2; right 2"_s, {}})}
        << QList<QJsonObject>{text, textOf(u"Combs"_s, u"Climb every tooth of the comb."_s, u"Wejdź na każdy ząb grzebienia."_s)}
        << QList<int>() << u"drawings"_s << u"level 1 names \"tooth\" but draws a block of floor at column 0, row 0"_s;
    // The loop comes through the palette here, not through a starting program, hence "offers" in
    // place of "starts with" in the fault.
    QTest::newRow("palette: a loop offered with no level naming it")
        << courseIndex({chapterOf(1, 0, 2)}, {},
                       {u"collect"_s, u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s})
        << QList<QJsonObject>{coins, loop} << QList<QJsonObject>{text, text} << QList<int>() << u"palette"_s
        << u"level 1 offers repeat before a level named it new"_s;
    // The tutorial's list and the index both put the lesson at level 1, so they agree with each
    // other; the fault is that level 0 offers the loop a level too early.
    QTest::newRow("lessons: the loop offered before the loop's lesson")
        << courseIndex({chapterOf(1, 0, 2)}, {QJsonObject{{u"level"_s, 1}, {u"concept"_s, u"loop"_s}}})
        << QList<QJsonObject>{loop, loopAgain} << QList<QJsonObject>{text, text} << QList<int>{1} << u"lessons"_s
        << u"level 0 offers repeat before its lesson at level 1"_s;
    // Each chapter holds one level, and both levels' texts have the category "Moves". The expected
    // fault shows that a chapter is called by its levels' category, not by a level's name, which
    // is "Go." here.
    QTest::newRow("chapters: two chapters called alike")
        << courseIndex({chapterOf(1, 0, 1), chapterOf(2, 1, 1)}) << QList<QJsonObject>{plain, coins}
        << QList<QJsonObject>{text, text} << QList<int>() << u"chapters"_s << u"chapters 1 and 2 are both called \"Moves\""_s;
}

void TestConceptRules::courseRulesOfSmallCourses()
{
    QFETCH(QJsonObject, index);
    QFETCH(QList<QJsonObject>, levels);
    QFETCH(QList<QJsonObject>, texts);
    QFETCH(QList<int>, tutorial);
    QFETCH(QString, rule);
    QFETCH(QString, fault);
    QHash<int, QJsonObject> byNumber, textsByNumber;
    for (qsizetype n = 0; n < levels.size(); ++n) {
        byNumber.insert(int(n), levels.at(n));
        textsByNumber.insert(int(n), texts.at(n));
    }
    QJsonObject judged;
    // The course report has a line for each rule, so the one wanted is picked by name. Faults that
    // the same small course causes under other rules are ignored.
    for (const QJsonObject &line : courseRules(index, byNumber, textsByNumber, tutorial)) {
        if (line.value(u"rule"_s).toString() == rule)
            judged = line;
    }
    QVERIFY2(!judged.isEmpty(), qPrintable(rule));
    QVERIFY(!judged.value(u"ok"_s).toBool());
    QStringList faults;
    for (const QJsonValue &v : judged.value(u"faults"_s).toArray())
        faults << v.toString();
    // The fault must match word for word, but others may stand beside it. On a failure the whole
    // list is printed, so that a reworded message is easy to spot.
    QVERIFY2(faults.contains(fault), qPrintable(faults.join(u"\n"_s)));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConceptRules)
#include "test_conceptrules.moc"
