// The edits of the program store as commands: each changes what it names and nothing else,
// refuses without harm, and its revert gives back the document byte for byte and the block
// counter (so the ids made afterwards are the same as without the edit).
#include "engine/programstore.h"
#include "engine/removeblockscommand.h"
#include "engine/replacewithemptycommand.h"
#include "engine/setblockcommand.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <memory>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// Ids 0 to 11 without 4, so the next block id is 12. Main holds 1, 3, 5 and 9; loop 1 holds 2;
// condition 5 owns branches 6 and 7, and 6 holds 8. Call 9 names function 10 in its queue, but 10
// has no parentId: a function is referred to by its calls, not owned by them.
const char *kProgram = R"({"blocks":[
 {"id":0,"type":"FunctionBlock","subname":"Main","queue":[1,3,5,9],"readFromContext":[]},
 {"id":1,"type":"RepeatLoopBlock","repeats":2,"queue":[2],"parentId":0},
 {"id":2,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"move-up","data":null}},"parentId":1},
 {"id":3,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"collect","data":{"direction":-1}}},"parentId":0},
 {"id":5,"type":"Condition-ifelse","condition":"a < 3","ifId":6,"elseId":7,"parentId":0},
 {"id":6,"type":"ContainerBlock","queue":[8],"parentId":5},
 {"id":7,"type":"ContainerBlock","queue":[],"parentId":5},
 {"id":8,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"click","data":{"direction":-1}}},"parentId":6},
 {"id":9,"type":"FunctionContainerBlock","queue":[10],"readFromContext":["character",{"name":"n","value":"2"}],"parentId":0},
 {"id":10,"type":"FunctionBlock","subname":"F1","queue":[11],"readFromContext":["character",{"name":"n"}]},
 {"id":11,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"wait","data":null}},"parentId":10}
],"eventsLoop":[{"id":0,"type":"RUN_main","events":[0]}],"parallel":{"eventsLoops":[0]}})";

// Gives each test its own copy of the fixture. A refused fixture aborts the whole run with the
// reason, since no test could mean anything without it.
ProgramStore program()
{
    QString why;
    auto store = ProgramStore::fromJson(QJsonDocument::fromJson(kProgram).object(), &why);
    if (!store)
        qFatal("fixture refused: %s", qPrintable(why));
    return *store;
}

// Used to compare two states of a store. The block counter is checked separately through
// nextBlockId.
QByteArray text(const ProgramStore &store)
{
    return QJsonDocument(store.toJson()).toJson(QJsonDocument::Compact);
}

// The ids held, in the order of the queue of `holder`, then every id of the store: enough to
// tell one edit's result from another's.
QString shape(const ProgramStore &store, int holder)
{
    // The fixture gives "1,3,5,9 | 0,1,2,3,5,6,7,8,9,10,11" for holder 0. An empty queue and a
    // missing holder both leave the part before the bar empty.
    QStringList queue, ids;
    if (const EngineBlock *b = store.block(holder)) {
        for (int id : b->queue)
            queue << QString::number(id);
    }
    for (int id : store.sortedIds())
        ids << QString::number(id);
    return queue.join(u',') + u" | "_s + ids.join(u',');
}

// Works on a copy, so the store changes only when a command carrying the result is applied. The id
// has to be one the store holds.
EngineBlock blockOf(const ProgramStore &store, int id, const std::function<void(EngineBlock &)> &change)
{
    EngineBlock b = *store.block(id);
    change(b);
    return b;
}

using CommandMaker = std::function<std::unique_ptr<ProgramCommand>(const ProgramStore &)>;

} // namespace

// Lets the function type travel in a QVariant, which the test data columns need. It specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CommandMaker)

class TestProgramCommand : public QObject
{
    Q_OBJECT
private slots:
    void editsChangeWhatTheyNameAndRevertByteForByte_data()
    {
        // The row keeps a maker and not a command, because the store to edit does not exist until
        // the test function runs.
        QTest::addColumn<CommandMaker>("make");
        QTest::addColumn<int>("holder");
        QTest::addColumn<QString>("after");
        // The ids the command must report, in ascending order. A parent belongs here only when its
        // own record changes.
        QTest::addColumn<QList<int>>("touched");
        // The next block id expected after applying, where 12 means the edit used none.
        QTest::addColumn<int>("counter");

        QTest::newRow("a count set") << CommandMaker([](const ProgramStore &s) {
            return std::make_unique<SetBlockCommand>(blockOf(s, 1, [](EngineBlock &b) { b.repeats = 5; }));
        }) << 1 << u"2 | 0,1,2,3,5,6,7,8,9,10,11"_s << QList<int>{1} << 12;
        QTest::newRow("a call's parameters set") << CommandMaker([](const ProgramStore &s) {
            return std::make_unique<SetBlockCommand>(blockOf(s, 9, [](EngineBlock &b) {
                b.readFromContext = QJsonArray{u"character"_s, QJsonObject{{u"name"_s, u"m"_s}}};
            }));
        }) << 9 << u"10 | 0,1,2,3,5,6,7,8,9,10,11"_s << QList<int>{9} << 12;
        // Changing the id makes a second block and leaves number 3 in place. No queue names 20, so
        // Main's queue stays as it was, and the counter jumps to 21 to stay above the highest id.
        QTest::newRow("a block stored under a new id") << CommandMaker([](const ProgramStore &s) {
            return std::make_unique<SetBlockCommand>(blockOf(s, 3, [](EngineBlock &b) { b.id = 20; }));
        }) << 0 << u"1,3,5,9 | 0,1,2,3,5,6,7,8,9,10,11,20"_s << QList<int>{20} << 21;
        // Block 1 is touched as well, because its queue loses the 2.
        QTest::newRow("a block alone out of its loop") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<RemoveBlocksCommand>(QList<int>{2}, RemoveBlocksCommand::Depth::Alone);
        }) << 1 << u" | 0,1,3,5,6,7,8,9,10,11"_s << QList<int>{1, 2} << 12;
        QTest::newRow("a loop with its child") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<RemoveBlocksCommand>(QList<int>{1}, RemoveBlocksCommand::Depth::WithAllItHolds);
        }) << 0 << u"3,5,9 | 0,3,5,6,7,8,9,10,11"_s << QList<int>{0, 1, 2} << 12;
        // The branches are reached through ifId and elseId, not a queue, and block 8 through
        // branch 6. All four go, and Main is touched for its shortened queue.
        QTest::newRow("a condition with its branches") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<RemoveBlocksCommand>(QList<int>{5}, RemoveBlocksCommand::Depth::WithAllItHolds);
        }) << 0 << u"1,3,9 | 0,1,2,3,9,10,11"_s << QList<int>{0, 5, 6, 7, 8} << 12;
        // The queue of a call is a reference, so even the deep removal stops at 9 and leaves
        // function 10 with its body 11.
        QTest::newRow("a call, its function kept") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<RemoveBlocksCommand>(QList<int>{9}, RemoveBlocksCommand::Depth::WithAllItHolds);
        }) << 0 << u"1,3,5 | 0,1,2,3,5,6,7,8,10,11"_s << QList<int>{0, 9} << 12;
        QTest::newRow("a whole program's blocks at once") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<RemoveBlocksCommand>(QList<int>{1, 3, 5, 9},
                                                         RemoveBlocksCommand::Depth::WithAllItHolds);
        }) << 0 << u" | 0,10,11"_s << QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 9} << 12;
        // The placeholder keeps id 1, so Main's queue needs no change and 0 is not among the
        // touched ids. The child 2 goes. The counter still advances by one, to 13.
        QTest::newRow("a loop made a placeholder") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<ReplaceWithEmptyCommand>(1);
        }) << 0 << u"1,3,5,9 | 0,1,3,5,6,7,8,9,10,11"_s << QList<int>{1, 2} << 13;
        QTest::newRow("a condition made a placeholder") << CommandMaker([](const ProgramStore &) {
            return std::make_unique<ReplaceWithEmptyCommand>(5);
        }) << 0 << u"1,3,5,9 | 0,1,2,3,5,9,10,11"_s << QList<int>{5, 6, 7, 8} << 13;
    }

    void editsChangeWhatTheyNameAndRevertByteForByte()
    {
        QFETCH(CommandMaker, make);
        QFETCH(int, holder);
        QFETCH(QString, after);
        QFETCH(QList<int>, touched);
        QFETCH(int, counter);

        ProgramStore store = program();
        const QByteArray saved = text(store);
        const int next = store.nextBlockId();
        const auto command = make(store);
        // An empty text means success; a refusal returns its reason.
        QCOMPARE(command->apply(store), QString());
        QCOMPARE(shape(store, holder), after);
        QCOMPARE(command->touched(), touched);
        QCOMPARE(store.nextBlockId(), counter);
        // Guards against an edit that reports success without doing anything, for which the revert
        // check below would pass as well.
        QVERIFY(text(store) != saved);
        // Applying twice is refused and changes nothing.
        const QByteArray edited = text(store);
        QVERIFY(!command->apply(store).isEmpty());
        QCOMPARE(text(store), edited);

        command->revert(store);
        QCOMPARE(text(store), saved);
        // Comparing texts would not show a counter left at 13 or 21, so it is checked on its own.
        QCOMPARE(store.nextBlockId(), next);
        QVERIFY(!command->isApplied());
        // A second revert has nothing to take back.
        command->revert(store);
        QCOMPARE(text(store), saved);
    }

    void refusedEditsLeaveTheStoreAlone()
    {
        ProgramStore store = program();
        const QByteArray saved = text(store);
        // A default block carries no id it could be stored under.
        SetBlockCommand noId(EngineBlock{});
        QVERIFY(!noId.apply(store).isEmpty());
        ReplaceWithEmptyCommand missing(42);
        QVERIFY(!missing.apply(store).isEmpty());
        QCOMPARE(text(store), saved);
        // A refused placeholder must not use up an id either, or later blocks would be numbered
        // differently.
        QCOMPARE(store.nextBlockId(), 12);
        // Reverting what was refused does nothing.
        missing.revert(store);
        QCOMPARE(text(store), saved);
    }

    void editsRevertedInTurnGiveBackTheFirstText()
    {
        // Edits that touch the same blocks, taken back last first.
        ProgramStore store = program();
        const QByteArray saved = text(store);
        // All three commands are built before any is applied, so each must take what it needs for
        // its revert from the store at the time of apply.
        SetBlockCommand count(blockOf(store, 1, [](EngineBlock &b) { b.repeats = 7; }));
        ReplaceWithEmptyCommand empty(1);
        RemoveBlocksCommand gone({1, 5}, RemoveBlocksCommand::Depth::WithAllItHolds);
        // The pointers own nothing; the commands are locals that live until the end of the test.
        QVector<ProgramCommand *> done{&count, &empty, &gone};
        // Starts with the untouched text, so entry i is the state just before edit i, which is
        // what reverting edit i must restore.
        QList<QByteArray> texts{saved};
        for (ProgramCommand *c : done) {
            QCOMPARE(c->apply(store), QString());
            texts << text(store);
        }
        // Block 2 went when loop 1 became a placeholder; the last edit then took 1 and 5 with 6, 7
        // and 8.
        QCOMPARE(shape(store, 0), u"3,9 | 0,3,9,10,11"_s);
        // The order matters: each revert expects the store as its own apply left it. The index is
        // signed, so the loop can end at -1.
        for (qsizetype i = done.size() - 1; i >= 0; --i) {
            done.at(i)->revert(store);
            QCOMPARE(text(store), texts.at(i));
        }
    }

    void aCallInProgressKeepsItsWorkingCopy()
    {
        ProgramStore store = program();
        EngineBlock running = *store.block(9);
        // Puts call 9 into the state of a running call: its queue points to working copy 30
        // instead of function 10.
        running.orginalFunctionId = 10;
        running.copyOfFunction = 30;
        running.queue = {30};
        store.put(running);
        // This edit describes the call as if it were at rest, with the queue on 10 and both
        // run-time ids at -1. Applying it may take over the parameters only; the queue and copy of
        // the running call must survive.
        SetBlockCommand values(blockOf(store, 9, [](EngineBlock &b) {
            b.queue = {10};
            b.copyOfFunction = -1;
            b.orginalFunctionId = -1;
            b.readFromContext = QJsonArray{u"character"_s};
        }));
        QCOMPARE(values.apply(store), QString());
        QCOMPARE(store.block(9)->queue, QList<int>{30});
        QCOMPARE(store.block(9)->copyOfFunction, 30);
        QCOMPARE(store.block(9)->readFromContext, QJsonArray{u"character"_s});
    }
};

QTEST_GUILESS_MAIN(TestProgramCommand)
#include "test_programcommand.moc"
