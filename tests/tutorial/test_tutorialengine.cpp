// The tutorial's step chain over a small fixture script with fake targets: every step kind, a
// list that starts with an action, a one-tip list, the counter and labels, the muting, Skip and
// the end leaving no advance or Skip answer behind, and the script's own rules.
#include "engine/scheduler.h"
#include "tutorial/tipbubble.h"
#include "tutorial/tutorialengine.h"
#include "tutorial/tutorialtarget.h"

#include <QtTest/QtTest>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Builds a tip step as the script reader gets it. The help text key is derived from the header, so
// `help0` also yields `help0.text`, which lets a test tell the bubble's title from its body.
QVariantMap tip(const char *header, const char *target, const char *position, double width = 0)
{
    QVariantMap step{{u"header"_s, QString::fromLatin1(header)}, {u"helpText"_s, QString::fromLatin1(header) + u".text"_s},
                     {u"objectName"_s, QString::fromLatin1(target)}, {u"position"_s, QString::fromLatin1(position)}};
    // A width of 0 leaves the key out of the map, so the step falls back on the default body
    // width; `help0` then shows at 300, while `help1` carries 320.
    if (width > 0)
        step.insert(u"toolTipWidth"_s, width);
    return step;
}

// Builds an action step with only the keys the caller gives. A null target and a negative index
// are left out rather than stored, so index 0 still counts as a given value. A step without an
// index reaches its target as 0, which is why the log reads `click(0)`.
QVariantMap action(const char *keyword, const char *target = nullptr, int index = -1)
{
    QVariantMap step{{u"header"_s, QString::fromLatin1(keyword)}};
    if (target)
        step.insert(u"objectName"_s, QString::fromLatin1(target));
    if (index >= 0)
        step.insert(u"index"_s, index);
    return step;
}

// Level 5 walks every step kind; level 7 has one tip; level 96 starts with an action.
TutorialScript fixtureScript()
{
    // Positions in this list matter: the tests on missing elements name them, with `help1` at step
    // 2 and `selectBookmarks` at step 3, counted from 0. `clickBlockValue` names no target; its
    // index 0 leads the engine to `blockInPath0`. The empty map at the end is the end step that
    // the reader demands.
    const QVariantList every{
        tip("help0", "buttonHelp", "BOTTOM_LEFT"),
        action("clickStep", "blockMoveRightButton"),
        tip("help1", "addBeforeAfterBlock", "TOP_LEFT", 320),
        action("selectBookmarks", "conditionPopup", 3),
        action("acceptPopup", "popupEvent"),
        action("closePopup", "popupVariable"),
        action("entriesClick", "eventListObject0"),
        action("entriesClickFunc", "functionListObject0"),
        action("clickBlockValue", nullptr, 0),
        action("timerStep"),
        tip("help2", "eventListObject1", "RIGHT_TOP"),
        QVariantMap(),
    };
    const QVariantList one{tip("only", "buttonHelp", "BOTTOM_LEFT"), QVariantMap()};
    const QVariantList actionFirst{action("clickStep", "categoryVariablesButton"),
                                   tip("variables", "add_variable_button", "RIGHT_CENTER"),
                                   tip("value", "variableBlockInPath", "TOP_CENTER"), QVariantMap()};
    QString error;
    // Levels and lists are paired by position, so level 7 has data index 1. A refused fixture
    // aborts the whole run, since the engine tests have nothing to walk without it.
    auto script = TutorialScript::fromLists({5, 7, 96}, {every, one, actionFirst}, &error);
    if (!script)
        qFatal("fixture script refused: %s", qPrintable(error));
    return *script;
}

struct World;

// A screen element: its highlighted rectangle, and every action done to it goes to the log.
struct FakeTarget : TutorialTarget {
    FakeTarget(World &world, QString name, QRectF rect) : world(world), name(std::move(name)), rect(rect) {}
    QRectF highlight() const override { return rect; }
    // These four are only declared here because their bodies read `World`, which is still an
    // incomplete type at this point; they are defined after it.
    bool shown() const override;
    void perform(TargetAction action, int index) override;
    QList<QRectF> pressAreas(TargetAction action, int index) const override;
    bool pressThenAnswers() const override;
    World &world;
    QString name;
    QRectF rect;
};

// Plays the finder, the sounds and the screen around one engine. Everything observable lands in
// `log` in the order it happens: `mute`, `unmute`, `click`, `end`, and one entry for each action
// done to a target. Tests steer it through `missing`, `hidden`, `pressable`, `answering` and
// `framesByHand`, and move time by hand through `clock`.
struct World : TutorialTargetFinder {
    World()
        : engine(clock, *this, TutorialSounds{[this](bool m) { muted = m; log << (m ? u"mute"_s : u"unmute"_s); },
                                              [this] { log << u"click"_s; }})
    {
        engine.setScript(fixtureScript());
        QObject::connect(&engine, &TutorialEngine::endTutorial, [this] { ++ends; log << u"end"_s; });
        int row = 0;
        for (const char *name : {"buttonHelp", "blockMoveRightButton", "addBeforeAfterBlock", "conditionPopup",
                                 "popupEvent", "popupVariable", "eventListObject0", "functionListObject0",
                                 "blockInPath0", "categoryVariablesButton", "add_variable_button",
                                 "variableBlockInPath"}) {
            // Each element gets its own offset, so a hole can be traced to one name:
            // `blockMoveRightButton`, in row 1, lies at (10, 20) and `addBeforeAfterBlock`, in row
            // 2, at (20, 40), both 40 by 30.
            rects[QString::fromLatin1(name)] = QRectF(10 * row, 20 * row, 40, 30);
            ++row;
        }
        // An event row publishes its own point: 20 right of its top-left corner, one row down.
        rects[u"eventListObject1"_s] = QRectF(620, 442, 0, 0);
    }
    // Hands the engine a new target at each lookup, holding a copy of the rectangle as it is now.
    // A null result means the element does not exist, which is different from one that exists but
    // is hidden.
    std::unique_ptr<TutorialTarget> find(const QString &name) override
    {
        // Noted before the outcome is known, so failed lookups count too. Tests use this to prove
        // that an ended lesson no longer even looks for its next element.
        lookups << name;
        const auto it = rects.find(name);
        if (it == rects.end() || missing.contains(name))
            return nullptr;
        return std::make_unique<FakeTarget>(*this, name, it->second);
    }
    // Frames are drawn at once unless the test draws them itself.
    void afterNextFrame(std::function<void()> then) override
    {
        // Running the callback at once makes the wait for a frame synchronous, so the first tip of
        // level 5 is already up when `init` returns. With `framesByHand` the callback stays queued
        // until `drawFrame`.
        if (framesByHand)
            frames.push_back(std::move(then));
        else
            then();
    }
    void drawFrame()
    {
        // The queue is emptied before the callbacks run, because a callback that finds its element
        // still absent may ask for another frame. That request goes into the fresh `frames` and
        // waits for the next call; looping over `frames` itself would break the iteration when it
        // grows.
        std::vector<std::function<void()>> due;
        due.swap(frames);
        for (const auto &then : due)
            then();
    }
    TipBubble &bubble() { return *engine.tooltip(); }
    // Only `FakeTarget::perform` writes a colon, so this filter drops the mute, click and end
    // entries and keeps the scripted actions in order.
    QStringList actions() const { return log.filter(u":"_s); }

    ManualScheduler clock;
    std::map<QString, QRectF> rects;
    QStringList missing;
    QStringList hidden;
    // Elements a press of the child's acts on, and those whose press only makes a choice.
    QStringList pressable;
    // Names listed here are reported by `pressThenAnswers`; for them the engine still performs the
    // scripted step after the child's press.
    QStringList answering;
    bool framesByHand = false;
    std::vector<std::function<void()>> frames;
    QStringList lookups;
    QStringList log;
    bool muted = false;
    int ends = 0;
    // Declared last on purpose: members are built in declaration order and destroyed in reverse,
    // so the clock, the log and the element tables exist before the engine and outlive it. Its
    // callbacks write to those members.
    TutorialEngine engine;
};

bool FakeTarget::shown() const
{
    return !world.hidden.contains(name);
}

// Offers the whole rectangle as the press area, but only for a click on a name in `pressable`. An
// empty list tells the engine that no press by the child can do this step, which is the case for
// all other action kinds here.
QList<QRectF> FakeTarget::pressAreas(TargetAction action, int index) const
{
    Q_UNUSED(index);
    return action == TargetAction::Click && world.pressable.contains(name) ? QList<QRectF>{rect} : QList<QRectF>();
}

bool FakeTarget::pressThenAnswers() const
{
    return world.answering.contains(name);
}

void FakeTarget::perform(TargetAction action, int index)
{
    // Indexed by the enum's numeric value, so the order of these names has to follow the order of
    // `TargetAction`; a new action needs its entry at the same position.
    static const char *names[] = {"click", "selectBookmarks", "acceptPopup", "closePopup", "openEvent",
                                  "openFunction", "openValue"};
    // The suffix records the mute state at the moment of the action, so one entry such as
    // `blockMoveRightButton:click(0) silent` proves what was done, with which index, and that the
    // sounds were off meanwhile.
    world.log << name + u':' + QString::fromLatin1(names[int(action)]) + u'(' + QString::number(index) + u')'
                     + (world.muted ? u" silent"_s : u" heard"_s);
}

} // namespace

// Each test that runs the engine builds its own `World`, so no log, clock or end count carries
// over. A slot ending in `_data` fills the table for the test of the same name, which then runs
// once for each row.
class TestTutorialEngine : public QObject
{
    Q_OBJECT
private slots:
    void everyStepKindInOrder();
    void oneTipList();
    void listStartingWithAnAction();
    void skipEndsAtOnce();
    void endsLeaveNoHandlerBehind();
    void initWhileRunningEndsTheRunningOne();
    void levelWithoutTutorial();
    void missingTargetEndsTheTutorial();
    void aStepWaitsForItsElementToBeDrawn();
    void anElementThatNeverComesEndsTheLessonWithAWarning_data();
    void anElementThatNeverComesEndsTheLessonWithAWarning();
    void scriptRules_data();
    void scriptRules();
    void aTipThatNamesAPressLetsItThrough_data();
    void aTipThatNamesAPressLetsItThrough();
};

void TestTutorialEngine::aTipThatNamesAPressLetsItThrough_data()
{
    // Level 5's first tip stands at the help button; the step after it clicks the palette's step.
    QTest::addColumn<QRectF>("paletteBlock");
    QTest::addColumn<bool>("pressable");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("actions");
    // The same rectangle the test gives to `buttonHelp`, so the pressed block lies exactly where
    // the first tip points.
    const QRectF onTheTip(0, 0, 40, 30);
    // What the log holds when the press merely chose something and the engine has to carry out the
    // scripted click itself. When the press does the step, the expected list is empty, since a
    // second click would do it twice.
    const QStringList scripted{u"blockMoveRightButton:click(0) silent"_s};
    QTest::newRow("the press does the step") << onTheTip << true << false << true << QStringList();
    QTest::newRow("the press chooses, the step answers") << onTheTip << true << true << true << scripted;
    QTest::newRow("somewhere else than the tip points") << QRectF(500, 500, 40, 30) << true << false << false
                                                        << QStringList();
    QTest::newRow("no press of the child does it") << onTheTip << false << false << false << QStringList();
}

void TestTutorialEngine::aTipThatNamesAPressLetsItThrough()
{
    QFETCH(QRectF, paletteBlock);
    QFETCH(bool, pressable);
    QFETCH(bool, answering);
    QFETCH(bool, offered);
    QFETCH(QStringList, actions);
    World w;
    // Both rectangles are replaced before `init`, because the first tip is placed, and the press
    // offered or refused, during that call.
    w.rects[u"buttonHelp"_s] = QRectF(0, 0, 40, 30);
    w.rects[u"blockMoveRightButton"_s] = paletteBlock;
    if (pressable)
        w.pressable << u"blockMoveRightButton"_s;
    if (answering)
        w.answering << u"blockMoveRightButton"_s;
    QVERIFY(w.engine.init(5));
    QCOMPARE(w.engine.pressOffered(), offered);
    QCOMPARE(w.bubble().letsThrough(paletteBlock.center()), offered);
    // The point (300, 300) lies outside the hole at (0, 0, 40, 30) and also outside the far block
    // at (500, 500), so the bubble has to block it in every row.
    QVERIFY(!w.bubble().letsThrough(QPointF(300, 300)));
    w.log.clear();
    w.engine.childPressed();
    w.clock.runUntilIdle();
    if (!offered) {
        // Refused: the tip stays until its Next.
        QCOMPARE(w.bubble().header(), u"help0"_s);
        QVERIFY(w.actions().isEmpty());
        return;
    }
    QCOMPARE(w.actions(), actions);
    QCOMPARE(w.bubble().header(), u"help1"_s);
    // The step after `help1` is `selectBookmarks`, for which the fake target has no press area, so
    // the offer made for the first tip must be withdrawn.
    QVERIFY(!w.engine.pressOffered());
    QVERIFY(!w.bubble().letsThrough(paletteBlock.center()));
    // A second press is no answer to the next tip.
    w.engine.childPressed();
    w.clock.runUntilIdle();
    QCOMPARE(w.bubble().header(), u"help1"_s);
}

void TestTutorialEngine::everyStepKindInOrder()
{
    World w;
    QVERIFY(w.engine.init(5));
    QVERIFY(w.engine.running());
    QVERIFY(w.bubble().shown());
    // Exact order of the opening: two mutes, one unmute, then the click sound of the tip, which
    // therefore comes after sounds are back on.
    QCOMPARE(w.log, (QStringList{u"mute"_s, u"mute"_s, u"unmute"_s, u"click"_s}));
    QCOMPARE(w.bubble().header(), u"help0"_s);
    QCOMPARE(w.bubble().text(), u"help0.text"_s);
    // The counter counts tips, not steps: the list has twelve entries, but only three of them are
    // tips.
    QCOMPARE(w.bubble().counter(), u"1/3"_s);
    QCOMPARE(w.bubble().placement(), u"BOTTOM_LEFT"_s);
    QCOMPARE(w.bubble().hole(), w.rects[u"buttonHelp"_s]);
    QCOMPARE(w.bubble().nextLabelKey(), u"app.tutorials.nextButton"_s);
    QVERIFY(w.bubble().skipShown());
    QCOMPARE(w.bubble().bodyWidth(), 300.0);

    // Next: the scripted click, silent, then the next tip on the following turn.
    w.log.clear();
    // The click is done within this call, while the following tip waits for a turn of the
    // scheduler. That is why the header still reads `help0` until `runUntilIdle`.
    w.bubble().pressNext();
    QCOMPARE(w.actions(), QStringList{u"blockMoveRightButton:click(0) silent"_s});
    QCOMPARE(w.bubble().header(), u"help0"_s);
    w.clock.runUntilIdle();
    QCOMPARE(w.bubble().header(), u"help1"_s);
    QCOMPARE(w.bubble().counter(), u"2/3"_s);
    QCOMPARE(w.bubble().bodyWidth(), 320.0);
    QVERIFY(!w.bubble().skipShown());
    QVERIFY(!w.muted);

    // Next: six actions in a row, each on its own target, then the last tip.
    w.log.clear();
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    // The `timerStep` between the last action and the tip touches no target, so it leaves no
    // entry. Only `selectBookmarks` has an index other than 0 in the script, and it arrives as 3.
    QCOMPARE(w.actions(), (QStringList{u"conditionPopup:selectBookmarks(3) silent"_s,
                                       u"popupEvent:acceptPopup(0) silent"_s, u"popupVariable:closePopup(0) silent"_s,
                                       u"eventListObject0:openEvent(0) silent"_s,
                                       u"functionListObject0:openFunction(0) silent"_s,
                                       u"blockInPath0:openValue(0) silent"_s}));
    QCOMPARE(w.bubble().header(), u"help2"_s);
    QCOMPARE(w.bubble().counter(), u"3/3"_s);
    QCOMPARE(w.bubble().nextLabelKey(), u"app.tutorials.endButton"_s);
    // The event row's hole is at the row's own point, nothing added.
    QCOMPARE(w.bubble().hole(), QRectF(620, 442, 0, 0));
    // `count` compares whole entries, so this finds the plain click sound of the one new tip and
    // none of the target actions; the six silent steps added no sound.
    QCOMPARE(w.log.count(u"click"_s), 1);

    // Got it: the bubble fades out and 500 ms later the tutorial ends, with the mute cleared.
    w.bubble().pressNext();
    QVERIFY(!w.bubble().shown());
    QVERIFY(!w.bubble().arrowVisible());
    QCOMPARE(w.ends, 0);
    // Stops one millisecond short of the 500 to pin the delay from both sides: not ended at 499,
    // ended once at 500.
    w.clock.advance(499);
    QCOMPARE(w.ends, 0);
    w.clock.advance(1);
    QCOMPARE(w.ends, 1);
    QVERIFY(!w.engine.running());
    QVERIFY(!w.muted);
    QVERIFY(w.clock.idle());
}

void TestTutorialEngine::oneTipList()
{
    World w;
    QVERIFY(w.engine.init(7));
    QCOMPARE(w.bubble().counter(), u"1/1"_s);
    QCOMPARE(w.bubble().nextLabelKey(), u"app.tutorials.endButton"_s);
    // The single tip is first and last at once, and being last wins: Skip is hidden and the button
    // carries the end label.
    QVERIFY(!w.bubble().skipShown());
    // Where Skip would stand nothing happens.
    w.bubble().pressSkip();
    w.clock.runUntilIdle();
    QCOMPARE(w.ends, 0);
    QVERIFY(w.engine.running());
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    QCOMPARE(w.ends, 1);
}

void TestTutorialEngine::listStartingWithAnAction()
{
    World w;
    QVERIFY(w.engine.init(96));
    // The action runs at once, silently; its first tip follows on the next turn.
    QCOMPARE(w.actions(), QStringList{u"categoryVariablesButton:click(0) silent"_s});
    w.clock.runUntilIdle();
    QCOMPARE(w.bubble().header(), u"variables"_s);
    QCOMPARE(w.bubble().counter(), u"1/2"_s);
    QVERIFY(w.bubble().skipShown());
    // No action stands between these two tips, so the second shows within the press itself,
    // without a turn of the scheduler.
    w.bubble().pressNext();
    QCOMPARE(w.bubble().counter(), u"2/2"_s);
}

void TestTutorialEngine::skipEndsAtOnce()
{
    World w;
    QVERIFY(w.engine.init(5));
    w.log.clear();
    // Unlike the end label's 500 ms fade, Skip ends the lesson inside this call; the clock is not
    // moved before the end is checked.
    w.bubble().pressSkip();
    QCOMPARE(w.ends, 1);
    QVERIFY(!w.engine.running());
    QVERIFY(!w.muted);
    QVERIFY(!w.bubble().shown());
    // No further step runs, whatever is pressed.
    w.bubble().pressNext();
    w.bubble().pressSkip();
    w.clock.runUntilIdle();
    QVERIFY(w.actions().isEmpty());
    QCOMPARE(w.ends, 1);
}

void TestTutorialEngine::endsLeaveNoHandlerBehind()
{
    World w;
    // Three tutorials ended from outside (leaving the level), each in the middle of its list.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(w.engine.init(5));
        w.bubble().pressNext();
        // Emitting the engine's own signal is how the lesson is ended from outside. It comes while
        // the scripted click's advance is still scheduled, so running the clock afterwards shows
        // whether that advance was dropped.
        emit w.engine.endTutorial();
        w.clock.runUntilIdle();
    }
    // The scripted press still pending at each end advanced nothing.
    QCOMPARE(w.log.filter(u"addBeforeAfterBlock"_s).size(), 0);
    // Pointing a tip at an element performs no action and so leaves nothing in `log`; the lookup
    // list is what would reveal a leftover advance to `help1`.
    QCOMPARE(w.lookups.count(u"addBeforeAfterBlock"_s), 0);
    // The three rounds above each raised the count, so it starts over here to check that one Skip
    // gives exactly one end.
    w.ends = 0;
    QVERIFY(w.engine.init(5));
    // With the tip of step 0 on screen, the index already stands on the step that Next will run.
    QCOMPARE(w.engine.index(), 1);
    w.bubble().pressSkip();
    QCOMPARE(w.ends, 1);
    w.bubble().pressSkip();
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    QCOMPARE(w.ends, 1);
}

void TestTutorialEngine::initWhileRunningEndsTheRunningOne()
{
    World w;
    QVERIFY(w.engine.init(5));
    w.bubble().pressNext(); // level 5's scripted click waits for the next turn
    QVERIFY(w.engine.init(7));
    // The second `init` ended level 5 before starting level 7, and listeners were told of that end
    // once.
    QCOMPARE(w.ends, 1);
    w.clock.runUntilIdle();
    // Level 7's tip stays; level 5's next tip never ran.
    QCOMPARE(w.bubble().header(), u"only"_s);
    QCOMPARE(w.lookups.count(u"addBeforeAfterBlock"_s), 0);
    QVERIFY(w.engine.running());
    // This is the position of level 7 in the script's level list {5, 7, 96}, not the level number.
    QCOMPARE(w.engine.dataIndex(), 1);
}

void TestTutorialEngine::levelWithoutTutorial()
{
    World w;
    // Level 3 is not in the script, so `init` returns false before it mutes anything or shows the
    // bubble; the empty log proves that no sound callback ran.
    QVERIFY(!w.engine.init(3));
    QVERIFY(!w.engine.running());
    QVERIFY(w.log.isEmpty());
    QVERIFY(!w.bubble().shown());
    QCOMPARE(w.engine.tutorialLevelIndex(), (QVariantList{5, 7, 96}));
}

void TestTutorialEngine::missingTargetEndsTheTutorial()
{
    World w;
    w.missing << u"conditionPopup"_s;
    QVERIFY(w.engine.init(5));
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    // The expected warning has to be registered before the press that causes it, and the test
    // fails if it does not come. Frames are drawn at once here, so the whole wait for the element
    // runs out inside `pressNext` and the lesson has ended when it returns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"level 5 .*step 3: conditionPopup did not show"_s));
    w.bubble().pressNext();
    QCOMPARE(w.ends, 1);
    QVERIFY(!w.engine.running());
    QVERIFY(!w.engine.waiting());
    QVERIFY(!w.muted);
    w.clock.runUntilIdle();
    QVERIFY(w.log.filter(u"popupEvent"_s).isEmpty());
}

void TestTutorialEngine::aStepWaitsForItsElementToBeDrawn()
{
    World w;
    w.framesByHand = true;
    QVERIFY(w.engine.init(5));
    // Even an element that is there is pointed at only once the screen has been drawn.
    QVERIFY(w.engine.waiting());
    // No tip has been shown yet, so this is still the header the bubble starts with.
    QCOMPARE(w.bubble().header(), u"Pomoc"_s);
    w.drawFrame();
    QVERIFY(!w.engine.waiting());
    QCOMPARE(w.bubble().header(), u"help0"_s);

    // The next tip's element is not made yet, then made but hidden: the bubble keeps the tip
    // before it and Next does nothing, frame after frame.
    w.missing << u"addBeforeAfterBlock"_s;
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    // Frames 0 to 4 find no element at all, and from frame 5 on it exists but is not shown; the
    // engine has to keep waiting in both cases. Ten frames stay well below the limit at which it
    // would give up.
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 5) {
            w.missing.clear();
            w.hidden << u"addBeforeAfterBlock"_s;
        }
        w.drawFrame();
        w.bubble().pressNext();
        w.clock.runUntilIdle();
        QVERIFY(w.engine.waiting());
        QCOMPARE(w.bubble().header(), u"help0"_s);
    }
    // The presses of Next during the wait did not run the scripted click again.
    QCOMPARE(w.actions(), QStringList{u"blockMoveRightButton:click(0) silent"_s});
    w.hidden.clear();
    w.drawFrame();
    QVERIFY(!w.engine.waiting());
    QCOMPARE(w.bubble().header(), u"help1"_s);
    QCOMPARE(w.bubble().counter(), u"2/3"_s);
    QVERIFY(!w.muted);
    // Its Next is armed again; a frame still awaited by an ended lesson changes nothing.
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    // One click from before plus the six actions after `help1`; the log was not cleared in
    // between. Actions whose elements are there run without a drawn frame, while the tip after
    // them waits for one.
    QCOMPARE(w.actions().size(), 7);
    QVERIFY(w.engine.waiting());
    emit w.engine.endTutorial();
    // Taken after the end, so that the frame drawn next can be shown to cause no further lookup,
    // although its callback was still queued.
    const int looked = w.lookups.size();
    w.drawFrame();
    QCOMPARE(w.lookups.size(), looked);
    QVERIFY(!w.engine.waiting());
}

void TestTutorialEngine::anElementThatNeverComesEndsTheLessonWithAWarning_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("step");
    QTest::newRow("a tip's element is never made") << u"addBeforeAfterBlock"_s << 2;
    QTest::newRow("an action's element is never made") << u"conditionPopup"_s << 3;
}

void TestTutorialEngine::anElementThatNeverComesEndsTheLessonWithAWarning()
{
    QFETCH(QString, element);
    QFETCH(int, step);
    World w;
    w.framesByHand = true;
    w.missing << element;
    QVERIFY(w.engine.init(5));
    w.drawFrame();
    w.bubble().pressNext();
    w.clock.runUntilIdle();
    // An action's element is looked for only after `help1` has been drawn and answered, which
    // takes one more frame and one more Next than the case of step 2.
    if (step == 3) {
        w.drawFrame();
        w.bubble().pressNext();
    }
    QVERIFY(w.engine.waiting());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"level 5 ends at its step %1: %2 did not show within 60 frames"_s
                                                .arg(step).arg(element)));
    int frames = 0;
    // The bound of twice the limit makes a lesson that never gives up fail the check below instead
    // of looping forever.
    while (w.engine.running() && frames <= 2 * TutorialEngine::kFramesToWait) {
        w.drawFrame();
        ++frames;
    }
    QVERIFY(!w.engine.running());
    // The lesson may not give up early; one extra frame is allowed on top of the limit.
    QVERIFY(frames >= TutorialEngine::kFramesToWait && frames <= TutorialEngine::kFramesToWait + 1);
    QCOMPARE(w.ends, 1);
    QVERIFY(!w.muted);
    QVERIFY(!w.engine.waiting());
}

// Each row gives levels, lists and the exact message expected; an empty message marks a script
// that has to be accepted. Steps in the messages are counted from 0.
void TestTutorialEngine::scriptRules_data()
{
    QTest::addColumn<QVariantList>("levels");
    QTest::addColumn<QVariantList>("lists");
    QTest::addColumn<QString>("error");
    const QVariantList good{tip("a", "buttonHelp", "TOP_LEFT"), QVariantMap()};
    QTest::newRow("a valid script") << QVariantList{0, 4} << QVariantList{good, good} << QString();
    QTest::newRow("more levels than lists") << QVariantList{0, 4} << QVariantList{good} << u"2 levels but 1 step lists"_s;
    QTest::newRow("a level twice") << QVariantList{4, 4} << QVariantList{good, good} << u"level 4 is listed twice"_s;
    QTest::newRow("no end step") << QVariantList{0} << QVariantList{QVariantList{tip("a", "b", "TOP_LEFT")}}
                                 << u"level 0, step 0: the end step must be the last one, and only it"_s;
    // The list does finish with an end step, yet the one at step 0 is refused, and the message
    // names that first offending step.
    QTest::newRow("an end step in the middle") << QVariantList{0}
        << QVariantList{QVariantList{QVariantMap(), tip("a", "b", "TOP_LEFT"), QVariantMap()}}
        << u"level 0, step 0: the end step must be the last one, and only it"_s;
    QTest::newRow("an unknown placement") << QVariantList{0} << QVariantList{QVariantList{tip("a", "b", "TOP"), QVariantMap()}}
                                          << u"level 0, step 0: unknown placement \"TOP\""_s;
    QTest::newRow("a click on nothing") << QVariantList{0} << QVariantList{QVariantList{action("clickStep"), QVariantMap()}}
                                        << u"level 0, step 0: no target"_s;
    QTest::newRow("an empty list") << QVariantList{0} << QVariantList{QVariantList{}} << u"level 0 has no steps"_s;
}

void TestTutorialEngine::scriptRules()
{
    QFETCH(QVariantList, levels);
    QFETCH(QVariantList, lists);
    QFETCH(QString, error);
    QString why;
    const auto script = TutorialScript::fromLists(levels, lists, &why);
    // Acceptance and message have to agree: a script is returned exactly when no error is
    // expected, and the next check requires `why` to stay empty in that case.
    QCOMPARE(script.has_value(), error.isEmpty());
    QCOMPARE(why, error);
}

// Runs the tests without a GUI application, which suffices as the screen is faked. The moc output
// has to be included after it because the class with `Q_OBJECT` is declared in this source file
// rather than in a header.
QTEST_GUILESS_MAIN(TestTutorialEngine)
#include "test_tutorialengine.moc"
