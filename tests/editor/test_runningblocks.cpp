// The running-block display: the running block of each strip, a called function followed in
// the main strip and back, and the hand-over of strips when more than three events run.
#include "editorfixture.h"

#include "editor/openprogram.h"
#include "editor/stripscroll.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::Editor;
using fixture::move;
using fixture::shape;
using plunio::BlockItem;

namespace {

QVariantMap record(const QString &type, const QVariant &value = {})
{
    QVariantMap r{{u"type"_s, type}};
    if (type == u"START_FUNC"_s)
        r.insert(u"name"_s, value);
    else if (value.isValid())
        r.insert(u"id"_s, value);
    return r;
}

// The first event calls F1, whose body holds two moves.
const char *kCallsF1 = R"({"blocks":[
 {"id":0,"type":"FunctionBlock","subname":"Main","queue":[1],"readFromContext":[]},
 {"id":1,"type":"FunctionContainerBlock","queue":[2],"readFromContext":["character"],"parentId":0},
 {"id":2,"type":"FunctionBlock","subname":"F1","queue":[3,5],"readFromContext":["character"]},
 {"id":3,"type":"RepeatLoopBlock","repeats":1,"queue":[4],"parentId":2},
 {"id":4,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"move-up","data":null}},"parentId":3},
 {"id":5,"type":"RepeatLoopBlock","repeats":1,"queue":[6],"parentId":2},
 {"id":6,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"move-down","data":null}},"parentId":5}
],"eventsLoop":[{"id":0,"type":"RUN_main","events":[0]}],"parallel":{"eventsLoops":[0]}})";

QString fourEvents()
{
    QString blocks, loops, parallel;
    for (int i = 0; i < 4; ++i) {
        blocks += uR"({"id":%1,"type":"FunctionBlock","subname":"Main","queue":[%2],"readFromContext":[]},
 {"id":%2,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"collect","data":null}},"parentId":%1},)"_s
                      .arg(2 * i)
                      .arg(2 * i + 1);
        loops += uR"({"id":%1,"type":"%2","events":[%3]},)"_s.arg(i).arg(i == 3 ? u"MESSAGE_ENVELOPE_1_main"_s : u"RUN_main"_s).arg(2 * i);
        parallel += QString::number(i) + u',';
    }
    blocks.chop(1);
    loops.chop(1);
    parallel.chop(1);
    return uR"({"blocks":[%1],"eventsLoop":[%2],"parallel":{"eventsLoops":[%3]}})"_s.arg(blocks, loops, parallel);
}

} // namespace

class TestRunningBlocks : public QObject
{
    Q_OBJECT

private slots:
    void followsACallAndComesBack();
    void marksTheRunningBlockOfEachStrip();
    void handsTheStripOfAnEndedEventOn();
    void playClearsTheHandOver();
    void theFollowedCallIsTheOpenProgram();
    void stripScrollShowsTheWholeBlock_data();
    void stripScrollShowsTheWholeBlock();
};

void TestRunningBlocks::followsACallAndComesBack()
{
    Editor e;
    QVERIFY(e.load(QString::fromUtf8(kCallsF1)));
    plunio::RunningBlockDisplay &display = e.code->running();
    plunio::BlockList *event = e.event();
    plunio::BlockList *f1 = e.function();
    display.startRun();

    // Step 1.
    display.handle(record(u"ACCID"_s, 1));
    QCOMPARE(e.blocks.selectedItem(), event->at(0));
    display.handle(record(u"START_FUNC"_s, u"F1"_s));
    QCOMPARE(e.modeBar.state(), u"STATE_FUNCTION"_s);
    QCOMPARE(display.prevModel(), QList<plunio::BlockList *>{event});
    QCOMPARE(e.code->strips().blocksModel(), f1);
    // The mode bar's change of view cleared the selection; the call's working copy is found nowhere.
    QCOMPARE(e.blocks.selectedItem(), nullptr);
    display.handle(record(u"ACCID"_s, 77));
    QCOMPARE(e.blocks.selectedItem(), nullptr);
    display.handle(record(u"ACCID"_s, 3));
    QCOMPARE(e.blocks.selectedItem(), f1->at(0));

    // Step 2.
    display.handle(record(u"ACCID"_s, 1));
    QCOMPARE(e.blocks.selectedItem(), f1->at(0));
    display.handle(record(u"START_FUNC"_s, u"F1"_s));
    QCOMPARE(display.prevModel(), (QList<plunio::BlockList *>{event, f1}));
    display.handle(record(u"ACCID"_s, 5));
    QCOMPARE(e.blocks.selectedItem(), f1->at(1));
    display.handle(record(u"END_FUNC"_s));
    QCOMPARE(e.code->strips().blocksModel(), event);
    QCOMPARE(display.prevModel().size(), 1);
    display.handle(record(u"END_FUNC"_s));
    QCOMPARE(e.code->strips().blocksModel(), event);
    QCOMPARE(e.modeBar.state(), u"STATE_EVENT"_s);
    QVERIFY(display.prevModel().isEmpty());
}

void TestRunningBlocks::marksTheRunningBlockOfEachStrip()
{
    Editor e;
    QVERIFY(e.load(fourEvents()));
    for (int i = 0; i < 3; ++i)
        e.code->strips().setStrip(i, e.event(i));
    e.code->running().handle(record(u"ACCID"_s, 3));
    QCOMPARE(e.blocks.selectedBlock1(), e.event(1)->at(0));
    QCOMPARE(e.blocks.selectedItem(), nullptr);
    e.code->running().handle(record(u"ACCID"_s, 5));
    QCOMPARE(e.blocks.selectedBlock2(), e.event(2)->at(0));
    QCOMPARE(e.blocks.selectedBlock1(), e.event(1)->at(0));
}

void TestRunningBlocks::handsTheStripOfAnEndedEventOn()
{
    Editor e;
    QVERIFY(e.load(fourEvents()));
    for (int i = 0; i < 3; ++i)
        e.code->strips().setStrip(i, e.event(i));
    plunio::RunningBlockDisplay &display = e.code->running();
    display.startRun();
    display.handle(record(u"END_EVENT"_s, 1));
    display.handle(record(u"START_EVENT"_s, 3));
    QCOMPARE(e.code->strips().blocksModel1(), e.event(3));
    // An event no strip shows ends: the next start changes nothing.
    display.handle(record(u"END_EVENT"_s, 1));
    display.handle(record(u"START_EVENT"_s, 3));
    QCOMPARE(e.code->strips().blocksModel1(), e.event(3));
    QVERIFY(e.editor.eventLists()->finishedEvents().isEmpty());
}

void TestRunningBlocks::playClearsTheHandOver()
{
    Editor e;
    QVERIFY(e.load(fourEvents()));
    plunio::RunningBlockDisplay &display = e.code->running();
    display.handle(record(u"END_EVENT"_s, 2));
    QCOMPARE(e.editor.eventLists()->finishedEvents().size(), 1);
    display.startRun();
    QVERIFY(e.editor.eventLists()->finishedEvents().isEmpty());

    // With three events or fewer the ends are only counted.
    Editor few;
    QVERIFY(few.load(QString::fromUtf8(kCallsF1)));
    few.code->running().handle(record(u"END_EVENT"_s, 0));
    QCOMPARE(few.code->running().finishedEventCount(), 1);
    QVERIFY(few.editor.eventLists()->finishedEvents().isEmpty());
}

void TestRunningBlocks::theFollowedCallIsTheOpenProgram()
{
    // What the main strip shows, the mode bar's title and where a new block goes stay one,
    // whoever changes the strip: a run following a call, the run's end, a view changed alone.
    Editor e;
    e.modeBar.setSources(nullptr, &e.editor, nullptr);
    QVERIFY(e.load(QString::fromUtf8(kCallsF1)));
    plunio::RunningBlockDisplay &display = e.code->running();
    display.startRun();
    display.handle(record(u"START_FUNC"_s, u"F1"_s));
    QCOMPARE(e.code->strips().blocksModel(), e.function());
    QCOMPARE(e.modeBar.titleSuffix(), u"F1"_s);
    QCOMPARE(e.program().editedList(), e.function());
    // The run ends inside the call (a failure): the child edits F1, which the strip shows.
    QVERIFY(e.add(move(u"move-left"_s)) >= 0);
    QCOMPARE(shape(e.function()), u"move-up[1] move-down[1] move-left[1]"_s);

    // The mode bar put back on the program view by itself shows the program again.
    e.modeBar.switchStateTo(u"STATE_EVENT"_s);
    QCOMPARE(e.code->strips().blocksModel(), e.event());
    QVERIFY(e.add(move(u"move-right"_s)) >= 0);
    QCOMPARE(shape(e.event()), u"function move-right[1]"_s);
    // Opening the function again shows it, named.
    e.code->openProgram().openFunction(0);
    QCOMPARE(e.code->strips().blocksModel(), e.function());
    QCOMPARE(e.modeBar.titleSuffix(), u"F1"_s);
}

void TestRunningBlocks::stripScrollShowsTheWholeBlock_data()
{
    // A strip 400 wide over 1000 of blocks, scrolled to 200 (it shows 200 to 600); blocks 40 wide.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("contentWidth");
    QTest::addColumn<bool>("lead");
    QTest::addColumn<double>("scroll");
    QTest::newRow("a block in view leaves the strip where it is") << 300.0 << 1000.0 << false << 200.0;
    QTest::newRow("a new block cut at the right edge shows with room after it") << 580.0 << 1000.0 << false << 236.0;
    QTest::newRow("a new block at the end stops the strip at its end") << 950.0 << 1000.0 << false << 600.0;
    QTest::newRow("a block cut at the left edge comes in") << 180.0 << 1000.0 << false << 180.0;
    QTest::newRow("a running block cut at the right comes to the left with a block before it")
        << 590.0 << 1000.0 << true << 540.0;
    QTest::newRow("a running block near the start brings the start") << 30.0 << 1000.0 << true << 0.0;
    QTest::newRow("a strip narrower than its view never scrolls") << 350.0 << 380.0 << false << 0.0;
}

void TestRunningBlocks::stripScrollShowsTheWholeBlock()
{
    QFETCH(double, left);
    QFETCH(double, contentWidth);
    QFETCH(bool, lead);
    QFETCH(double, scroll);
    const double room = lead ? 50 : 16;
    QCOMPARE(plunio::stripScrollToShow(contentWidth > 400 ? 200 : 0, 400, contentWidth, left, 40, lead ? room : 0,
                                       lead ? 0 : room, lead),
             scroll);
}

QTEST_GUILESS_MAIN(TestRunningBlocks)
#include "test_runningblocks.moc"
