// The running-block display: the running block of each strip, a called function followed in
// the main strip and back, and the hand-over of strips when more than three events run.
#include "editorfixture.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::Editor;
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

QTEST_GUILESS_MAIN(TestRunningBlocks)
#include "test_runningblocks.moc"
