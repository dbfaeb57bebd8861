// The reconnect screen in the game's own window: a client that lost its host sees the five
// tries count up, presses Try again for a new series and Cancel to give up, which ends in the
// server-error notice. Pictures at 1920x1080 and 1280x800.
#include "gamewindow.h"

#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "network/networkassembly.h"
#include "network/reconnectstate.h"

#include <QtNetwork/QTcpServer>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A port on the loopback address where nobody listens: every try is refused.
quint16 deadPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 1;
    return probe.serverPort();
}

} // namespace

class TestReconnectScreen : public QObject
{
    Q_OBJECT
private slots:
    void triesThenTryAgainThenCancel();

private:
    // Runs the clock through `ms` of tries.
    static void tries(GameWindow &game, int ms)
    {
        for (int t = 0; t < ms; t += 250)
            game.advance(250);
    }
};

void TestReconnectScreen::triesThenTryAgainThenCancel()
{
    // A client whose host is gone.
    GameWindow game({.role = WebSocketController::Client, .port = deadPort()});
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080)); // a client lays out at 768 high and scales
    ReconnectState &state = *game.root().network().reconnect;
    // The client's handler starts the screen when the connection drops.
    state.autoRecconectTry();
    QVERIFY(game.item(u"viewAutoRecconect"_s));
    QQuickItem *header = game.item(u"reconnectHeader"_s);
    QVERIFY(header);
    QCOMPARE(header->property("text").toString(), u"Odnawianie połączenia... 1/5"_s);
    QVERIFY(!game.item(u"reconnectTryAgain"_s)->isEnabled());

    tries(game, 5000);
    QTRY_COMPARE(header->property("text").toString(), u"Odnawianie połączenia... 5/5"_s);
    QTRY_VERIFY(game.item(u"reconnectTryAgain"_s)->isEnabled());
    QVERIFY(game.item(u"reconnectCancel"_s)->isEnabled());
    QVERIFY(!game.shot(u"screen-reconnect"_s).isEmpty());
    game.resize(QSize(1280, 800));
    QVERIFY(!game.shot(u"screen-reconnect-1280x800"_s).isEmpty());

    game.press(u"reconnectTryAgain"_s);
    game.clock().runDeferred();
    QCOMPARE(header->property("text").toString(), u"Odnawianie połączenia... 1/5"_s);
    QVERIFY(!game.item(u"reconnectTryAgain"_s)->isEnabled());

    tries(game, 5000);
    QTRY_VERIFY(game.item(u"reconnectCancel"_s)->isEnabled());
    game.press(u"reconnectCancel"_s);
    game.clock().runDeferred();
    QTRY_VERIFY(!game.shows(u"viewAutoRecconect"_s));
    QVERIFY(!game.root().webSocketController().active());
    QVERIFY(game.root().gameDialogs().runDialog(u"viewServerError"_s)->visible());

    // The notice dims the main menu beneath it, which draws nothing that would show through;
    // the notice's button leaves the menu drawn.
    QCOMPARE(game.visible(), QStringList{u"welcome"_s});
    const QStringList welcomeMenu{u"welcomeTitle1"_s, u"btnStart"_s, u"btnLearn"_s, u"btnEnd"_s};
    for (const QString &name : welcomeMenu)
        QVERIFY2(!game.shows(name), qPrintable(name + u" shows through the notice"_s));
    QVERIFY(game.press(u"btnBack"_s, u"viewServerError"_s));
    QTRY_VERIFY(!game.shows(u"viewServerError"_s));
    for (const QString &name : welcomeMenu)
        QCOMPARE(test::whyNotSeen(game.window(), game.item(name)), QString());
}

QTEST_MAIN(TestReconnectScreen)

#include "test_reconnectscreen.moc"
