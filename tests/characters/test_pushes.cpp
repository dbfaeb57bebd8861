// Pushing boxes while the step timer runs: the outcome of a program must not depend on the
// speed, so the step after a push finds the box where it lands, at the normal and the fast
// speed alike.
#include "../game/levelfixture.h"

#include "board/boardmodel.h"
#include "board/grid.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "editor/editorcontroller.h"
#include "game/steprunner.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

class TestPushes : public QObject
{
    Q_OBJECT
private slots:
    void aPushedBoxIsWhereItLandsForTheNextStep_data();
    void aPushedBoxIsWhereItLandsForTheNextStep();
};

void TestPushes::aPushedBoxIsWhereItLandsForTheNextStep_data()
{
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("hero");
    QTest::addColumn<int>("box");

    // The hero starts facing down: a first step right turns it towards the box.
    for (int stepMs : {400, 200}) {
        const QString speed = stepMs == 400 ? u"normal speed: "_s : u"fast speed: "_s;
        QTest::newRow(qPrintable(speed + u"two pushes in a row"_s))
            << stepMs << QStringList{u"M.P.."_s, u"....E"_s}
            << QStringList{u"move-right"_s, u"push"_s, u"push"_s, u"move-down"_s, u"move-right"_s} << u"win"_s << 9 << 4;
        QTest::newRow(qPrintable(speed + u"push, then walk into the cell the box went to"_s))
            << stepMs << QStringList{u"M.P.E"_s} << QStringList{u"move-right"_s, u"push"_s, u"move-right"_s}
            << u"wrong-code:WRONG_ACTION"_s << 2 << 3;
        QTest::newRow(qPrintable(speed + u"push, then walk round behind the box"_s))
            << stepMs << QStringList{u"M.P.E"_s, u"....."_s}
            << QStringList{u"move-right"_s, u"push"_s, u"move-down"_s, u"move-right"_s, u"move-right"_s, u"move-up"_s}
            << u"win"_s << 4 << 3;
    }
}

void TestPushes::aPushedBoxIsWhereItLandsForTheNextStep()
{
    QFETCH(int, stepMs);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, program);
    QFETCH(QString, outcome);
    QFETCH(int, hero);
    QFETCH(int, box);

    fixture::Play play(rows, program);
    plunio::GameWorld &w = play.world;
    w.editor->setRobotSpeed(stepMs);
    QCOMPARE(w.runner->interval(), stepMs);
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), outcome);
    QCOMPARE(w.panel->getCharacter(u"main"_s)->cell(), hero);
    QCOMPARE(w.board->at(box).type(), u"PUSH"_s);
}

QTEST_GUILESS_MAIN(TestPushes)
#include "test_pushes.moc"
