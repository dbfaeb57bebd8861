// The two-player screens' rules without a window, on the manual clock: a host announcing itself,
// a client listening, the host's connection-info screen, the lobby's pages, the keypad of the
// manual connection, the hero choice and a client's way back into its level.
#include "fakepeer.h"
#include "networkfakes.h"

#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "dialogs/gamedialogs.h"
#include "editor/blockscontroller.h"
#include "editor/modebar.h"
#include "engine/scheduler.h"
#include "network/broadcaster.h"
#include "network/connectioninfo.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/manualconnection.h"
#include "network/twoplayerscreens.h"
#include "network/udpdiscovery.h"
#include "network/websocketcontroller.h"
#include "screens/progress.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"

#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;
using namespace plunio::test;

// Drives the two-player classes directly, with fakes for the peer, the sender and the receiver,
// and checks their state, signals and counted calls after steps on a manual clock. Discovery feeds
// the lobby: an address heard by the broadcaster becomes a connection request, and the peer's
// player, socket and slot changes then steer the lobby, the connection-info screen and the hero
// cards. Time passes for the timed rules just where a test advances the clock, so a limit is
// checked one millisecond before it and at it. The UDP test is different, as it sends real
// datagrams and waits on the event loop. The last tests join the screen switcher to these screens
// and follow a client back into its level and a player's Start into the lobby.
class TestTwoPlayerRules : public QObject
{
    Q_OBJECT
private slots:
    void noRoleMeansNoDiscovery();
    void aSecondAnnouncementDoesNotExtendTheFirst();
    void aListeningClientHandsOnEveryAddressItHears();
    // Qt Test calls a slot ending in _data to fill the table for the test of the same name, and
    // then runs that test once per row. It is not run as a test itself, so the two names must stay
    // in step.
    void aHeardDatagramMustBeAnAddress_data();
    void aHeardDatagramMustBeAnAddress();
    void stoppingTheListeningBeforeItsEndGivesNoTimeOut();
    void announcementsOverUdp_data();
    void announcementsOverUdp();

    void connectionInfoHidesWhenBothPlayersAreBack();
    void connectionInfoWithNobodyBackMakesFiveAnnouncements();
    void connectionInfoCancel();
    void connectionInfoTellsOfAGivenSeatUntilOk();

    void hostLobbyPagesAndBack_data();
    void hostLobbyPagesAndBack();
    void hostLobbyNext();
    void clientLobbyNext();
    void clientLobbyTitleAfterAccess_data();
    void clientLobbyTitleAfterAccess();
    void clientAutoConnect();
    void clientAccessDenied();

    void keypad_data();
    void keypad();
    void manualOkAndClose();
    void manualConnectionShowsTheHostsAddress();
    void manualConnectionClosesWhenTheClientConnects();

    void clientPickAcceptedAndSeenByTheOtherClient();
    void clientPickRefused();
    void confirmedPickIsForgottenByTheNextChoice();
    void clientShowAfterTheOtherPlayerPicked();
    void clientBackAfterALostConnection_data();
    void clientBackAfterALostConnection();
    void otherPlayerPickingAgainFreesItsCard();
    void hostNextNeedsBothPicks();
    void hostTestServerModeFillsTheSlots();

    void reconnectionRejoinsTheLevel();
    void hostLobbyFirstPage_data();
    void hostLobbyFirstPage();
};

// --- discovery ---

void TestTwoPlayerRules::noRoleMeansNoDiscovery()
{
    // With neither a sender nor a receiver handed over, both calls must leave the broadcaster
    // idle. The 20 seconds are four times the five-second span that a running announcement or
    // listening takes, so a timer started by mistake would show up as a time-out.
    ManualScheduler clock;
    Broadcaster broadcaster(clock);
    QSignalSpy timeOuts(&broadcaster, &Broadcaster::timeOut);
    broadcaster.send(u"10.0.0.2"_s);
    broadcaster.receiveActive();
    clock.advance(20000);
    QVERIFY(!broadcaster.broadcastReady());
    QVERIFY(!broadcaster.active());
    QCOMPARE(timeOuts.count(), 0);
}

// An announcement starts with one refresh of the sender, sends every 200 ms and ends with one
// time-out after 5000 ms. A second send call during that span is ignored, so the end stays where
// the first call put it.
void TestTwoPlayerRules::aSecondAnnouncementDoesNotExtendTheFirst()
{
    ManualScheduler clock;
    FakeSender sender;
    Broadcaster broadcaster(clock);
    broadcaster.useSender(&sender);
    QSignalSpy timeOuts(&broadcaster, &Broadcaster::timeOut);
    broadcaster.send(u"10.0.0.2"_s);
    QCOMPARE(sender.refreshes, 1);
    // The first datagram waits a full interval: nothing has been sent at 199 ms and one has at 200
    // ms.
    clock.advance(199);
    QCOMPARE(sender.sends, 0);
    clock.advance(1);
    QCOMPARE(sender.sends, 1);
    // This brings the clock to 2000 ms, in the middle of the announcement. If the second call
    // restarted the span, the time-out would come at 7000 ms; the checks at 4999 and 5000 ms pin
    // it to the first call.
    clock.advance(1800);
    broadcaster.send(u"10.0.0.2"_s);
    QCOMPARE(sender.refreshes, 1);
    clock.advance(2999);
    QCOMPARE(timeOuts.count(), 0);
    clock.advance(1);
    QCOMPARE(timeOuts.count(), 1);
    // Every 200 ms from 200 to 4800.
    QCOMPARE(sender.sends, 24);
    // Another whole span passes without a datagram or a time-out, so the announcement does not
    // repeat by itself.
    clock.advance(5000);
    QCOMPARE(sender.sends, 24);
    QCOMPARE(timeOuts.count(), 1);
}

// Listening lasts 5000 ms from receiveActive, and what is heard does not shorten or extend it. The
// same address heard twice is handed on twice, so whoever takes the signal must cope with repeats.
void TestTwoPlayerRules::aListeningClientHandsOnEveryAddressItHears()
{
    ManualScheduler clock;
    FakeReceiver receiver;
    Broadcaster broadcaster(clock);
    broadcaster.useReceiver(&receiver);
    QSignalSpy heard(&broadcaster, &Broadcaster::receiveMsg);
    QSignalSpy timeOuts(&broadcaster, &Broadcaster::timeOut);
    receiver.hear(u"192.168.1.20"_s);
    QCOMPARE(heard.count(), 0);  // deaf before listening
    broadcaster.receiveActive();
    receiver.hear(u"192.168.1.20"_s);
    clock.advance(1000);
    receiver.hear(u"192.168.1.20"_s);
    QCOMPARE(heard.count(), 2);
    QVERIFY(broadcaster.active());
    // 1000 ms have passed already, so this reaches the end at 5000 ms. The address heard after it
    // is dropped, just like the one before the listening began.
    clock.advance(4000);
    QCOMPARE(timeOuts.count(), 1);
    QVERIFY(!broadcaster.active());
    receiver.hear(u"192.168.1.20"_s);
    QCOMPARE(heard.count(), 2);
}

void TestTwoPlayerRules::aHeardDatagramMustBeAnAddress_data()
{
    QTest::addColumn<QString>("text");
    // Where the datagram came from ("" for the address it names).
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("handedOn");
    // A last part of 255 is accepted here, because the four numbers alone do not show whether an
    // address is a broadcast one; that depends on the network's mask.
    QTest::newRow("a host announcing its own address") << u"10.0.0.255"_s << QString() << true;
    QTest::newRow("an empty datagram") << QString() << u"10.0.0.7"_s << false;
    QTest::newRow("a name") << u"host.local"_s << u"10.0.0.7"_s << false;
    QTest::newRow("three parts") << u"10.0.0"_s << u"10.0.0.7"_s << false;
    QTest::newRow("a part above 255") << u"10.0.0.256"_s << u"10.0.0.7"_s << false;
    // In this row and the next two the sender matches the address at the start of the text. The
    // sender check alone could therefore pass them, and they are refused for what follows the
    // address.
    QTest::newRow("an address with a path") << u"10.0.0.1/../x"_s << u"10.0.0.1"_s << false;
    QTest::newRow("an address with a port") << u"10.0.0.1:80"_s << u"10.0.0.1"_s << false;
    QTest::newRow("an address and more") << u"10.0.0.1 10.0.0.2"_s << u"10.0.0.1"_s << false;
    QTest::newRow("another machine's address") << u"10.0.0.7"_s << u"10.0.0.9"_s << false;
    // The rows from here on name the sender as the address itself, so a mismatch cannot be the
    // cause of the refusal. These addresses are well formed but cannot be taken as a host to
    // connect to.
    QTest::newRow("no machine: 0.0.0.0") << u"0.0.0.0"_s << QString() << false;
    QTest::newRow("every machine: 255.255.255.255") << u"255.255.255.255"_s << QString() << false;
    QTest::newRow("this machine's loopback address") << u"127.0.0.1"_s << QString() << false;
    QTest::newRow("a multicast group") << u"224.0.0.1"_s << QString() << false;
}

void TestTwoPlayerRules::aHeardDatagramMustBeAnAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, sender);
    QFETCH(bool, handedOn);
    ManualScheduler clock;
    FakeReceiver receiver;
    Broadcaster broadcaster(clock);
    broadcaster.useReceiver(&receiver);
    QSignalSpy heard(&broadcaster, &Broadcaster::receiveMsg);
    broadcaster.receiveActive();
    // The expected warning must be registered before the datagram is heard. Qt Test fails the row
    // if the message never comes, so a refused datagram has to be reported as well as dropped.
    if (!handedOn)
        QTest::ignoreMessage(QtWarningMsg, "Discovery: ignored a datagram that does not name the address it came from");
    receiver.hear(text, sender);
    QCOMPARE(heard.count(), handedOn ? 1 : 0);
}

// The word own stands in for this machine's address, which is looked up when the row runs and
// differs from machine to machine.
void TestTwoPlayerRules::announcementsOverUdp_data()
{
    QTest::addColumn<QString>("text");
    // The datagram leaves from this machine's network address, or from its loopback address.
    QTest::addColumn<bool>("fromLoopback");
    QTest::addColumn<bool>("handedOn");
    QTest::newRow("a host announcing the address it sends from") << u"own"_s << false << true;
    QTest::newRow("127.0.0.1 from 127.0.0.1") << u"127.0.0.1"_s << true << false;
    QTest::newRow("0.0.0.0") << u"0.0.0.0"_s << false << false;
    QTest::newRow("255.255.255.255") << u"255.255.255.255"_s << false << false;
    QTest::newRow("an address that is not the sender's") << u"10.9.8.7"_s << false << false;
}

// Sends a real datagram from a chosen local address to the receiver, so the sender's address comes
// from the socket and not from a fake. The manual clock stands still meanwhile, so the five-second
// listening cannot run out however long delivery takes.
void TestTwoPlayerRules::announcementsOverUdp()
{
    QFETCH(QString, text);
    QFETCH(bool, fromLoopback);
    QFETCH(bool, handedOn);
    // The first listed address serves as both source and target. Without one, the rows that need a
    // non-loopback sender could not be run, so the test is skipped and not failed.
    const QString own = NetworkInterfaceAddresses().ipv4List().value(0);
    if (own.isEmpty())
        QSKIP("needs a network address besides loopback, to send announcements from");
    ManualScheduler clock;
    // Port 0 lets the system choose a free port, so the test does not collide with another
    // listener. The sender below reads the chosen number back through port().
    UdpBroadcastReceiver receiver(0);
    QVERIFY(receiver.listening());
    Broadcaster broadcaster(clock);
    broadcaster.useReceiver(&receiver);
    QSignalSpy heard(&broadcaster, &Broadcaster::receiveMsg);
    broadcaster.receiveActive();
    const QString announced = text == u"own" ? own : text;
    // For a refused row this also proves that the datagram arrived: without the warning the row
    // fails, so a lost datagram cannot pass for a refused one.
    if (!handedOn)
        QTest::ignoreMessage(QtWarningMsg, "Discovery: ignored a datagram that does not name the address it came from");
    QUdpSocket sender;
    const QHostAddress from = fromLoopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(own);
    QVERIFY(sender.bind(from, 0));
    // The datagram goes straight to the address it is sent from, not to a broadcast address, so it
    // stays on this machine. The returned byte count is checked because a failed send gives -1.
    QCOMPARE(sender.writeDatagram(announced.toUtf8(), from, receiver.port()), qint64(announced.toUtf8().size()));
    if (handedOn) {
        // Delivery runs through the event loop, so the count is polled until the signal arrives.
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.first().first().toString(), own);
    } else {
        // Nothing signals a refusal, so the event loop gets a fixed 200 ms in which a wrongly
        // accepted address could still come through.
        QTest::qWait(200);
        QCOMPARE(heard.count(), 0);
    }
}

// Stopping at 3000 ms cancels the pending end of the listening. The clock then runs to 13000 ms,
// well past the 5000 ms mark where the time-out would have come.
void TestTwoPlayerRules::stoppingTheListeningBeforeItsEndGivesNoTimeOut()
{
    ManualScheduler clock;
    FakeReceiver receiver;
    Broadcaster broadcaster(clock);
    broadcaster.useReceiver(&receiver);
    QSignalSpy timeOuts(&broadcaster, &Broadcaster::timeOut);
    broadcaster.receiveActive();
    clock.advance(3000);
    broadcaster.receiveStop();
    clock.advance(10000);
    QCOMPARE(timeOuts.count(), 0);
    QVERIFY(!broadcaster.active());
}

// --- the host's connection-info screen ---

namespace {
// The order of the members matters: the connection-info object takes references to the clock, the
// broadcaster and the peer, so it comes after them and is destroyed before them. The sender
// likewise outlives the broadcaster that is given its pointer. The shown flag follows the screen's
// visibility callback.
struct InfoFixture {
    ManualScheduler clock;
    FakePeer peer;
    FakeSender sender;
    Broadcaster broadcaster{clock};
    bool shown = false;
    ConnectionInfo info{clock, broadcaster, peer, [] { return u"192.168.0.7"_s; }, [this](bool on) { shown = on; }};
    InfoFixture()
    {
        peer.server = true;
        broadcaster.useSender(&sender);
    }
};
} // namespace

// The screen looks at the players on its five-second beat and not at the moment they return. Both
// are back at 7000 ms, yet it stays up until 10000 ms, then hides without a second announcement
// and sets its counter back to 0.
void TestTwoPlayerRules::connectionInfoHidesWhenBothPlayersAreBack()
{
    InfoFixture f;
    f.peer.setPlayers(true, false);
    f.info.open();
    QVERIFY(f.shown);
    // The text counts the try being waited for, so it reads 1/5 before anything has been
    // announced.
    QCOMPARE(f.info.tryText(), u"1/5"_s);
    f.clock.advance(7000);
    QCOMPARE(f.sender.refreshes, 1);
    f.peer.setPlayers(true, true);
    f.clock.advance(2999);
    QVERIFY(f.shown);
    f.clock.advance(1);
    QVERIFY(!f.shown);
    QCOMPARE(f.info.tryCounter(), 0);
    f.clock.advance(60000);
    QCOMPARE(f.sender.refreshes, 1);
}

// A series makes its announcements at 5, 10, 15, 20 and 25 seconds. A running announcement ignores
// a new call, so the growing refresh count also shows that one has ended by the time the next is
// due.
void TestTwoPlayerRules::connectionInfoWithNobodyBackMakesFiveAnnouncements()
{
    InfoFixture f;
    f.info.open();
    QVERIFY(!f.info.buttonsEnabled());
    // One millisecond before the end four announcements are out, but the text already shows the
    // fifth try. The last beat makes the fifth announcement, keeps the text at 5/5 and enables the
    // buttons.
    f.clock.advance(24999);
    QCOMPARE(f.sender.refreshes, 4);
    QCOMPARE(f.info.tryText(), u"5/5"_s);
    QVERIFY(!f.info.buttonsEnabled());
    f.clock.advance(1);
    QCOMPARE(f.sender.refreshes, 5);
    QCOMPARE(f.info.tryText(), u"5/5"_s);
    QVERIFY(f.info.buttonsEnabled());
    f.clock.advance(60000);
    QCOMPARE(f.sender.refreshes, 5);
    QVERIFY(f.shown);

    // A new series starts its count at 1 and waits a full five seconds before announcing, which
    // brings the total to 6 and the text to 2/5.
    f.info.tryAgain();
    QCOMPARE(f.info.tryText(), u"1/5"_s);
    QVERIFY(!f.info.buttonsEnabled());
    f.clock.advance(5000);
    QCOMPARE(f.sender.refreshes, 6);
    QCOMPARE(f.info.tryText(), u"2/5"_s);
}

// Seats are numbered from 0, with -1 for no notice. While a notice stands, neither the clock nor
// Try again starts an announcement, and acknowledging is the way out that this test takes.
void TestTwoPlayerRules::connectionInfoTellsOfAGivenSeatUntilOk()
{
    InfoFixture f;
    f.info.open();
    f.clock.advance(5000);
    QCOMPARE(f.sender.refreshes, 1);
    // With no seat given away there is nothing to acknowledge, so this call must not close the
    // screen.
    f.info.acknowledge();
    QVERIFY(f.shown);

    // The notice stops the announcing and keeps the screen until the host presses OK.
    f.info.seatGivenToNewDevice(1);
    QVERIFY(f.shown);
    QCOMPARE(f.info.seatGivenTo(), 1);
    QVERIFY(!f.info.buttonsEnabled());
    f.info.tryAgain();
    f.clock.advance(60000);
    QCOMPARE(f.sender.refreshes, 1);
    QVERIFY(f.shown);
    f.info.acknowledge();
    QVERIFY(!f.shown);
    QCOMPARE(f.info.seatGivenTo(), -1);

    // Opened again, it announces as before.
    f.info.open();
    QCOMPARE(f.info.seatGivenTo(), -1);
    f.clock.advance(5000);
    QCOMPARE(f.sender.refreshes, 2);
}

// Cancel is pressed once the fifth try at 25 seconds has enabled the buttons. It hides the screen,
// reports the failure once and clears the counter, and no further announcement follows.
void TestTwoPlayerRules::connectionInfoCancel()
{
    InfoFixture f;
    QSignalSpy fails(&f.info, &ConnectionInfo::fail);
    f.info.open();
    f.clock.advance(25000);
    f.info.cancel();
    QVERIFY(!f.shown);
    QCOMPARE(fails.count(), 1);
    QCOMPARE(f.info.tryCounter(), 0);
    f.clock.advance(60000);
    QCOMPARE(f.sender.refreshes, 5);
}

// --- the lobby ---

namespace {
// Sets up either side of the lobby. The role flags on the peer and the part given to the
// broadcaster must agree: a host gets a sender and can announce, a client gets a receiver and can
// listen.
struct LobbyFixture {
    ManualScheduler clock;
    FakePeer peer;
    FakeSender sender;
    FakeReceiver receiver;
    AppState appState;
    Broadcaster broadcaster{clock};
    LobbyState lobby{peer, broadcaster, appState, [] { return u"192.168.0.7"_s; }};
    explicit LobbyFixture(bool host)
    {
        peer.server = host;
        peer.client = !host;
        if (host)
            broadcaster.useSender(&sender);
        else
            broadcaster.useReceiver(&receiver);
    }
    // Setting the record takes a whole map, so the current one is copied and changed in one field.
    // Passing a map with just this flag would lose the others.
    void setAppFlag(const QString &name, bool on)
    {
        QVariantMap record = appState.record().toMap();
        record.insert(name, on);
        appState.setRecord(record);
    }
};
} // namespace

void TestTwoPlayerRules::hostLobbyPagesAndBack_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("afterBack");
    QTest::newRow("Next without the tick: Back returns to the download page") << false << u"DOWNLOAD_APP"_s;
    QTest::newRow("Next with the tick: Back goes to the main menu") << true << u"menu"_s;
}

// Next on the download page turns to the host's page without confirming anything. Its tick clears
// showAppDownload, and the page that Back leads to follows from the same tick.
void TestTwoPlayerRules::hostLobbyPagesAndBack()
{
    QFETCH(bool, tick);
    QFETCH(QString, afterBack);
    LobbyFixture f(true);
    f.setAppFlag(u"showAppDownload"_s, true);
    QSignalSpy menu(&f.lobby, &LobbyState::goBack);
    QSignalSpy confirms(&f.lobby, &LobbyState::userConfirms);
    f.lobby.showMainPanel(u"DOWNLOAD_APP"_s);
    QVERIFY(f.lobby.downloadShown());
    QVERIFY(f.lobby.nextEnabled());
    f.lobby.nextClicked(tick);
    QCOMPARE(confirms.count(), 0);
    QCOMPARE(f.lobby.state(), u"SERVER"_s);
    QCOMPARE(f.appState.field(u"showAppDownload"_s).toBool(), !tick);
    f.lobby.backClicked();
    // Back either leaves the lobby with a signal or changes its page. Both outcomes are folded
    // into one string, so a row can expect the word menu or the name of a page.
    QCOMPARE(menu.isEmpty() ? f.lobby.state() : u"menu"_s, afterBack);
}

// Next opens once both players are connected at the same time, and on this page it then stays open
// if one drops. One player alone is not enough.
void TestTwoPlayerRules::hostLobbyNext()
{
    LobbyFixture f(true);
    f.lobby.showMainPanel(u"SERVER"_s);
    QSignalSpy confirms(&f.lobby, &LobbyState::userConfirms);
    QVERIFY(!f.lobby.nextEnabled());
    QVERIFY(f.lobby.connectionButtonsEnabled());
    f.peer.setPlayers(true, false);
    QVERIFY(!f.lobby.nextEnabled());
    // The handler checks the condition itself, so a click that arrives while Next is disabled
    // confirms nothing.
    f.lobby.nextClicked();
    QCOMPARE(confirms.count(), 0);
    f.peer.setPlayers(true, true);
    QVERIFY(f.lobby.nextEnabled());
    QVERIFY(f.lobby.infoVisible());
    QVERIFY(!f.lobby.connectionButtonsEnabled());
    // A player who drops leaves Next enabled on this page.
    f.peer.setPlayers(true, false);
    QVERIFY(!f.lobby.player2Connected());
    QVERIFY(f.lobby.nextEnabled());
    // The activation goes to the clients before the host's hero choice opens.
    connect(&f.lobby, &LobbyState::userConfirms, &f.lobby, [&] { QCOMPARE(f.peer.heroChooseActiveSent, 1); });
    f.lobby.nextClicked();
    QCOMPARE(confirms.count(), 1);
    QCOMPARE(confirms.first().first().toString(), u"SERVER"_s);

    // Test server mode enables Next with no player connected at all.
    LobbyFixture test(true);
    test.lobby.setTestServerMode(true);
    test.lobby.showMainPanel(u"SERVER"_s);
    QVERIFY(test.lobby.nextEnabled());
}

// A client needs two things for Next: a live connection and the host's activation. Each is taken
// away in turn while the other holds, and Next must go off both times.
void TestTwoPlayerRules::clientLobbyNext()
{
    LobbyFixture f(false);
    f.lobby.showMainPanel(u"CLIENT"_s);
    f.peer.setSocket(true, true);
    QVERIFY(!f.lobby.nextEnabled());
    // The host's activation holds whether or not the lobby showed when it came, until the
    // game ends.
    f.lobby.setChooseCharacterActive();
    QVERIFY(f.lobby.nextEnabled());
    f.lobby.setChooseCharacterActiveToFalse();
    QVERIFY(!f.lobby.nextEnabled());
    f.lobby.setChooseCharacterActive();
    // The activation is still set here, so the lost connection alone disables Next. It also gives
    // the connection buttons back, so that the player can connect again.
    f.peer.setSocket(false, true);
    QVERIFY(!f.lobby.nextEnabled());
    QVERIFY(f.lobby.connectionButtonsEnabled());
    QVERIFY(!f.lobby.connectedStatus());
}

void TestTwoPlayerRules::clientLobbyTitleAfterAccess_data()
{
    QTest::addColumn<int>("clientId");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("client 0 is player I") << 0 << u" I"_s;
    QTest::newRow("client 1 is player II") << 1 << u" II"_s;
    QTest::newRow("a client without a slot reads player II") << -1 << u" II"_s;
}

void TestTwoPlayerRules::clientLobbyTitleAfterAccess()
{
    QFETCH(int, clientId);
    QFETCH(QString, suffix);
    LobbyFixture f(false);
    f.lobby.showMainPanel(u"CLIENT"_s);
    f.peer.id = clientId;
    f.peer.setSocket(true, true);
    emit f.peer.accessAllowed();
    QCOMPARE(f.lobby.titleSuffix(), suffix);
    f.lobby.reset();
    QCOMPARE(f.lobby.titleSuffix(), QString());
}

// The press at 2000 ms is ignored, so the listening still ends at 5000 ms and the failure notice
// appears then. If it had restarted, the client would be listening until 7000 ms.
void TestTwoPlayerRules::clientAutoConnect()
{
    LobbyFixture f(false);
    f.lobby.showMainPanel(u"CLIENT"_s);
    QVERIFY(!f.lobby.infoVisible());
    f.lobby.autoConnectClicked();
    QVERIFY(f.lobby.connecting());
    QVERIFY(f.broadcaster.active());
    f.clock.advance(2000);
    // A second press while connecting does not restart the listening.
    f.lobby.autoConnectClicked();
    f.clock.advance(3000);
    QVERIFY(!f.lobby.connecting());
    QVERIFY(f.lobby.infoVisible());
    QCOMPARE(f.lobby.infoKey(), u"app.views.viewMainPanel.clientVersion.failAutoConnectInfo"_s);
    QCOMPARE(f.lobby.infoColor(), u"#FF4949"_s);
    // Pressed again: the notice goes and the client listens for another five seconds.
    f.lobby.autoConnectClicked();
    QVERIFY(!f.lobby.infoVisible());
    // The lobby does not filter repeats either: two heard announcements give two connection
    // requests to the peer.
    f.receiver.hear(u"192.168.0.7"_s);
    f.receiver.hear(u"192.168.0.7"_s);
    QCOMPARE(f.peer.connects, (QStringList{u"192.168.0.7"_s, u"192.168.0.7"_s}));
}

// A refusal ends the search at once, without waiting for the five seconds to pass. It shows its
// own notice, in another colour than a failed search, and leaves the title without a player number
// and the connection buttons usable.
void TestTwoPlayerRules::clientAccessDenied()
{
    LobbyFixture f(false);
    f.lobby.showMainPanel(u"CLIENT"_s);
    f.lobby.autoConnectClicked();
    f.peer.setSocket(true, false);
    emit f.peer.accessDenied();
    QVERIFY(!f.broadcaster.active());
    QVERIFY(!f.lobby.connecting());
    QVERIFY(f.lobby.infoVisible());
    QCOMPARE(f.lobby.infoKey(), u"app.views.viewMainPanel.clientVersion.failAuthToEffect"_s);
    QCOMPARE(f.lobby.infoColor(), u"#39DC53"_s);
    QCOMPARE(f.lobby.titleSuffix(), QString());
    QVERIFY(f.lobby.connectionButtonsEnabled());
}

// --- manual connection ---

void TestTwoPlayerRules::keypad_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("accSection");
    const QString e = u"---"_s;
    // A box is full at three digits, and the next box then becomes the receiving one. Two digits,
    // as in the row for 10, leave the entry where it is.
    QTest::newRow("1 2 3 fills box 1 and moves on")
        << QStringList{u"1"_s, u"2"_s, u"3"_s} << QStringList{u"123"_s, e, e, e} << 2;
    QTest::newRow("0 on an empty box is ignored") << QStringList{u"0"_s} << QStringList{e, e, e, e} << 1;
    QTest::newRow("1 0 gives 10") << QStringList{u"1"_s, u"0"_s} << QStringList{u"10"_s, e, e, e} << 1;
    QTest::newRow("1 0 0 gives 100 and moves on")
        << QStringList{u"1"_s, u"0"_s, u"0"_s} << QStringList{u"100"_s, e, e, e} << 2;
    // After 123 the entry has moved to box 2, and the tap brings it back to box 1. A full box
    // cannot take a fourth digit, so the next one replaces its content. A 0 cannot begin a number,
    // so in the following row 123 stays.
    QTest::newRow("a tapped full box starts again with 7")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"tap1"_s, u"7"_s} << QStringList{u"7"_s, e, e, e} << 1;
    QTest::newRow("a tapped full box ignores 0")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"tap1"_s, u"0"_s} << QStringList{u"123"_s, e, e, e} << 1;
    // The presses 2, 5 and 5 fill the last box with 255, and there is no box after it to move to.
    // The third 5 therefore starts the same box again and leaves 5 in it.
    QTest::newRow("box 4 full stays the receiving box")
        << QStringList{u"tap4"_s, u"2"_s, u"5"_s, u"5"_s, u"5"_s} << QStringList{e, e, e, u"5"_s} << 4;
    // Box 3 is receiving once 111 and 222 are in. Clear removes its 3 and keeps it receiving, so
    // the 4 lands there and the first two boxes are untouched.
    QTest::newRow("clear empties only the receiving box")
        << QStringList{u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"2"_s, u"3"_s, u"clear"_s, u"4"_s}
        << QStringList{u"111"_s, u"222"_s, u"4"_s, e} << 3;
    QTest::newRow("a part of 0 alone cannot be typed")
        << QStringList{u"tap3"_s, u"0"_s} << QStringList{e, e, e, e} << 3;
}

void TestTwoPlayerRules::keypad()
{
    QFETCH(QStringList, presses);
    QFETCH(QStringList, boxes);
    QFETCH(int, accSection);
    FakePeer peer;
    peer.client = true;
    ManualConnection manual(peer, {}, {});
    manual.show(u"CLIENT"_s);
    // A press is a digit, the word clear, or tap followed by a box number: tap4 gives 4 from its
    // fourth character on.
    for (const QString &press : presses) {
        if (press.startsWith(u"tap"))
            manual.boxTapped(press.mid(3).toInt());
        else if (press == u"clear")
            manual.clearPressed();
        else
            manual.digitPressed(press);
    }
    QCOMPARE(manual.boxes(), boxes);
    QCOMPARE(manual.accSection(), accSection);
}

// OK passes on an address only when none of the four boxes is empty. Closing reports the state the
// panel was shown in, and the typed numbers survive until it is shown again.
void TestTwoPlayerRules::manualOkAndClose()
{
    FakePeer peer;
    peer.client = true;
    ManualConnection manual(peer, {}, {});
    QSignalSpy connects(&manual, &ManualConnection::userClickConnect);
    QSignalSpy closes(&manual, &ManualConnection::btnCloseClicked);
    manual.show(u"CLIENT"_s);
    // 123, 45, ---, 6: nothing happens.
    for (const QString &key : {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s})
        manual.digitPressed(key);
    manual.boxTapped(4);
    manual.digitPressed(u"6"_s);
    manual.okPressed();
    QCOMPARE(connects.count(), 0);
    // The boxes are tapped one by one because some still hold digits from the first attempt.
    // Clearing first keeps the 45 and the 6 from being left in front of the new digits.
    for (int box = 1; box <= 4; ++box) {
        manual.boxTapped(box);
        manual.clearPressed();
        for (int i = 0; i < 3; ++i)
            manual.digitPressed(u"9"_s);
    }
    manual.okPressed();
    QCOMPARE(connects.count(), 1);
    QCOMPARE(connects.first().first().toString(), u"999.999.999.999"_s);
    manual.closePressed();
    QCOMPARE(closes.first().first().toString(), u"CLIENT"_s);
    // Reopened, it shows what was typed.
    manual.show(u"CLIENT"_s);
    QCOMPARE(manual.address(), u"999.999.999.999"_s);
}

// On the host the boxes display its own address and take no input. The address is read on the
// first showing and kept, so the callback has run once after two showings.
void TestTwoPlayerRules::manualConnectionShowsTheHostsAddress()
{
    FakePeer peer;
    peer.server = true;
    int reads = 0;
    ManualConnection manual(peer, {}, [&] { ++reads; return u"192.168.10.4"_s; });
    manual.show(u"SERVER"_s);
    QCOMPARE(manual.boxes(), (QStringList{u"192"_s, u"168"_s, u"10"_s, u"4"_s}));
    QVERIFY(!manual.ipInteractive());
    manual.digitPressed(u"5"_s);
    QCOMPARE(manual.boxes().at(0), u"192"_s);
    manual.show(u"SERVER"_s);
    QCOMPARE(reads, 1);

    // An empty address leaves all four boxes on their dashes, as if nothing had been typed.
    ManualConnection none(peer, {}, [] { return QString(); });
    none.show(u"SERVER"_s);
    QCOMPARE(none.boxes(), QStringList(4, u"---"_s));
}

// The connection hides the panel and is reported together with the panel's state. The report does
// not depend on the panel being visible, so a connection made elsewhere is passed on too.
void TestTwoPlayerRules::manualConnectionClosesWhenTheClientConnects()
{
    FakePeer peer;
    peer.client = true;
    bool shown = false;
    ManualConnection manual(peer, [&](bool on) { shown = on; }, {});
    QSignalSpy success(&manual, &ManualConnection::connectSuccess);
    manual.show(u"CLIENT"_s);
    QVERIFY(shown);
    emit peer.connected();
    QVERIFY(!shown);
    QCOMPARE(success.first().first().toString(), u"CLIENT"_s);
    // Also while it is closed (the lobby's automatic connection).
    emit peer.connected();
    QCOMPARE(success.count(), 2);
}

// --- hero choice ---

void TestTwoPlayerRules::clientPickAcceptedAndSeenByTheOtherClient()
{
    FakePeer first;
    first.client = true;
    first.id = 0;
    HeroChoiceState mine(first);
    QSignalSpy picks(&mine, &HeroChoiceState::userChooseHero);
    mine.show(u"CLIENT"_s);
    QVERIFY(mine.leftEnabled() && mine.rightEnabled());
    QVERIFY(!mine.nextEnabled());
    mine.cardClicked(HeroChoiceState::Right);
    QCOMPARE(picks.first().first().toString(), u"main"_s);
    QCOMPARE(mine.rightLabel(), u"yourChoice"_s);
    QCOMPARE(mine.rightBorder(), 3);
    QVERIFY(!mine.leftEnabled() && !mine.rightEnabled());
    QVERIFY(!mine.rightDimmed());
    QVERIFY(mine.leftDimmed());
    // The host's own forward of the pick changes nothing; its confirmation enables Next.
    emit first.otherPlayerChose(u"main"_s, 0);
    QCOMPARE(mine.rightLabel(), u"yourChoice"_s);
    mine.confirmCharChoice(u"main"_s);
    QVERIFY(mine.nextEnabled());

    FakePeer second;
    second.client = true;
    second.id = 1;
    HeroChoiceState other(second);
    other.show(u"CLIENT"_s);
    // The same message on client 1 comes from the other player. That card is locked, dimmed and
    // labelled player1 for client number 0, while the left card stays free.
    emit second.otherPlayerChose(u"main"_s, 0);
    QVERIFY(!other.rightEnabled());
    QCOMPARE(other.rightLabel(), u"player1"_s);
    QVERIFY(other.rightDimmed());
    QVERIFY(other.leftEnabled());
    QVERIFY(!other.leftDimmed());
}

// A refusal means that the other player holds the hero. Seen from client 1 that is player1, whose
// label goes on the card, and the border falls from the 3 of an own choice back to 1. The other
// card opens again for a new pick.
void TestTwoPlayerRules::clientPickRefused()
{
    FakePeer peer;
    peer.client = true;
    peer.id = 1;
    HeroChoiceState choice(peer);
    choice.show(u"CLIENT"_s);
    choice.cardClicked(HeroChoiceState::Right);
    // Locked until the host answers.
    choice.cardClicked(HeroChoiceState::Left);
    QCOMPARE(choice.playerName(), u"main"_s);
    choice.updateAfterWrongChoose(u"main"_s);
    QVERIFY(!choice.rightEnabled());
    QCOMPARE(choice.rightLabel(), u"player1"_s);
    QCOMPARE(choice.rightBorder(), 1);
    QVERIFY(choice.leftEnabled());
    QVERIFY(!choice.nextEnabled());
    choice.reset();
    QVERIFY(choice.leftEnabled() && choice.rightEnabled());
    QCOMPARE(choice.rightLabel(), QString());
}

void TestTwoPlayerRules::confirmedPickIsForgottenByTheNextChoice()
{
    FakePeer peer;
    peer.client = true;
    peer.id = 0;
    HeroChoiceState choice(peer);
    choice.show(u"CLIENT"_s);
    choice.cardClicked(HeroChoiceState::Left);
    choice.confirmCharChoice(u"main"_s);
    QVERIFY(choice.nextEnabled());
    // The game ends and the screen leaves its client state; the next game's choice resets it.
    choice.show(QString());
    choice.reset();
    choice.show(u"CLIENT"_s);
    QVERIFY(!choice.nextEnabled());
    QCOMPARE(choice.playerName(), QString());
}

// The slots are filled before the screen is shown, so the cards have to be set from what the peer
// already holds and not from signals. Only the other player's hero is locked; the client's own
// entry leaves its card open and unlabelled.
void TestTwoPlayerRules::clientShowAfterTheOtherPlayerPicked()
{
    FakePeer peer;
    peer.client = true;
    peer.id = 0;
    peer.slots_[0] = {u"main"_s, 0, true, true};
    peer.slots_[1] = {u"b1"_s, 1, true, true};
    HeroChoiceState choice(peer);
    choice.show(u"CLIENT"_s);
    // The other player's b1: left card locked with player II's label; the own pick gets none.
    QVERIFY(!choice.leftEnabled());
    QCOMPARE(choice.leftLabel(), u"player2"_s);
    QVERIFY(choice.rightEnabled());
    QCOMPARE(choice.rightLabel(), QString());
}

// A question mark as hero means that the player has not chosen. The row names tell who holds what,
// and the columns from left on give the cards and Next as they must look after the return.
void TestTwoPlayerRules::clientBackAfterALostConnection_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("otherHero");
    // What the cards show: label, whether the card takes a press; and Next.
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("leftEnabled");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("rightEnabled");
    QTest::addColumn<bool>("next");
    QTest::newRow("player I gets Plunio back; player II holds the second hero")
        << 0 << u"main"_s << u"b1"_s << u"player2"_s << false << u"yourChoice"_s << true << true;
    QTest::newRow("player II gets the second hero back; player I has not chosen")
        << 1 << u"b1"_s << u"?"_s << u"yourChoice"_s << true << QString() << true << true;
    QTest::newRow("player II had chosen nothing: it picks as before; player I holds Plunio")
        << 1 << u"?"_s << u"main"_s << QString() << true << u"player1"_s << false << false;
}

// The hero named in the reconnect signal restores the client's own choice, and the slots supply
// the other player's. Next is open again without a new confirmation from the host if a hero was
// held.
void TestTwoPlayerRules::clientBackAfterALostConnection()
{
    QFETCH(int, own);
    QFETCH(QString, held);
    QFETCH(QString, otherHero);
    QFETCH(QString, left);
    QFETCH(bool, leftEnabled);
    QFETCH(QString, right);
    QFETCH(bool, rightEnabled);
    QFETCH(bool, next);
    FakePeer peer;
    peer.client = true;
    peer.id = own;
    // The two players are numbered 0 and 1, so subtracting from 1 gives the other one.
    const int other = 1 - own;
    peer.slots_[own] = {held, own, held != u"?", true};
    peer.slots_[other] = {otherHero, other, otherHero != u"?", true};
    HeroChoiceState choice(peer);
    choice.show(u"CLIENT"_s);
    // The pick before the loss gives the reset something to wipe. What the cards show afterwards
    // must then come from the signal and the slots, not from leftovers.
    if (held != u"?")
        choice.cardClicked(held == u"main" ? HeroChoiceState::Right : HeroChoiceState::Left);
    // The connection drops (the screen is reset), then the host's RECONNECT names the hero.
    choice.reset();
    emit peer.reconnected(held);
    QCOMPARE(choice.playerChoosen(), held != u"?");
    QCOMPARE(choice.leftLabel(), left);
    QCOMPARE(choice.leftEnabled(), leftEnabled);
    QCOMPARE(choice.rightLabel(), right);
    QCOMPARE(choice.rightEnabled(), rightEnabled);
    QCOMPARE(choice.nextEnabled(), next);
}

// A player holds one hero at a time. When client 0 moves from b1 to main, the left card must be
// unlocked and lose its label, or the hero given up could no longer be chosen.
void TestTwoPlayerRules::otherPlayerPickingAgainFreesItsCard()
{
    FakePeer peer;
    peer.client = true;
    peer.id = 1;
    HeroChoiceState choice(peer);
    choice.show(u"CLIENT"_s);
    emit peer.otherPlayerChose(u"b1"_s, 0);
    QVERIFY(!choice.leftEnabled());
    emit peer.otherPlayerChose(u"main"_s, 0);
    QVERIFY(choice.leftEnabled());
    QCOMPARE(choice.leftLabel(), QString());
    QVERIFY(!choice.rightEnabled());
    QCOMPARE(choice.rightLabel(), u"player1"_s);
}

// The host makes no pick of its own here: its cards follow the peer's slots, reread when the slots
// signal a change. Next needs both slots filled, and pressing it sends the clients on to the
// levels once and confirms once.
void TestTwoPlayerRules::hostNextNeedsBothPicks()
{
    FakePeer peer;
    peer.server = true;
    HeroChoiceState choice(peer);
    QSignalSpy confirms(&choice, &HeroChoiceState::userConfirms);
    choice.show(u"SERVER"_s);
    QCOMPARE(choice.leftHero(), u"?"_s);
    peer.slots_[0] = {u"main"_s, 0, true, true};
    emit peer.slotsChanged();
    QCOMPARE(choice.leftHero(), u"main"_s);
    QVERIFY(!choice.nextEnabled());
    // With one hero still missing, the click itself must be refused, since it can reach the
    // handler without going through the disabled button.
    choice.nextClicked();
    QCOMPARE(confirms.count(), 0);
    peer.slots_[1] = {u"b1"_s, 1, true, true};
    emit peer.slotsChanged();
    QCOMPARE(choice.rightHero(), u"b1"_s);
    QVERIFY(choice.nextEnabled());
    choice.nextClicked();
    QCOMPARE(peer.switchToLevelsSent, 1);
    QCOMPARE(confirms.first().first().toString(), u"SERVER"_s);
}

// Test server mode opens Next while the slots are still empty. They are filled on the press, and
// the normal path follows, so the clients are sent on and the choice is confirmed as with two real
// players.
void TestTwoPlayerRules::hostTestServerModeFillsTheSlots()
{
    FakePeer peer;
    peer.server = true;
    HeroChoiceState choice(peer);
    QSignalSpy confirms(&choice, &HeroChoiceState::userConfirms);
    choice.show(u"SERVER"_s);
    QVERIFY(!choice.nextEnabled());
    choice.setTestServerMode(true);
    QVERIFY(choice.nextEnabled());
    choice.nextClicked();
    // Player I plays Plunio and player II the second hero, both "connected", before the
    // clients are sent on.
    QCOMPARE(peer.testSlotsFilled, 1);
    QCOMPARE(choice.leftHero(), u"main"_s);
    QCOMPARE(choice.rightHero(), u"b1"_s);
    QCOMPARE(peer.switchToLevelsSent, 1);
    QCOMPARE(confirms.count(), 1);
}

// --- the switcher's way into the lobby and back into a level ---

namespace {

// The screen switcher over three levels with the two-player screens on top (no role, so no
// discovery), each level load it asks of the game in the log.
struct SwitcherFixture {
    // `loads`: how many of the welcome screen's loads have completed.
    explicit SwitcherFixture(int loads = WelcomeProgress::kLoads)
    {
        levels.setRecords({{{u"mCategory"_s, u"Moves"_s}, {u"mName"_s, u"First"_s}},
                           {{u"mCategory"_s, u"Moves"_s}, {u"mName"_s, u"Second"_s}},
                           {{u"mCategory"_s, u"Loops"_s}, {u"mName"_s, u"Third"_s}}});
        appState.setRecord(appState.startRecord());
        ViewRootParts parts;
        parts.levels = &levels;
        view = std::make_unique<ViewRoot>(lookup, dialogs, modeBar, clock, appState, progress, parts);
        // A load is logged as its level number plus the flags that are set, for example load 2
        // help. The fourth argument of the signal is left out of the log.
        QObject::connect(view.get(), &ViewRoot::levelSelected, [this](int level, bool retry, bool help, bool) {
            log << u"load %1%2%3"_s.arg(level).arg(retry ? u" retry"_s : QString()).arg(help ? u" help"_s : QString());
        });
        screens = std::make_unique<TwoPlayerScreens>(clock, *view, appState, peer);
        // The default completes all the loads of the start-up. A smaller number leaves the welcome
        // screen in the middle of loading, for the tests of an early reconnection.
        view->welcome()->addLoads(loads);
    }

    ManualScheduler clock;
    VariantTextLookup lookup;
    AppState appState;
    Progress progress;
    GameDialogs dialogs{clock};
    BlocksController blocks;
    ModeBar modeBar{blocks};
    RecordListModel levels{{u"levelURL"_s, u"mCategory"_s, u"mName"_s}};
    FakePeer peer;
    QStringList log;
    std::unique_ptr<ViewRoot> view;
    std::unique_ptr<TwoPlayerScreens> screens;
};

} // namespace

void TestTwoPlayerRules::reconnectionRejoinsTheLevel()
{
    // A client back with its host while the screens are still loading: the menu shows at once,
    // the lobby gives way to the level's loading screen, and the last load only lowers the flag.
    SwitcherFixture s(10);
    s.view->screens()->show(ScreenSet::MainPanel);
    s.screens->reconnect(2);
    WelcomeProgress &welcome = *s.view->welcome();
    QCOMPARE(welcome.state(), u"STATE_MENU"_s);
    QVERIFY(welcome.reconnecting());
    QCOMPARE(s.view->levelIndex(), 2);
    QVERIFY(s.view->screens()->loading());
    QVERIFY(!s.view->screens()->mainPanel());
    // The level is not loaded at the moment of the reconnection but at the first step of the
    // loading sequence. The log shows the help flag set and no retry.
    s.clock.advance(LoadingSequence::kFirstStepMs);
    QCOMPARE(s.log, QStringList{u"load 2 help"_s});
    // These are exactly the loads still missing. Completing them ends the reconnecting state and
    // must not move the welcome screen away from the menu.
    welcome.addLoads(WelcomeProgress::kLoads - 10);
    QVERIFY(!welcome.reconnecting());
    QCOMPARE(welcome.state(), u"STATE_MENU"_s);

    // After start-up the flag stays raised; a second loss and return still rejoins the level.
    SwitcherFixture later;
    later.screens->reconnect(1);
    // Runs past the end of the first loading sequence, so that the second reconnection starts one
    // of its own. The lobby is then shown again to check that it gives way once more.
    later.clock.advance(LoadingSequence::kDurationMs + 100);
    later.view->screens()->show(ScreenSet::MainPanel);
    later.screens->reconnect(0);
    QVERIFY(later.view->welcome()->reconnecting());
    QVERIFY(later.view->screens()->loading());
    QVERIFY(!later.view->screens()->mainPanel());
    later.clock.advance(LoadingSequence::kFirstStepMs);
    QCOMPARE(later.log, (QStringList{u"load 1 help"_s, u"load 0 help"_s}));
}

// The rows cover the four combinations of the two flags. The page depends on the download flag
// alone; the first steps only come before it.
void TestTwoPlayerRules::hostLobbyFirstPage_data()
{
    QTest::addColumn<bool>("firstSteps");
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("page");
    QTest::newRow("Start: the download page first") << false << true << u"DOWNLOAD_APP"_s;
    QTest::newRow("Start: the download page skipped") << false << false << u"SERVER"_s;
    QTest::newRow("the first steps, then the download page") << true << true << u"DOWNLOAD_APP"_s;
    QTest::newRow("the first steps, then the host's page") << true << false << u"SERVER"_s;
}

void TestTwoPlayerRules::hostLobbyFirstPage()
{
    // The host's Start (through the first steps while the state asks for them) opens the lobby on
    // the page the state asks for; a player's Start on its own page.
    QFETCH(bool, firstSteps);
    QFETCH(bool, download);
    QFETCH(QString, page);
    SwitcherFixture s;
    // The role that decides the page comes from this real network controller, while the lobby's
    // screens still use the fixture's fake peer, which has none. The fake link and socket keep it
    // off the network.
    WebSocketController network{s.clock, nullptr, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(new FakeClientSocket)};
    FakeHostLink link;
    network.setHostLink(&link);
    network.setType(WebSocketController::Server);
    s.view->setNetwork(&network);
    // The record is copied before the two flags are set, so its start values for the other fields
    // are kept.
    QVariantMap record = s.appState.record().toMap();
    record.insert(u"showFirstStep"_s, firstSteps);
    record.insert(u"showAppDownload"_s, download);
    s.appState.setRecord(record);

    s.view->startClicked();
    QCOMPARE(s.view->screens()->firstSteps(), firstSteps);
    QCOMPARE(s.view->screens()->mainPanel(), !firstSteps);
    // With the first steps on screen the lobby is not open yet. Confirming them has to lead to the
    // same page as a direct Start.
    if (firstSteps)
        s.view->firstStepsConfirmed(false);
    QVERIFY(s.view->screens()->mainPanel());
    QCOMPARE(s.screens->lobby()->state(), page);

    // The same view is used again in the other role. The start flags are unchanged, so a client
    // that followed them would land on the first steps or on a host page.
    s.view->showMainMenu();
    network.setType(WebSocketController::Client);
    s.view->startClicked();
    QVERIFY(s.view->screens()->mainPanel());
    QCOMPARE(s.screens->lobby()->state(), u"CLIENT"_s);
}

// A core application without a window is enough, since the classes are driven directly, and its
// event loop serves the UDP test. The class is declared in a source file, so the generated
// meta-object code has to be included after it.
QTEST_GUILESS_MAIN(TestTwoPlayerRules)
#include "test_twoplayerrules.moc"
