// The outcome rules' verdicts on their own: a board with its heroes, no game and no dialogs.
#include "../characters/gamefixture.h"

#include "engine/outcome.h"
#include "game/outcomerules.h"

#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// Two table-driven tests. The first turns outcome texts into an Outcome and back. The second sets
// up a board, walks the heroes with the row's steps, hands one engine record to the rules and
// checks the verdict together with the heroes' death flags, since judging can change a hero as
// well as return a result.
class TestOutcomeRules : public QObject
{
    Q_OBJECT

private slots:
    void outcomeText_data();
    void outcomeText();
    void verdicts_data();
    void verdicts();
};

void TestOutcomeRules::outcomeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // The part after the colon, or empty when the text has none.
    QTest::addColumn<QString>("cause");

    using K = Outcome::Kind;
    QTest::newRow("a win") << "win" << int(K::Win) << "";
    QTest::newRow("water") << "wrong-code:WATER" << int(K::WrongCode) << "WATER";
    // The cause is the whole rest after the colon, so the space survives.
    QTest::newRow("a cause with a space") << "unfinished:CODE END" << int(K::Unfinished) << "CODE END";
    QTest::newRow("too long a program") << "too-long-code" << int(K::TooLongCode) << "";
    QTest::newRow("a ghost loss") << "lose-ghost" << int(K::LoseGhost) << "";
    QTest::newRow("a coin loss") << "lose-collect" << int(K::LoseCollect) << "";
    // The empty text stands for no outcome in both directions.
    QTest::newRow("no outcome yet") << "" << int(K::None) << "";
}

void TestOutcomeRules::outcomeText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, cause);

    const Outcome outcome = Outcome::fromString(text);
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.cause, cause);
    // The way back must give the same text, so each row has to use the exact spelling that
    // toString writes.
    QCOMPARE(outcome.toString(), text);
    // Matching takes whole words and respects case: a longer word that starts with win, or WIN in
    // capitals, reads as no outcome.
    QVERIFY(Outcome::fromString(u"winner"_s).isNone());
    QVERIFY(Outcome::fromString(u"WIN"_s).isNone());
}

void TestOutcomeRules::verdicts_data()
{
    QTest::addColumn<QStringList>("rows");
    // Moves made on the board before the record is judged.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("ticking");
    QTest::addColumn<QString>("outcome");
    // "hero/description" of the verdict, or "" where they do not matter.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("dead");

    // Data and robot are left out of the map when not given, so the rules meet records that lack
    // the key, not ones with an empty value.
    const auto rec = [](const QString &type, const QVariant &data = {}, const QString &robot = {}) {
        QVariantMap r{{u"type"_s, type}};
        if (data.isValid())
            r.insert(u"data"_s, data);
        if (!robot.isEmpty())
            r.insert(u"robot"_s, robot);
        return r;
    };
    // An accident names its hero inside data, while a wrong action or an invalid move names it in
    // robot at the top level of the record.
    const QVariantMap water = rec(u"IN_TRAP"_s, QVariantMap{{u"trap"_s, u"WATER"_s}, {u"robot"_s, u"main"_s}});
    const QVariantMap b1Water = rec(u"IN_TRAP"_s, QVariantMap{{u"trap"_s, u"WATER"_s}, {u"robot"_s, u"b1"_s}});
    // Carries no details: the verdict has to come from where the heroes stand and what is left on
    // the board.
    const QVariantMap codeEnded = rec(u"CODE_ENDED"_s);
    const QStringList one{u"M.E"_s};
    const QStringList two{u"M.E"_s, u"B.."_s};
    const QStringList none;

    QTest::newRow("Plunio in the water") << one << none << water << true << true << "wrong-code:WATER" << "main/WATER" << none;
    // This board has no water at all, so b1's death can only come from judging the record.
    QTest::newRow("b1 in the water: b1 dies, the run goes on")
        << two << none << b1Water << true << true << "" << "" << QStringList{u"b1"_s};
    // The same record as in the row above with both flags off: no outcome, and b1 stays alive.
    QTest::newRow("an accident after the outcome changes nothing")
        << two << none << b1Water << false << false << "" << "" << none;
    QTest::newRow("a bomb") << one << none << rec(u"EXPLOSION"_s, QVariantMap{{u"robot"_s, u"main"_s}}) << true << true
                            << "wrong-code:EXPLOSION" << "main/EXPLOSION" << none;
    QTest::newRow("an empty battery") << one << none << rec(u"NO_ENERGY"_s, QVariantMap{{u"robot"_s, u"main"_s}}) << true
                                      << true << "wrong-code:NO_ENERGY" << "main/NO_ENERGY" << none;
    // The cause is not the record's type, and the kind is unfinished where the other accidents
    // give wrong-code.
    QTest::newRow("the dark") << one << none << rec(u"IN_DARKNESS"_s) << true << true << "unfinished:DARKENSS" << "" << none;
    // The text goes to the description while the cause stays the record's type. No robot is given,
    // so the verdict names main.
    QTest::newRow("a forced error shows its text") << one << none << rec(u"FORCED_ERROR"_s, u"stop here"_s) << true
                                                   << true << "wrong-code:FORCED_ERROR" << "main/stop here" << none;
    QTest::newRow("health runs out") << one << none << rec(u"NO_HP"_s, u"BRAK PUNKTÓW ZDROWIA"_s) << true << true
                                     << "wrong-code:NO_HP" << "main/BRAK PUNKTÓW ZDROWIA" << none;
    QTest::newRow("a wrong action by b1") << two << none << rec(u"WRONG_ACTION"_s, {}, u"b1"_s) << true << true
                                          << "wrong-code:WRONG_ACTION" << "b1/WRONG_ACTION" << none;
    QTest::newRow("off the board") << one << none << rec(u"UNVALID_MOVE"_s, {}, u"main"_s) << true << true
                                   << "wrong-code:UNVALID_MOVE" << "main/UNVALID_MOVE" << none;
    QTest::newRow("one step too many") << one << none << rec(u"TOO_LONG_CODE"_s) << true << true << "too-long-code" << ""
                                       << none;
    QTest::newRow("a win rule's win") << two << none << rec(u"WIN"_s, QVariantMap{{u"winner"_s, u"b1"_s}}) << true << true
                                      << "win" << "" << none;
    QTest::newRow("a draw while the run ticks") << two << none << rec(u"DRAW"_s) << true << true << "draw" << "" << none;
    // Differs from the row above only in ticking: a draw that arrives once the run has stopped is
    // dropped.
    QTest::newRow("a draw after the run stopped") << two << none << rec(u"DRAW"_s) << true << false << "" << "" << none;
    QTest::newRow("no coins at the finish") << one << none << rec(u"LOSE_NO_MONEY"_s) << true << true << "lose-collect"
                                            << "" << none;
    // The percentage does not show up in the outcome text.
    QTest::newRow("a ghost loss") << one << none << rec(u"LOSE_GHOST"_s, QVariantMap{{u"percent"_s, 33.3}}) << true
                                  << true << "lose-ghost" << "" << none;
    QTest::newRow("a plain move") << one << none << rec(u"MOVED"_s) << true << true << "" << "" << none;
    // The same mistake ends a run only through a WRONG_ACTION record.
    QTest::newRow("a failed collect is nothing special alone") << one << none << rec(u"WRONG_COLLECT"_s, {}, u"main"_s)
                                                               << true << true << "" << "" << none;
    // One step from the first cell of M.E reaches the middle; the next row takes two and stands on
    // the finish.
    QTest::newRow("the program ends short of the finish")
        << one << QStringList{u"move-right"_s} << codeEnded << true << true << "unfinished:CODE END" << "" << none;
    QTest::newRow("the program ends on the finish")
        << one << QStringList{u"move-right"_s, u"move-right"_s} << codeEnded << true << true << "win" << "main/" << none;
    // The coin lies one cell beyond the finish, so two steps reach the finish without touching it.
    QTest::newRow("the program ends on the finish with a coin left")
        << QStringList{u"M.Ec"_s} << QStringList{u"move-right"_s, u"move-right"_s} << codeEnded << true << true
        << "unfinished:NOT COLLECT COIN" << "main/" << none;
}

void TestOutcomeRules::verdicts()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, steps);
    QFETCH(QVariantMap, record);
    QFETCH(bool, active);
    QFETCH(bool, ticking);
    QFETCH(QString, outcome);
    QFETCH(QString, named);
    QFETCH(QStringList, dead);

    fixture::Game g(rows);
    // The steps run before the rules exist, so nothing they cause is judged; only the resulting
    // board counts.
    for (const QString &step : steps)
        g.run(step);
    // The second argument is null in every row, so the CODE_ENDED rows show the verdict reached
    // from the panel alone.
    OutcomeRules rules(g.panel, nullptr);
    const Verdict verdict = rules.judge(record, active, ticking);
    QCOMPARE(verdict.outcome.toString(), outcome);
    // Joined with a slash, so "main/" asks for hero main and an empty description.
    if (!named.isEmpty())
        QCOMPARE(verdict.hero + u'/' + verdict.description, named);
    QStringList died;
    for (const Hero *h : g.panel.getRobots()) {
        if (h->death())
            died << h->id();
    }
    // Compared in every row, which also catches an unwanted death: Plunio in the water loses the
    // run, yet main is not marked dead.
    QCOMPARE(died, dead);
}

QTEST_GUILESS_MAIN(TestOutcomeRules)
#include "test_outcomerules.moc"
