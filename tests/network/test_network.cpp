// The two-player mode without a role: the message builders spell every message as the peers
// read it, a controller with no role sends nothing, and the two hero slots.
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void messageBuilders_data();
    void messageBuilders();
    void noRoleSendsNothing();
};

void TestNetwork::messageBuilders_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariantMap>("expected");
    const auto hero = [](const QString &type) { return QVariantMap{{u"type"_s, type}, {u"hero"_s, u"b1"_s}}; };
    const auto bare = [](const QString &type) { return QVariantMap{{u"type"_s, type}}; };
    QTest::newRow("switch to the gameplay screen") << messages::switchToGameplayScreen() << bare(u"SWITCH_TO_GAMEPLAY"_s);
    QTest::newRow("trap") << messages::trap(u"b1"_s) << hero(u"TRAP"_s);
    QTest::newRow("explosion keeps its type") << messages::explosion(u"EXPLOSION_SELF"_s, u"b1"_s) << hero(u"EXPLOSION_SELF"_s);
    QTest::newRow("no energy") << messages::noEnergy(u"b1"_s) << hero(u"NO_ENERGY"_s);
    QTest::newRow("nothing to collect") << messages::collectError(u"b1"_s) << hero(u"NO_ITEM_TO_COLLECT"_s);
    QTest::newRow("no field to move to") << messages::moveError(u"b1"_s) << hero(u"NO_FIELD_TO_MOVE"_s);
    QTest::newRow("nothing to press") << messages::clickError(u"b1"_s) << hero(u"NO_ITEM_TO_CLICK"_s);
    QTest::newRow("nothing to use on") << messages::useError(u"b1"_s) << hero(u"NO_OBSTACLE_TO_REMOVE"_s);
    QTest::newRow("error") << messages::error(u"b1"_s) << hero(u"ERROR"_s);
    QTest::newRow("unfinished") << messages::unfinishedLevel(u"b1"_s) << hero(u"UNFINISHED"_s);
    QTest::newRow("win names the winner") << messages::win(u"main"_s) << QVariantMap{{u"type"_s, u"WIN"_s}, {u"winner"_s, u"main"_s}};
    QTest::newRow("ghost win carries the percent") << messages::winGhost(80) << QVariantMap{{u"type"_s, u"WIN_GHOST"_s}, {u"percent"_s, 80}};
    QTest::newRow("draw") << messages::draw() << bare(u"DRAW"_s);
    QTest::newRow("lose") << messages::lose() << bare(u"LOSE"_s);
    QTest::newRow("lose, not all collected") << messages::loseCollect() << bare(u"LOSE_COLLECT"_s);
    QTest::newRow("ghost lose carries the percent") << messages::loseGhost(40) << QVariantMap{{u"type"_s, u"LOSE_GHOST"_s}, {u"percent"_s, 40}};
    QTest::newRow("close the end dialog") << messages::closeEndPopup() << bare(u"CLOSE_END_POPUP"_s);
    QTest::newRow("exit to the menu") << messages::exitToMenu() << bare(u"EXIT_TO_MENU"_s);
    QTest::newRow("the host closed the game") << messages::mainAppClosed() << bare(u"MAIN_APP_CLOSED"_s);
    QTest::newRow("a level starts")
        << messages::start(4, u"loops"_s)
        << QVariantMap{{u"type"_s, u"start"_s},
                       {u"data"_s, QVariantMap{{u"levelIndex"_s, 4}, {u"categoryName"_s, u"loops"_s}}}};
    const QVariantMap program{{u"events"_s, QVariantList{1, 2}}};
    QTest::newRow("a player's program")
        << messages::code(program, u"b1"_s, 1)
        << QVariantMap{{u"type"_s, u"code"_s}, {u"clientId"_s, 1}, {u"character"_s, u"b1"_s}, {u"data"_s, program}};
}

void TestNetwork::messageBuilders()
{
    QFETCH(QString, message);
    QFETCH(QVariantMap, expected);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc.object().toVariantMap(), expected);
}

void TestNetwork::noRoleSendsNothing()
{
    ManualScheduler clock;
    WebSocketController controller(clock);
    QCOMPARE(controller.type(), int(WebSocketController::Unknown));
    QVERIFY(!controller.isServer());
    QVERIFY(!controller.isClient());
    QVERIFY(!controller.multiMode());
    QVERIFY(!controller.active());
    QVERIFY(!controller.sendMessageToAllClients(messages::draw()));
    QVERIFY(!controller.sendMessageToServer(messages::draw()));
    QVERIFY(!controller.sendMessageToClient(messages::draw(), 0));
    QSignalSpy multi(&controller, &WebSocketController::multiModeChanged);
    controller.setServerEditMode(true);
    QVERIFY(controller.multiMode());
    QCOMPARE(multi.count(), 1);
}

QTEST_GUILESS_MAIN(TestNetwork)

#include "test_network.moc"
