// The program model and its document: building and editing operations, the document written
// exactly as level files hold it, and malformed documents refused without harm.
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// The directory macro has to expand to a string literal. A file that cannot be opened aborts the
// run, while one that is not JSON comes back as an empty object.
QJsonObject readFixture(const QString &name)
{
    QFile f(QStringLiteral(PLUNIO_TEST_DIR) + u"/fixtures/"_s + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Bytes are compared rather than objects where the written form itself matters.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Text that is not valid JSON gives an empty object here, so a typing error in a document shows up
// as a refused load.
QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

// Each test builds its own scheduler and engine, so no program or counter carries over. The
// scheduler is declared first and is thus destroyed after the engine that was given it.
class TestProgramDocument : public QObject
{
    Q_OBJECT
private slots:
    void levelProgramRoundTripsByteForByte();
    void bothSpellingsOfTasksAndVariablesLoad();
    void emptyProgramRoundTrips();
    void loadingSetsTheCounters();
    void loadingReplacesEventLoops();
    void addingToAQueue_data();
    void addingToAQueue();
    void buildingOperationsTakeIdsInOrder();
    void deletingBlocksFunctionsAndEvents();
    void malformedDocumentsAreRefused_data();
    void malformedDocumentsAreRefused();
    void documentsComeAsTextOrObject();
};

void TestProgramDocument::levelProgramRoundTripsByteForByte()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    const QJsonObject level = readFixture(u"every_block.json"_s);
    // deserialize returns an empty text on success and the reason otherwise, so comparing with
    // QString() also prints the reason when a load fails.
    QCOMPARE(engine.deserialize(level), QString());
    QCOMPARE(compact(engine.serialize()), compact(level));
    // These lists give the document's own records, in its order and spelling, in contrast to the
    // run-time view checked below.
    QCOMPARE(engine.deserializedBlocks(), level.value(u"blocks"_s).toArray().toVariantList());
    QCOMPARE(engine.deserializedEvents(), level.value(u"eventsLoop"_s).toArray().toVariantList());
    // The run-time view: tasks and placeholders keep their run-time names.
    QCOMPARE(engine.getBlockById(2).toMap().value(u"type"_s), QVariant(u"TASK"_s));
    QCOMPARE(engine.getBlockById(18).toMap().value(u"type"_s), QVariant(u"EMPTY"_s));
    QCOMPARE(engine.getBlockById(4).toMap().value(u"type"_s), QVariant(u"ContainerBlock"_s));
    // The count is the text 3 and not the number, so loading keeps the type it finds. Converting
    // it would break the byte comparison above.
    QCOMPARE(engine.getBlockById(20).toMap().value(u"repeats"_s), QVariant(u"3"_s));
    QVERIFY(engine.isAnyEmptyBlock());
    QVERIFY(engine.isAnyCopyOfFunction(10));
    QVERIFY(!engine.isAnyCopyOfFunction(0));
    // Looks up a condition from its branch: container 5 is the if branch of condition 3.
    QCOMPARE(engine.getBlockByIfId(5).toMap().value(u"id"_s), QVariant(3));
    // An unknown id gives an invalid variant, which the other tests use as the sign that a block
    // is gone.
    QVERIFY(!engine.getBlockById(99).isValid());
}

void TestProgramDocument::bothSpellingsOfTasksAndVariablesLoad()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    // TASK and Variable are the spellings the engine does not write itself.
    const QString doc = uR"({"blocks":[
        {"id":0,"type":"FunctionBlock","queue":[1,2],"readFromContext":[],"subname":"Main"},
        {"id":1,"type":"TASK","parentId":0,"action":{"type":"CREATE_TASK","data":{"name":"wait","repetitions":1}}},
        {"id":2,"type":"Variable","parentId":0,"name":"character","value":"b1"}],
        "eventsLoop":[{"events":[0],"id":0,"type":"RUN_main"}],"parallel":{"eventsLoops":[0]}})"_s;
    QCOMPARE(engine.deserialize(parse(doc)), QString());
    // Both blocks come out in the written spelling, Task and VARIABLE, so a document with the
    // other spellings loads but does not return byte for byte.
    const QJsonArray blocks = engine.serialize().value(u"blocks"_s).toArray();
    QCOMPARE(blocks.at(1).toObject().value(u"type"_s).toString(), u"Task"_s);
    QCOMPARE(blocks.at(2).toObject().value(u"type"_s).toString(), u"VARIABLE"_s);
}

void TestProgramDocument::emptyProgramRoundTrips()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    QCOMPARE(engine.deserialize(engine.getEmptyCode()), QString());
    QCOMPARE(engine.serialize(), engine.getEmptyCode());
    // A block without a parent is written with no parentId key at all, rather than with a null or
    // -1.
    QVERIFY(!engine.serialize().value(u"blocks"_s).toArray().at(0).toObject().contains(u"parentId"_s));
    // The empty program holds only block 0, so the first new block gets 1.
    QCOMPARE(engine.createTask(QVariantMap()), 1);
}

void TestProgramDocument::loadingSetsTheCounters()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    // The empty program is rebuilt with its one block as number 30 and its event loop as number 4.
    // QJsonArray and QJsonObject hand out copies, so each changed level has to be put back into
    // the one above.
    QJsonObject doc = engine.getEmptyCode();
    QJsonArray blocks = doc.value(u"blocks"_s).toArray();
    QJsonObject main = blocks.at(0).toObject();
    main.insert(u"id"_s, 30);
    blocks.replace(0, main);
    doc.insert(u"blocks"_s, blocks);
    // The event has to name 30 and the parallel list 4, since a load refuses references to missing
    // blocks or loops.
    doc.insert(u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 4}, {u"events"_s, QJsonArray{30}}, {u"type"_s, u"RUN_main"_s}}});
    doc.insert(u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{4}}});
    QCOMPARE(engine.deserialize(doc), QString());
    // Counters continue after the highest loaded id, not after the number of entries: 30 gives 31
    // and loop 4 gives 5.
    QCOMPARE(engine.createTask(QVariantMap()), 31);
    QCOMPARE(engine.createEventLoop(u"RUN_b1"_s), 5);

    const QJsonObject none = parse(uR"({"blocks":[],"eventsLoop":[],"parallel":{"eventsLoops":[]}})"_s);
    QCOMPARE(engine.deserialize(none), QString());
    // With nothing loaded both counters start at 0, so nothing remains of the 31 and 5 reached
    // before.
    QCOMPARE(engine.createContainer(), 0);
    QCOMPARE(engine.createEventLoop(), 0);
    engine.createTask(QVariantMap());
    engine.stop(); // the block counter starts again, the event loops stay
    QCOMPARE(engine.createTask(QVariantMap()), 0);
    QCOMPARE(engine.getEventLoopCount(), 1);
}

void TestProgramDocument::loadingReplacesEventLoops()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    // Three events with one program each, so that removing an event can be seen in the loops, the
    // parallel list and the blocks.
    const QJsonObject three = parse(uR"({"blocks":[
        {"id":0,"type":"FunctionBlock","queue":[],"readFromContext":[],"subname":"Main"},
        {"id":1,"type":"FunctionBlock","queue":[],"readFromContext":[],"subname":"Main"},
        {"id":2,"type":"FunctionBlock","queue":[],"readFromContext":[],"subname":"Main"}],
        "eventsLoop":[{"events":[0],"id":0,"type":"RUN_main"},{"events":[1],"id":1,"type":"RUN_b1"},
                      {"events":[2],"id":2,"type":"MESSAGE_ENVELOPE_1_main"}],
        "parallel":{"eventsLoops":[0,1,2]}})"_s);
    QCOMPARE(engine.deserialize(three), QString());
    QVERIFY(engine.hasEventType(u"RUN_b1"_s));
    QCOMPARE(engine.deserialize(engine.getEmptyCode()), QString());
    // A second load replaces the loops of the first. Merging them would leave RUN_b1 behind with
    // no program.
    QCOMPARE(engine.getEventLoopCount(), 1);
    QCOMPARE(engine.serialize().value(u"parallel"_s).toObject().value(u"eventsLoops"_s), QJsonValue(QJsonArray{0}));
    QVERIFY(!engine.hasEventType(u"RUN_b1"_s));

    // Deleting the second of three events, then the third, leaves the first.
    QCOMPARE(engine.deserialize(three), QString());
    engine.deleteEvent(1);
    engine.deleteEvent(2);
    QCOMPARE(engine.serialize().value(u"parallel"_s).toObject().value(u"eventsLoops"_s), QJsonValue(QJsonArray{0}));
    // Each deleted event took its program block along, so only block 0 is left. The cast is there
    // because QCOMPARE wants both sides of the same type.
    QCOMPARE(engine.program().blocks().size(), size_t(1));
}

void TestProgramDocument::addingToAQueue_data()
{
    // The loop's queue starts as 7, 8 and block 9 is added; previous is the block selected as the
    // place to insert at.
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QList<int>>("queue");
    QTest::newRow("after the selected block") << 7 << false << QList<int>{7, 9, 8};
    QTest::newRow("before the selected block") << 7 << true << QList<int>{9, 7, 8};
    // Without a usable position the block goes to the end. The same holds for the container itself
    // and for an id that is not in the queue, so none of these counts as a failure.
    QTest::newRow("nothing selected") << -1 << false << QList<int>{7, 8, 9};
    QTest::newRow("the container itself selected") << 5 << false << QList<int>{7, 8, 9};
    QTest::newRow("a block not in the queue") << 42 << false << QList<int>{7, 8, 9};
}

void TestProgramDocument::addingToAQueue()
{
    QFETCH(int, previous);
    QFETCH(bool, before);
    QFETCH(QList<int>, queue);
    ManualScheduler clock;
    QueueEngine engine(clock);
    // Makes blocks 0 to 9, so that 5, 7, 8 and 9 are known ids.
    for (int i = 0; i < 10; ++i)
        engine.createTask(QVariantMap{{u"n"_s, i}});
    // Task 5 is overwritten by a loop under the same id, which gives a filled queue without going
    // through the operation being tested.
    QVariantMap loop{{u"type"_s, u"RepeatLoopBlock"_s}, {u"repeats"_s, 1}, {u"queue"_s, QVariantList{7, 8}}};
    QCOMPARE(engine.updateBlockById(loop, 5), QString());
    QVERIFY(engine.addBlockToLoop(5, 9, previous, before));
    const QVariantList ids = engine.getBlockById(5).toMap().value(u"queue"_s).toList();
    QList<int> actual;
    for (const QVariant &v : ids)
        actual << v.toInt();
    QCOMPARE(actual, queue);
    // Adding must also set the parent of the added block, since queue and parentId describe the
    // same link from both ends.
    QCOMPARE(engine.getBlockById(9).toMap().value(u"parentId"_s), QVariant(5));
}

void TestProgramDocument::buildingOperationsTakeIdsInOrder()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    const QVariantMap condition = engine.createFieldCondition(u"PLANT == FIELD_TOP"_s);
    // The branch is created before its condition, so it gets 0 and the condition 1. The missing
    // else branch is null in the returned map but -1 in the stored block, as the next line shows.
    QCOMPARE(condition, (QVariantMap{{u"ifId"_s, 0}, {u"elseId"_s, QVariant::fromValue(nullptr)}, {u"id"_s, 1}}));
    QCOMPARE(engine.getBlockById(1).toMap().value(u"elseId"_s), QVariant(-1));
    const QVariantMap ifElse = engine.createFieldConditionIfElse(u"PLANT_main > 0"_s);
    // Both branches come first again: 2 for if, 3 for else, then 4 for the condition.
    QCOMPARE(ifElse, (QVariantMap{{u"ifId"_s, 2}, {u"elseId"_s, 3}, {u"id"_s, 4}}));
    QCOMPARE(engine.getEmptyBlock(QVariantMap()).value(u"id"_s), QVariant(5)); // takes an id, not stored
    QVERIFY(!engine.getBlockById(5).isValid());
    QVERIFY(!engine.isAnyEmptyBlock());
    // The container gets 6 because the unstored empty block used up 5.
    QCOMPARE(engine.createFunctionContainer(), 6);
    // A new function call starts out passing the character on to the function it calls.
    QCOMPARE(engine.getBlockById(6).toMap().value(u"readFromContext"_s), QVariant(QVariantList{u"character"_s}));
    QCOMPARE(engine.getBlockById(0).toMap().value(u"type"_s), QVariant(u"LOOP"_s)); // a fresh container
    // The inner call runs first and makes task 7, which lands in branch 2. The next line does the
    // same with task 8 and branch 3.
    QVERIFY(engine.addBlockToConditionIfById(4, engine.createTask(QVariantMap())));
    QVERIFY(engine.addBlockToConditionElseById(4, engine.createTask(QVariantMap())));
    QCOMPARE(engine.getBlockById(2).toMap().value(u"queue"_s), QVariant(QVariantList{7}));
    QCOMPARE(engine.getBlockById(3).toMap().value(u"queue"_s), QVariant(QVariantList{8}));
    // Condition 1 has -1 as its else branch, so the call returns false instead of creating one.
    QVERIFY(!engine.addBlockToConditionElseById(1, 7)); // no else branch
}

void TestProgramDocument::deletingBlocksFunctionsAndEvents()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    QCOMPARE(engine.deserialize(readFixture(u"every_block.json"_s)), QString());
    // A loop goes alone; its task stays in the dictionary.
    engine.deleteBlock(1);
    QVERIFY(!engine.getBlockById(1).isValid());
    QVERIFY(engine.getBlockById(2).isValid());
    // The parent's queue must lose the id too, otherwise it would name a missing block.
    QVERIFY(!engine.getBlockById(0).toMap().value(u"queue"_s).toList().contains(1));
    // An event goes with its program, branches included, but not the functions it calls.
    engine.deleteEvent(0);
    // The list leaves out 1, which is already gone, and 2, which no longer hangs on the program
    // once its loop was deleted alone.
    for (int id : {0, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17})
        QVERIFY2(!engine.getBlockById(id).isValid(), qPrintable(QString::number(id)));
    QVERIFY(engine.getBlockById(10).isValid());
    QVERIFY(!engine.hasEventType(u"RUN_main"_s));
    // A function goes with its body.
    engine.deleteFunction(10);
    for (int id : {10, 11, 12})
        QVERIFY(!engine.getBlockById(id).isValid());
    // An empty block that no queue holds still counts.
    engine.deleteBlock(19);
    // Block 19 was not the only placeholder: 18 keeps the answer true until it goes as well.
    QVERIFY(engine.isAnyEmptyBlock());
    engine.deleteBlock(18);
    QVERIFY(!engine.isAnyEmptyBlock());
}

void TestProgramDocument::malformedDocumentsAreRefused_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("reason");
    // A valid frame for most rows: Main holds block 1, and a single event runs it. Each such row
    // supplies only block 1, so its refusal comes from that block.
    const QString loops = uR"("eventsLoop":[{"events":[0],"id":0,"type":"RUN_main"}],"parallel":{"eventsLoops":[0]})"_s;
    const QString main = uR"({"id":0,"type":"FunctionBlock","queue":[1],"readFromContext":[],"subname":"Main"})"_s;
    const auto with = [&](const QString &second) { return u"{\"blocks\":["_s + main + u","_s + second + u"],"_s + loops + u"}"_s; };

    QTest::newRow("empty object") << u"{}"_s << u"no list of blocks"_s;
    QTest::newRow("blocks not a list") << u"{\"blocks\":{},"_s + loops + u"}"_s << u"no list of blocks"_s;
    QTest::newRow("no parallel list") << uR"({"blocks":[],"eventsLoop":[]})"_s << u"no parallel list"_s;
    QTest::newRow("unknown block type") << with(uR"({"id":1,"type":"Teleport"})"_s) << u"unknown type Teleport"_s;
    // Main's queue names 1, which this block fails to provide, yet the bad id is what gets
    // reported: the records are checked before the links between them.
    QTest::newRow("id as text") << with(uR"({"id":"1","type":"Task","action":{}})"_s) << u"not a block id"_s;
    QTest::newRow("negative id") << with(uR"({"id":-1,"type":"Task","action":{}})"_s) << u"not a block id"_s;
    QTest::newRow("id used twice") << with(uR"({"id":0,"type":"Task","action":{}})"_s) << u"used twice"_s;
    QTest::newRow("queue of texts") << with(uR"({"id":1,"type":"RepeatLoopBlock","repeats":2,"queue":["a"]})"_s)
        << u"not a block id"_s;
    QTest::newRow("count of a wrong type") << with(uR"({"id":1,"type":"RepeatLoopBlock","repeats":[2],"queue":[]})"_s)
        << u"neither a number nor a text"_s;
    QTest::newRow("task without action") << with(uR"({"id":1,"type":"Task"})"_s) << u"no action record"_s;
    QTest::newRow("while without condition") << with(uR"({"id":1,"type":"WhileLoopBlock","queue":[]})"_s) << u"not a text"_s;
    QTest::newRow("queue names a missing block") << with(uR"({"id":1,"type":"ContainerBlock","queue":[5]})"_s)
        << u"which does not exist"_s;
    // The if branch names the condition itself, a block that exists but has the wrong type for a
    // branch.
    QTest::newRow("branch names a condition") << with(uR"({"id":1,"type":"Condition","ifId":1,"elseId":-1,"condition":"1 == 1"})"_s)
        << u"not a container"_s;
    // Block 1 is in Main's queue and also in its own, so it has two holders. That is reported
    // rather than the loop it forms with itself.
    QTest::newRow("block in two queues") << with(uR"({"id":1,"type":"ContainerBlock","queue":[1]})"_s) << u"held by both"_s;
    QTest::newRow("call of a task") << with(uR"({"id":1,"type":"FunctionContainerBlock","queue":[1],"readFromContext":[]})"_s)
        << u"not a function"_s;
    // Each block has exactly one holder, so the check for two holders passes, and only a search
    // for cycles can find the fault.
    QTest::newRow("two loops inside each other") << uR"({"blocks":[
        {"id":1,"type":"WhileLoopBlock","condition":"1 == 1","queue":[2]},{"id":2,"type":"RepeatLoopBlock","repeats":1,"queue":[1]}],
        "eventsLoop":[],"parallel":{"eventsLoops":[]}})"_s << u"inside itself"_s;
    QTest::newRow("event names a missing block") << uR"({"blocks":[],"eventsLoop":[{"events":[3],"id":0}],"parallel":{"eventsLoops":[]}})"_s
        << u"not a program"_s;
    QTest::newRow("parallel names a missing loop") << uR"({"blocks":[],"eventsLoop":[],"parallel":{"eventsLoops":[2]}})"_s
        << u"does not exist"_s;
    // The loop exists and the list names it correctly, so only the repetition is left to refuse.
    QTest::newRow("parallel names a loop twice") << uR"({"blocks":[],"eventsLoop":[{"events":[],"id":0}],"parallel":{"eventsLoops":[0,0]}})"_s
        << u"twice"_s;
    // Builds a chain of containers, 0 holding 1, 1 holding 2 and so on up to an empty 150. Ids are
    // unique, links resolve and there is no cycle, so the depth alone is at fault.
    QString deep = uR"({"blocks":[)"_s;
    for (int i = 0; i < 150; ++i)
        deep += u"{\"id\":%1,\"type\":\"ContainerBlock\",\"queue\":[%2]},"_s.arg(i).arg(i + 1);
    deep += uR"({"id":150,"type":"ContainerBlock","queue":[]}],"eventsLoop":[],"parallel":{"eventsLoops":[]}})"_s;
    QTest::newRow("blocks nested 150 deep") << deep << u"deeper than 100"_s;
}

void TestProgramDocument::malformedDocumentsAreRefused()
{
    QFETCH(QString, document);
    QFETCH(QString, reason);
    ManualScheduler clock;
    QueueEngine engine(clock);
    const QJsonObject level = readFixture(u"every_block.json"_s);
    // A good program is loaded first, so that the checks below can tell whether a refused document
    // disturbed it.
    QCOMPARE(engine.deserialize(level), QString());
    const QByteArray before = compact(engine.serialize());
    const QVariantList shownBlocks = engine.deserializedBlocks();

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(document.toUtf8(), &parseError);
    // Each row must be valid JSON, so that the refusal comes from the engine's checks and not from
    // a typing error in the row.
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    const QString error = engine.deserialize(doc.object());
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The reason is both returned and kept, and the two must agree.
    QCOMPARE(engine.lastError(), error);
    QCOMPARE(compact(engine.serialize()), before);
    // The lists shown to callers are held to the same rule as the program: a refusal may not
    // replace them with the new document's.
    QCOMPARE(engine.deserializedBlocks(), shownBlocks);
    // The held program goes up to block 21. A document refused late, such as the chain up to 150,
    // must not have moved the counter.
    QCOMPARE(engine.createTask(QVariantMap()), 22); // the counter of the held program goes on
}

void TestProgramDocument::documentsComeAsTextOrObject()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    const QJsonObject empty = engine.getEmptyCode();
    // The same program is accepted as JSON text and as a map, and both ways must lead to the same
    // engine state.
    QCOMPARE(engine.deserialize(QVariant(QString::fromUtf8(compact(empty)))), QString());
    QCOMPARE(engine.deserialize(QVariant(empty.toVariantMap())), QString());
    QCOMPARE(engine.serialize(), empty);
    // Text that does not parse and a value of another type are refused with different reasons, and
    // the program loaded before stays.
    QVERIFY(engine.deserialize(QVariant(u"{not json"_s)).contains(u"not a JSON object"_s));
    QVERIFY(engine.deserialize(QVariant(3)).contains(u"not an object"_s));
    QCOMPARE(engine.serialize(), empty);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProgramDocument)
#include "test_programdocument.moc"
