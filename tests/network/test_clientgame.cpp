// A client's side of a two-player game: what each message of the host does to the screens,
// the dialogs and the hero slots, the answer to the host's request for the program, the
// reconnection and the decision to retry a lost connection.
#include "engine/scheduler.h"
#include "network/clientgame.h"
#include "network/networkmessages.h"
#include "network/twoplayerscreencalls.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The one edition id the client is given in setAppDescSerialsId. A frame naming it switches the
// levels to it, while a frame naming another id, such as the row with "../../etc", has no effect.
const QString hostEdition = u"0739a3ca2b79bf5d3dffb51d80d72492"_s;

// Each override only appends one line. The actions and the model's signals write to the same list,
// so a single comparison checks which effects happened and in what order across screens, dialogs
// and slots.
struct RecordingScreens : TwoPlayerScreenCalls {
    explicit RecordingScreens(QStringList &log) : log(log) {}
    void setChooseCharacterActive() override { log << u"choose active"_s; }
    void setChooseCharacterActiveToFalse() override { log << u"choose off"_s; }
    void resetMainPanelView() override { log << u"lobby reset"_s; }
    void switchToLevelsView() override { log << u"levels view"_s; }
    void updateHeroChooseView(const QString &hero) override { log << u"card open again "_s + hero; }
    void confirmCharChoice(const QString &name) override { log << u"confirm "_s + name; }
    void resetChooseCharacterView() override { log << u"hero choice reset"_s; }
    void showConnectInfoView() override { log << u"connection info"_s; }
    void showSeatGivenToNewDevice(int slot) override { log << u"seat given %1"_s.arg(slot); }
    void reconnect(int level) override { log << u"rejoin %1"_s.arg(level); }
    // A reference, so the list must outlive this object: in Client, log is declared before
    // screens.
    QStringList &log;
};

// A client of slot 1 playing "b1", connected and allowed, with every effect in one log.
struct Client {
    // The order of these members matters, because they are built top to bottom: the controller
    // takes the clock and the model, screens binds to log, and game comes last because it takes
    // the controller, the model and the actions. Destruction runs the other way, so game goes
    // first.
    ManualScheduler clock;
    WebCharactersModel slotModel;
    // The controller owns the socket through the unique_ptr made on the next line. This raw
    // pointer only lets a test play the host's end, with accept, receive and fail, and must not be
    // deleted here.
    test::FakeClientSocket *socket = new test::FakeClientSocket;
    WebSocketController controller{clock, &slotModel, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    QStringList log;
    RecordingScreens screens{log};
    // What currentCharacter answers. setCurrentCharacter only writes to the log and leaves this
    // field alone, so "own hero" means "b1" for the whole test, whatever a message says.
    QString hero = u"b1"_s;
    ClientGame game{controller, slotModel, actions()};

    // Brings the client to the state in which messages of the host arrive in a game. The log must
    // still be empty at the end, since the tests compare it whole without clearing it first.
    Client()
    {
        controller.setAppDescSerialsId({hostEdition});
        controller.setType(WebSocketController::Client);
        socket->accept();
        // Emitted directly instead of received as a frame, so the allowance leaves no "levels of"
        // line in the log.
        emit controller.accessAllowed();
        // Number 1 fits hero "b1" in fullSlots(), so rows about client 1 concern this player and
        // rows about client 0 the other.
        controller.setClientId(1);
        game.setScreens(&screens);
        // Set only after the connection is made, so what was sent while connecting stays out of
        // the log. Only the message's type is noted; a test that needs the content reads
        // socket->frames.
        socket->sent = [this](const QString &m) {
            log << u"to host "_s + QJsonDocument::fromJson(m.toUtf8()).object().value(u"type"_s).toString();
        };
        QObject::connect(&slotModel, &WebCharactersModel::otherPlayerChose, &slotModel,
                         [this](const QString &name, int id) { log << u"other player %1 %2"_s.arg(name).arg(id); });
        QObject::connect(&slotModel, &WebCharactersModel::reconnect, &slotModel,
                         [this](const QString &name) { log << u"slots reconnect "_s + name; });
    }

    // Runs while game is being initialised, before the constructor's body. The lambdas keep `this`
    // and look up log and hero only when called, so a later change of hero would be seen.
    ClientGame::Actions actions()
    {
        ClientGame::Actions a;
        // Builds an action without arguments that logs a fixed line. The inner lambda holds its
        // own copy of the text, since the temporary passed in is gone once the assignment ends.
        const auto note = [this](const QString &line) { return [this, line] { log << line; }; };
        a.resetPopups = note(u"popups closed"_s);
        a.hideWinForClients = note(u"client dialogs hidden"_s);
        a.resetViews = note(u"every dialog hidden"_s);
        a.clearCodeSended = note(u"send button reset"_s);
        a.setCategoryName = [this](const QString &c) { log << u"category "_s + c; };
        a.currentCharacter = [this] { return hero; };
        a.setCurrentCharacter = [this](const QString &h) { log << u"own hero "_s + h; };
        // Sets the bound for the host's level index, which counts from 0: start(4) opens level 4,
        // while start(10) is one past the last, 9, and opens nothing.
        a.levelCount = [] { return 10; };
        a.openLevel = [this](int level) { log << u"open level %1"_s.arg(level); };
        a.reconnectToLevel = [this](int level) { log << u"reopen level %1"_s.arg(level); };
        a.useEdition = [this](const QString &id) { log << u"levels of "_s + id; };
        // An object with an empty block list is enough for the answer to carry a JSON object as
        // its "data", which slotsAndCounts checks.
        a.currentProgram = [] { return QVariant(QVariantMap{{u"blocks"_s, QVariantList()}}); };
        a.setCodeFromServer = [this](const QString &p) { log << u"stored program "_s + p; };
        a.requestExitLevel = note(u"level left"_s);
        a.showMainMenu = note(u"main menu"_s);
        a.autoReconnectTry = note(u"reconnect screen"_s);
        a.showFailCode = [this](const QString &t, const QString &h) { log << u"notice %1 %2"_s.arg(t, h); };
        a.showDescriptedError = [this](const QString &k, const QString &h) { log << u"described %1 %2"_s.arg(k, h); };
        a.showWinForClients = [this](const QString &w) { log << u"win "_s + w; };
        // The payload is a QVariant, so the number 80 is logged as "80". The loss counterpart
        // below takes no argument, which is why the 20 in its row never shows up in the log.
        a.showWinGhostForClients = [this](const QVariant &p) { log << u"ghost win "_s + p.toString(); };
        a.showDrawForClients = note(u"draw"_s);
        a.showLoseForClients = note(u"lose"_s);
        a.showLoseCollectForClients = note(u"lose collect"_s);
        a.showLoseGhostForClients = note(u"lose ghost"_s);
        return a;
    }
};

// Both slots taken: the keys of hero1 describe slot 0 with "main", those of hero2 slot 1 with
// "b1", the hero of Client.
QJsonObject fullSlots()
{
    return {{u"hero1_name"_s, u"main"_s}, {u"hero1_clientId"_s, 0}, {u"hero1_isChosen"_s, true},
            {u"hero2_name"_s, u"b1"_s},   {u"hero2_clientId"_s, 1}, {u"hero2_isChosen"_s, true}};
}

} // namespace

// Every test builds its own Client, so no log, slot or client number carries over from one row or
// test to the next.
class TestClientGame : public QObject
{
    Q_OBJECT

private slots:
    void eachMessage_data();
    void eachMessage();
    void slotsAndCounts();
    void reconnectMessage_data();
    void reconnectMessage();
    void lostConnection();
};

// Each row pairs one frame with the exact list of effects it must cause, in order. An empty list
// means that the frame is ignored without a trace on the screens.
void TestClientGame::eachMessage_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("effects");
    const QString hide = u"client dialogs hidden"_s;
    QTest::newRow("access allowed by a known edition: its levels")
        << messages::accessAllowed(hostEdition) << QStringList{u"levels of "_s + hostEdition};
    QTest::newRow("access allowed by an unknown edition: no folder of its choosing")
        << messages::accessAllowed(u"../../etc"_s) << QStringList{};
    // The socket's drop that follows the denial opens no reconnect screen.
    QTest::newRow("access denied")
        << messages::accessDenied()
        << QStringList{u"popups closed"_s, hide, u"lobby reset"_s, u"choose off"_s, u"hero choice reset"_s};
    QTest::newRow("the other player's pick") << messages::character(u"main"_s, 0) << QStringList{u"other player main 0"_s};
    // The refusal carries the slots as well, yet the card's reopening is the only effect expected:
    // no "other player" line may come with it.
    QTest::newRow("a hero already taken") << messages::characterInaccessible(u"main"_s, fullSlots())
                                          << QStringList{u"card open again main"_s};
    QTest::newRow("this client's pick confirmed") << messages::charConfirmed(u"b1"_s, 1) << QStringList{u"confirm b1"_s};
    // The host sends confirmations to both clients, so each must pick out its own. This one
    // differs from Client in number (0 against 1) and in hero.
    QTest::newRow("the other client's pick confirmed: nothing here") << messages::charConfirmed(u"main"_s, 0)
                                                                     << QStringList{};
    // A second game's choice starts afresh on a client that stayed connected.
    QTest::newRow("the hero choice opens: a new pick")
        << messages::heroChooseActive() << QStringList{u"hero choice reset"_s, u"choose active"_s};
    QTest::newRow("on to the level list") << messages::switchToLevels() << QStringList{u"levels view"_s};
    QTest::newRow("a level starts")
        << messages::start(4, u"loops"_s)
        << QStringList{u"send button reset"_s, u"popups closed"_s, hide, u"category loops"_s, u"open level 4"_s};
    QTest::newRow("a level that does not exist") << messages::start(10, u"loops"_s) << QStringList{};
    // The index is within range, but text is not converted to a number: the frame is refused
    // instead of opening level 4.
    QTest::newRow("a level numbered with text") << uR"({"type":"start","data":{"levelIndex":"4"}})"_s << QStringList{};
    QTest::newRow("the host wants the program") << messages::codeRequest() << QStringList{u"to host code"_s};
    QTest::newRow("the run starts") << messages::switchToGameplayScreen() << QStringList{hide};
    // The hero named in the error is compared with currentCharacter: "b1" gives MY_CODE_WRONG
    // here, and "main" gives OPPONENT_CODE_WRONG in the next row.
    QTest::newRow("this player's program was wrong") << messages::error(u"b1"_s) << QStringList{u"described MY_CODE_WRONG b1"_s};
    QTest::newRow("the other player's program was wrong")
        << messages::error(u"main"_s) << QStringList{u"described OPPONENT_CODE_WRONG main"_s};
    // The line ends in a space because the log puts one between key and hero, and no hero is named
    // here.
    QTest::newRow("unfinished") << messages::unfinishedLevel(QString()) << QStringList{u"described UNFINISHED "_s};
    QTest::newRow("a win") << messages::win(u"main"_s) << QStringList{u"win main"_s};
    QTest::newRow("a ghost-race win") << messages::winGhost(80) << QStringList{u"ghost win 80"_s};
    QTest::newRow("a draw") << messages::draw() << QStringList{u"draw"_s};
    QTest::newRow("a loss") << messages::lose() << QStringList{u"lose"_s};
    QTest::newRow("a collecting-race loss") << messages::loseCollect() << QStringList{u"lose collect"_s};
    QTest::newRow("a ghost-race loss") << messages::loseGhost(20) << QStringList{u"lose ghost"_s};
    // Notices about a single hero are shown only to its player: the same message about "main" in
    // the next row leaves the log empty.
    QTest::newRow("own hero in a trap") << messages::trap(u"b1"_s) << QStringList{u"notice TRAP b1"_s};
    QTest::newRow("the other hero in a trap: nothing here") << messages::trap(u"main"_s) << QStringList{};
    // Here the notice's title travels in the message itself, whereas the rows after it expect a
    // title that the client picks by the kind of message.
    QTest::newRow("own hero's bomb") << messages::explosion(u"EXPLOSION_SELF"_s, u"b1"_s)
                                     << QStringList{u"notice EXPLOSION_SELF b1"_s};
    QTest::newRow("own hero out of energy") << messages::noEnergy(u"b1"_s) << QStringList{u"notice NO_ENERGY b1"_s};
    QTest::newRow("own hero found nothing to collect")
        << messages::collectError(u"b1"_s) << QStringList{u"notice NO_ITEM_TO_COLLECT b1"_s};
    QTest::newRow("own hero's wrong move") << messages::moveError(u"b1"_s) << QStringList{u"notice NO_FIELD_TO_MOVE b1"_s};
    QTest::newRow("own hero pressed nothing") << messages::clickError(u"b1"_s) << QStringList{u"notice NO_ITEM_TO_CLICK b1"_s};
    QTest::newRow("own hero used nothing")
        << messages::useError(u"b1"_s) << QStringList{u"notice NO_OBSTACLE_TO_REMOVE b1"_s};
    QTest::newRow("own hero's wrong action")
        << messages::actionError(u"b1"_s) << QStringList{u"notice WRONG_ACTION_CLIENT b1"_s};
    QTest::newRow("the host closed its dialog")
        << messages::closeEndPopup() << QStringList{u"send button reset"_s, u"every dialog hidden"_s};
    // Leaving a level keeps the connection's lobby as it is. Only the closing of the whole game,
    // in the next row, also resets the lobby and hides every dialog.
    QTest::newRow("the host left the level")
        << messages::exitToMenu()
        << QStringList{u"popups closed"_s, hide, u"level left"_s, u"main menu"_s, u"choose off"_s};
    QTest::newRow("the host closed the game")
        << messages::mainAppClosed()
        << QStringList{u"popups closed"_s, hide, u"every dialog hidden"_s, u"main menu"_s, u"lobby reset"_s,
                       u"choose off"_s};
    QTest::newRow("an unknown message") << uR"({"type":"DANCE"})"_s << QStringList{};
    QTest::newRow("a frame that is not JSON") << u"WIN"_s << QStringList{};
    // The type is a known one, but the winner must be text. The number is not turned into "5", and
    // no win dialog appears.
    QTest::newRow("a win with a number for its winner") << uR"({"type":"WIN","winner":5})"_s << QStringList{};
}

// The comparison follows receive() at once, with no event loop in between, so the effects must
// happen within the call. Comparing the whole list also catches an effect too many.
void TestClientGame::eachMessage()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, effects);
    Client c;
    c.socket->receive(frame);
    QCOMPARE(c.log, effects);
}

// One client goes through a chain of messages and each step builds on the one before: the number
// set by the first update is the one sent with the program later, and is what the bad update must
// leave alone.
void TestClientGame::slotsAndCounts()
{
    Client c;
    QSignalSpy denied(&c.controller, &WebSocketController::accessDenied);

    // The client starts as number 1, so reading 0 afterwards proves that the number came from the
    // message.
    c.socket->receive(messages::modelUpdate(0, fullSlots()));
    QCOMPARE(c.controller.clientId(), 0);
    QCOMPARE(c.slotModel.getDataOfClient(1), u"b1"_s);

    // The message carries no count; its arrival alone sets the ready clients to 2.
    c.socket->receive(messages::allClients());
    QCOMPARE(c.controller.numberOfReadyClients(), 2);

    // The request raises a flag that stays up after the answer is sent and falls only when a level
    // starts.
    c.socket->receive(messages::codeRequest());
    QVERIFY(c.controller.serverDownloadCode());
    const QJsonObject sent = QJsonDocument::fromJson(c.socket->frames.last().toUtf8()).object();
    // The hero comes from currentCharacter and the number from the controller. After the update
    // above, slot 0 belongs to "main", so "b1" together with number 0 shows that the hero is not
    // looked up in the slots.
    QCOMPARE(sent.value(u"character"_s).toString(), u"b1"_s);
    QCOMPARE(sent.value(u"clientId"_s).toInt(), 0);
    QVERIFY(sent.value(u"data"_s).isObject());
    c.socket->receive(messages::start(1, QString()));
    QVERIFY(!c.controller.serverDownloadCode());

    // A slot update with a wrong value leaves the slots and the client's number as they were.
    QJsonObject bad = fullSlots();
    // Text where a number belongs. The update also says client 1, so a number still at 0 shows
    // that the message was refused as a whole, not applied up to the wrong value.
    bad.insert(u"hero1_clientId"_s, u"zero"_s);
    c.socket->receive(messages::modelUpdate(1, bad));
    QCOMPARE(c.controller.clientId(), 0);
    QCOMPARE(c.slotModel.getDataOfClient(0), u"main"_s);

    // A denial must leave nothing of the old connection behind: the controller is inactive, its
    // address is empty and slot 0 is back to "?", the name of a slot without a hero.
    c.socket->receive(messages::accessDenied());
    QCOMPARE(denied.count(), 1);
    QVERIFY(!c.controller.active());
    QCOMPARE(c.controller.url(), QUrl());
    QCOMPARE(c.slotModel.getDataOfClient(0), u"?"_s);
    // The drop that followed opened nothing and armed the decision for the next loss.
    QVERIFY(!c.log.contains(u"reconnect screen"_s));
    QVERIFY(c.controller.shouldTryReconnect());
}

// The two rows are the two places a player can return to. A level of 0 or more reopens that level,
// while -1 stands for no level yet and turns on the hero choice instead.
void TestClientGame::reconnectMessage_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<bool>("stored");
    // The order counts: the edition is chosen and the program stored before the level is reopened,
    // so the level opens from the right set with the program already there.
    QTest::newRow("back into a level with its program")
        << u"b1"_s << u"{\"blocks\":[]}"_s << 2
        << QStringList{u"levels of "_s + hostEdition, u"stored program {\"blocks\":[]}"_s, u"slots reconnect b1"_s,
                       u"own hero b1"_s, u"reopen level 2"_s}
        << true;
    // With an empty program nothing is stored, so codeFromServerReceived stays false.
    QTest::newRow("back before any level: the lobby may go on to the hero choice")
        << u"?"_s << QString() << -1
        << QStringList{u"levels of "_s + hostEdition, u"slots reconnect ?"_s, u"own hero ?"_s, u"choose active"_s}
        << false;
}

// Feeds in one reconnect message and checks the effects, the client's number, the stored-program
// flag and the slots.
void TestClientGame::reconnectMessage()
{
    QFETCH(QString, character);
    QFETCH(QString, code);
    QFETCH(int, level);
    QFETCH(QStringList, effects);
    QFETCH(bool, stored);
    Client c;
    // Client starts as number 1, the very number the message brings. Clearing it first makes the
    // check below prove that the message set it.
    c.controller.setClientId(-1);
    c.socket->receive(messages::reconnect(1, character, code, level, hostEdition, fullSlots()));
    QCOMPARE(c.log, effects);
    QCOMPARE(c.controller.clientId(), 1);
    QCOMPARE(c.controller.codeFromServerReceived(), stored);
    QCOMPARE(c.slotModel.getDataOfClient(0), u"main"_s);
}

// Checks when a lost connection leads to the reconnect screen: after an unexpected drop it does,
// after the host's farewell it does not.
void TestClientGame::lostConnection()
{
    Client c;
    // No message announced this drop, so the hero choice is reset and then the reconnect screen
    // opens.
    c.socket->fail();
    QCOMPARE(c.log, (QStringList{u"hero choice reset"_s, u"reconnect screen"_s}));

    // After the host closed the game the drop opens nothing, and the next one does again.
    Client d;
    d.socket->receive(messages::mainAppClosed());
    // Removes the effects of the closing message, so that what remains is the drop's own.
    d.log.clear();
    d.socket->fail();
    // The hero choice is still reset; only the reconnect screen is held back. That holds for one
    // drop: shouldTryReconnect is true again right after it.
    QCOMPARE(d.log, QStringList{u"hero choice reset"_s});
    QVERIFY(d.controller.shouldTryReconnect());
}

QTEST_GUILESS_MAIN(TestClientGame)

#include "test_clientgame.moc"
