// How one program is stepped: what a step is, what takes none, what each block records, and
// how runaway or broken programs end with a clear failure.
#include "enginefixture.h"

#include <QtTest/QTest>

using namespace plunio;
using namespace plunio::test;
using namespace Qt::StringLiterals;

// Runs small programs written in a short text notation through the step engine and checks what
// every step did. EngineRun builds the text into blocks, numbered from 0 in the order they are
// made, so the tests can name blocks by plain numbers. The table tests let play() run a program to
// its end and compare one text per step. The others call prepareEventLoops() first and then tick()
// by hand, reading the records between steps, or start a step with runEventsLoops() and move the
// clock themselves to look inside it.
class TestStepping : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with stepsOfPrograms by its _data suffix and runs that test once per
    // row.
    void stepsOfPrograms_data();
    void stepsOfPrograms();
    void recordsOfAMoveLoop();
    void recordsOfAFunctionCall();
    void eachCallMakesItsOwnCopyAndDropsIt();
    void conditionIsEvaluatedOncePerEntry();
    void variablesTakeNoStepAndRunInOrder();
    void failuresEndTheStepClearly_data();
    void failuresEndTheStepClearly();
    void brokenQueueEntryFails();
    void stopDuringAStepAbandonsIt();
};

// A tick reads "hero:action" for a step that acted and "-" for a step that passed without an
// action.
void TestStepping::stepsOfPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QVariantMap>("globals");
    QTest::addColumn<QStringList>("ticks");
    const QVariantMap none;
    // Splits at each single space, so "- main:jump" means two steps: one idle, then a jump. A
    // doubled space would add an empty tick that no step matches.
    const auto ticks = [](const char *t) { return QString::fromLatin1(t).split(u' '); };

    QTest::newRow("walk right three times") << u"move*3"_s << none << ticks("main:move main:move main:move");
    QTest::newRow("repeat zero times, then jump") << u"repeat 0 { move } jump"_s << none << ticks("- main:jump");
    // An unknown name counts as zero passes, unlike a variable that holds a text such as 'abc',
    // which fails the step (see the failure rows).
    QTest::newRow("repeat a count that names nothing") << u"repeat zz { move } jump"_s << none << ticks("- main:jump");
    QTest::newRow("repeat a count kept in a variable") << u"set n '2' repeat n { move }"_s << none << ticks("main:move main:move");
    QTest::newRow("repeat a count read from a global") << u"repeat hp_main { move }"_s
        << QVariantMap{{u"hp_main"_s, 2}} << ticks("main:move main:move");
    // Each outer pass takes two moves and a jump, so two passes make six steps.
    QTest::newRow("loops inside loops") << u"repeat 2 { move*2 jump }"_s << none
        << ticks("main:move main:move main:jump main:move main:move main:jump");
    QTest::newRow("false if without else costs one step") << u"if '1 == 2' { move } jump"_s << none << ticks("- main:jump");
    QTest::newRow("true if runs its branch") << u"if '1 == 1' { move jump }"_s << none << ticks("main:move main:jump");
    QTest::newRow("if-else takes the else branch") << u"if '1 == 2' { move } else { jump }"_s << none << ticks("main:jump");
    QTest::newRow("empty branch costs one step") << u"if '1 == 1' { } jump"_s << none << ticks("- main:jump");
    // x becomes 1 before the jump, yet the jump still runs: 'x < 1' is not tested again until the
    // pass is over.
    QTest::newRow("while tests only between passes") << u"set x '0' while 'x < 1' { move set x '1' jump }"_s << none
        << ticks("main:move main:jump");
    // The moves happen with x at 0, 1 and 2. The fourth step sets x to 3, finds 'x < 3' false and
    // ends without an action.
    QTest::newRow("while counts up with a variable") << u"set x '0' while 'x < 3' { move set x 'x + 1' }"_s << none
        << ticks("main:move main:move main:move -"); // the last variable ends the loop in a step of its own
    // The condition stays true, so only the empty body can end this loop.
    QTest::newRow("while without blocks ends whatever its condition") << u"while '1 == 1' { } jump"_s << none
        << ticks("- main:jump");
    QTest::newRow("while false at entry") << u"while 'PLANT > 0' { move } jump"_s << none << ticks("- main:jump");
    QTest::newRow("hero block sends the next tasks to b1") << u"move hero b1 move"_s << none << ticks("main:move b1:move");
    QTest::newRow("a function acts for the hero of its caller") << u"def F1 { move } hero b1 call F1"_s << none
        << ticks("b1:move");
    QTest::newRow("a function moves its parameter") << u"def F1(a) { move*a } call F1(a=2)"_s << none
        << ticks("main:move main:move");
    // The argument names a variable of the caller; k is 3, so the parameter must arrive as three
    // moves, not as the text "k".
    QTest::newRow("a parameter given by a variable arrives") << u"def F1(a) { move*a } set k '3' call F1(a=k)"_s << none
        << ticks("main:move main:move main:move");
    QTest::newRow("calling the same function twice") << u"def F1 { move } call F1 call F1"_s << none
        << ticks("main:move main:move");
    QTest::newRow("a function calling another") << u"def F2 { jump } def F1 { move call F2 } call F1"_s << none
        << ticks("main:move main:jump");
    QTest::newRow("calling an empty function costs one step") << u"def F1 { } call F1 jump"_s << none << ticks("- main:jump");
    QTest::newRow("a function in a loop") << u"def F1 { move } repeat 2 { call F1 }"_s << none
        << ticks("main:move main:move");
    // main holds 1 and b1 holds 0. Testing PLANT_main as written would say yes; without the suffix
    // the caller b1 is tested, 0 > 0 is false, and the else branch runs.
    QTest::newRow("if-else in a function tests the caller's hero's items") // the copy drops the _main suffix
        << u"def F1 { if 'PLANT_main > 0' { yes } else { no } } hero b1 call F1"_s
        << QVariantMap{{u"PLANT_main"_s, 1}, {u"PLANT_b1"_s, 0}} << ticks("b1:no");
    // The same items as above, but without an else the condition still asks about main: 1 > 0
    // holds, so b1 says yes.
    QTest::newRow("plain if in a function keeps its hero suffix")
        << u"def F1 { if 'PLANT_main > 0' { yes } } hero b1 call F1"_s
        << QVariantMap{{u"PLANT_main"_s, 1}, {u"PLANT_b1"_s, 0}} << ticks("b1:yes");
    // A bare item name is read for the acting hero, so v takes the 2 of PLANT_b1.
    QTest::newRow("item held by the hero of a hero block") << u"hero b1 set v 'PLANT' if 'v == 2' { yes }"_s
        << QVariantMap{{u"PLANT_b1"_s, 2}} << ticks("b1:yes");
    QTest::newRow("empty program ends in one step") << QString() << none << ticks("-");
}

void TestStepping::stepsOfPrograms()
{
    QFETCH(QString, program);
    QFETCH(QVariantMap, globals);
    QFETCH(QStringList, ticks);
    // Built in the editor, and saved and loaded again: both must run alike.
    for (const bool saved : {false, true}) {
        // A fresh engine for each pass, so the loaded program can't lean on variables or blocks
        // left by the built one.
        EngineRun run;
        // An empty text stands for a main event that holds no blocks.
        run.build(program.isEmpty() ? u"event RUN_main { }"_s : program, saved);
        for (auto it = globals.cbegin(); it != globals.cend(); ++it)
            run.engine.setGlobalVariable(it.key(), it.value());
        QCOMPARE(run.play(), ticks);
    }
}

// Every step records the path down to its task again, loop 1 and then task 2. The function and the
// event close within the step of the last move, while CODE_ENDED needs one more tick.
void TestStepping::recordsOfAMoveLoop()
{
    EngineRun run;
    run.build(u"move*2"_s); // main 0, loop 1, task 2
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:move"_s);
    QCOMPARE(run.records, (QStringList{u"ACCID 1"_s, u"ACCID 2"_s, u"MOVED main:move"_s}));
    // Records pile up over the steps, so they are cleared to compare one step at a time.
    run.records.clear();
    QCOMPARE(run.tick(), u"main:move"_s);
    QCOMPARE(run.records, (QStringList{u"ACCID 1"_s, u"ACCID 2"_s, u"MOVED main:move"_s, u"END_FUNC 0"_s,
                                       u"END_EVENT 0"_s}));
    run.records.clear();
    QCOMPARE(run.tick(), u"ended"_s);
    QCOMPARE(run.records, QStringList{u"CODE_ENDED"_s});
}

void TestStepping::recordsOfAFunctionCall()
{
    EngineRun run;
    // F1 0, its loop 1 and task 2; main 3; call 4.
    const ProgramBuilder b = run.build(u"def F1(a) { move*a } call F1(a=2)"_s);
    // The ids expected below hold only if F1 was built first.
    QCOMPARE(b.function(u"F1"_s), 0);
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:move"_s);
    // The copy of F1 is 5, its loop 6 (shown as F1's loop 1) and its task 7.
    const QStringList inside{u"ACCID 4"_s, u"START_FUNC F1"_s, u"ACCID 5"_s, u"ACCID 1"_s, u"ACCID 7"_s,
                             u"MOVED main:move"_s};
    QCOMPARE(run.records, inside);
    run.records.clear();
    QCOMPARE(run.tick(), u"main:move"_s);
    // Blocks close from the inside out: the copy, the call, then main. The 0 of END_EVENT is the
    // event loop's number, not block 0, which is F1.
    const QStringList end{u"END_FUNC 5"_s, u"END_FUNC 4"_s, u"END_FUNC 3"_s, u"END_EVENT 0"_s};
    QCOMPARE(run.records, inside + end);
}

void TestStepping::eachCallMakesItsOwnCopyAndDropsIt()
{
    EngineRun run;
    run.build(u"def F1 { move } call F1 call F1"_s); // F1 0, task 1, main 2, calls 3 and 4
    run.engine.prepareEventLoops();
    // Taken after the event loops are prepared, so the comparison at the end sees only what the
    // steps changed.
    const QJsonObject before = run.engine.serialize();
    run.engine.runEventsLoops();
    // Carries the step far enough to make the copy but not to finish the move; once the step is
    // over the copy's id is gone.
    run.clock.runDeferred();
    const int firstCopy = run.engine.getBlockById(3).toMap().value(u"copyOfFunction"_s).toInt();
    // Ids 0 to 4 belong to the program, so a copy has to get a higher one.
    QVERIFY(firstCopy > 4);
    run.clock.runUntilIdle();
    // The id is reset to null rather than 0, because 0 is a real block, here F1 itself.
    QCOMPARE(run.engine.getBlockById(3).toMap().value(u"copyOfFunction"_s), QVariant::fromValue(nullptr));
    const Promise p = run.engine.runEventsLoops();
    run.clock.runDeferred(); // the second call is under way
    const QVariantMap second = run.engine.getBlockById(4).toMap();
    // The second copy gets a new id; that of the dropped copy is not used again.
    QVERIFY(second.value(u"copyOfFunction"_s).toInt() > firstCopy);
    QCOMPARE(second.value(u"orginalFunctionId"_s), QVariant(0));
    // Saving mid-call names the function, never the working copy.
    QCOMPARE(run.engine.serialize().value(u"blocks"_s).toArray().at(4).toObject().value(u"queue"_s),
             QJsonValue(QJsonArray{0}));
    run.clock.runUntilIdle();
    QVERIFY(p.isFulfilled());
    QCOMPARE(run.tick(), u"ended"_s);
    QCOMPARE(run.engine.serialize(), before);
    QVERIFY(!run.engine.isAnyCopyOfFunction(firstCopy));
    // F1's own id still answers true after the run, so this call does not tell whether a working
    // copy is alive.
    QVERIFY(run.engine.isAnyCopyOfFunction(0));
}

// 20 > 5 picks the branch on entry. Testing again with 0 before the second step would lose the
// jump.
void TestStepping::conditionIsEvaluatedOncePerEntry()
{
    EngineRun run;
    run.build(u"if 'hp_main > 5' { move jump }"_s);
    run.engine.setGlobalVariable(u"hp_main"_s, 20);
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:move"_s);
    run.engine.setGlobalVariable(u"hp_main"_s, 0); // the branch in progress keeps its choice
    QCOMPARE(run.tick(), u"main:jump"_s);
    QCOMPARE(run.tick(), u"ended"_s);
}

void TestStepping::variablesTakeNoStepAndRunInOrder()
{
    EngineRun run;
    run.build(u"set a '1' set b 'a + 1' set c 'b * 3' move"_s);
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:move"_s);
    // The context handed over with the move shows the variables as they stood after all three were
    // set, within a single tick.
    const QVariantMap context = run.heroes.calls().value(0).context;
    QCOMPARE(context.value(u"a"_s), QVariant(u"1"_s)); // a literal value stays a text
    // The text "1" counts as a number in a sum: 1 + 1 is 2, and c is then 2 * 3.
    QCOMPARE(context.value(u"b"_s), QVariant(2));
    QCOMPARE(context.value(u"c"_s), QVariant(6));
}

// The reason is a part of the failure message; actionsBefore counts the steps that acted before
// the failing one.
void TestStepping::failuresEndTheStepClearly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("actionsBefore");

    QTest::newRow("condition with the operator =") << u"if 'x = 1' { move }"_s << u"unknown operator"_s << 0;
    QTest::newRow("while with an unknown operator") << u"while 'x <> 1' { move }"_s << u"unknown operator"_s << 0;
    QTest::newRow("condition of one word") << u"if 'x' { move }"_s << u"not of the form"_s << 0;
    QTest::newRow("task for a hero not on the board") << u"move hero b2 move"_s << u"no hero b2"_s << 1;
    QTest::newRow("function that calls itself") << u"def F1 { call F1 } call F1"_s << u"levels deep"_s << 0;
    // Each level moves once before it calls deeper, so there are as many moves as levels allowed.
    QTest::newRow("function that calls itself after a move") << u"def F1 { move call F1 } call F1"_s
        << u"levels deep"_s << Interpreter::kMaxCallDepth;
    // The empty reason marks this row for the test, which closes the circle between F1 and F2 by
    // hand.
    QTest::newRow("two functions calling each other") << u"def F2 { } def F1 { call F2 } "
        "call F1"_s << QString() << 0; // placeholder replaced below
    // Variables take no step, so this loop would spin for ever inside one step.
    QTest::newRow("while whose body only sets variables") << u"while '1 == 1' { set x '1' }"_s
        << u"without taking a step"_s << 0;
    // Here each pass does cost a step, for the false if, so a separate limit on steps without
    // action has to end it.
    QTest::newRow("while whose body never acts") << u"while '1 == 1' { if '1 == 2' { move } }"_s
        << u"without any action"_s << 0;
    QTest::newRow("division by zero") << u"set x '5 / 0' move"_s << u"divides by zero"_s << 0;
    QTest::newRow("unknown value operator") << u"set x '5 % 2' move"_s << u"unknown operator"_s << 0;
    QTest::newRow("count that is not a number") << u"set n 'abc' repeat n { move }"_s << u"not a number"_s << 0;
    QTest::newRow("empty block reached") << u"move empty"_s << u"empty block"_s << 1;
}

void TestStepping::failuresEndTheStepClearly()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    QFETCH(int, actionsBefore);
    EngineRun run;
    run.heroes.setHeroes({u"main"_s, u"b1"_s});
    QString failure;
    QObject::connect(&run.engine, &QueueEngine::stepFailed, [&](const QString &m) { failure = m; });
    if (reason.isEmpty()) {
        // Mutual recursion needs F2 to call F1, which exists only after F1 is made.
        const ProgramBuilder b = run.build(program);
        // The new call block is pointed at F1 and then put into F2's body, so F1 calls F2 and F2
        // calls F1.
        const int call = run.engine.createFunctionContainer();
        run.engine.addBlockToLoop(call, b.function(u"F1"_s));
        run.engine.addBlockToLoop(b.function(u"F2"_s), call);
        reason = u"levels deep"_s;
    } else {
        run.build(program);
    }
    const QStringList ticks = run.play();
    QVERIFY2(!ticks.isEmpty() && ticks.last().startsWith(u"failed: "_s), qPrintable(ticks.join(u" | ")));
    QVERIFY2(ticks.last().contains(reason), qPrintable(ticks.last()));
    // Drops the eight characters of "failed: ", leaving the bare message that the signal and
    // lastError() must both carry.
    QCOMPARE(failure, ticks.last().mid(8));
    QCOMPARE(run.engine.lastError(), failure);
    // Leaves out the last entry, the failure itself, and idle steps. The list is known not to be
    // empty from the check above.
    QCOMPARE(int(std::count_if(ticks.cbegin(), ticks.cend() - 1, [](const QString &t) { return t != u"-"; })),
             actionsBefore);
    // The failed loop stops: the next tick finds nothing to run.
    QCOMPARE(run.tick(), u"ended"_s);
}

void TestStepping::brokenQueueEntryFails()
{
    EngineRun run;
    run.build(u"repeat 2 { move }"_s); // main 0, loop 1, task 2
    // This map is a copy; the change reaches the engine only through updateBlockById, which
    // answers an empty text on success.
    QVariantMap loop = run.engine.getBlockById(1).toMap();
    loop.insert(u"queue"_s, QVariantList{2, 99});
    QCOMPARE(run.engine.updateBlockById(loop, 1), QString());
    // The valid entry 2 still runs first; the bad id fails only when the loop reaches it, and the
    // message names the block that holds it.
    QCOMPARE(run.play(), (QStringList{u"main:move"_s, u"failed: block 1 holds the id 99, which names no block"_s}));
}

void TestStepping::stopDuringAStepAbandonsIt()
{
    EngineRun run;
    run.build(u"move move"_s);
    run.engine.prepareEventLoops();
    const Promise p = run.engine.runEventsLoops();
    run.clock.runDeferred();
    run.engine.stop(); // a level load while the hero still walks
    // Lets whatever the interrupted step left on the clock run out, to show that it does no harm
    // to the emptied engine.
    run.clock.runUntilIdle();
    // The promise of an abandoned step must still settle, or code waiting for the step would wait
    // for ever.
    QVERIFY(p.isFulfilled());
    QCOMPARE(run.engine.program().blocks().size(), size_t(0));
    QVERIFY(!run.records.contains(u"END_EVENT 0"_s));
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestStepping)
#include "test_stepping.moc"
