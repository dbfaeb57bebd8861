// The host's side of a two-player game on a stand-in server: the access check, hero slots for
// the players it lets in, the hero choice, collecting and merging the two programs, and players
// who drop out and come back. Every frame from a client is untrusted. The same rules over real
// sockets, and the host's bounds, are in tests/hosted/test_hostedhost.cpp.
#include "engine/scheduler.h"
#include "network/accesscheck.h"
#include "network/framereader.h"
#include "network/hostgame.h"
#include "network/incomingmessage.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString own = u"0739a3ca2b79bf5d3dffb51d80d72492"_s;

QJsonObject json(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }
QString text(const QJsonObject &document) { return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)); }
QString type(const QString &text) { return json(text).value(u"type"_s).toString(); }
QStringList types(const QStringList &frames)
{
    QStringList out;
    for (const QString &f : frames)
        out << type(f);
    return out;
}

// A program document whose one event runs one move.
QString program(const QString &move)
{
    const QJsonObject main{{u"id"_s, 0}, {u"queue"_s, QJsonArray{1}}, {u"readFromContext"_s, QJsonArray()},
                           {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}};
    const QJsonObject task{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"type"_s, u"Task"_s},
                           {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                     {u"data"_s, QJsonObject{{u"name"_s, move}, {u"data"_s, QJsonValue()}}}}}};
    const QJsonObject document{
        {u"blocks"_s, QJsonArray{main, task}},
        {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
        {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

QString codeFrame(int clientId, const QString &hero, const QString &move)
{
    return messages::code(QJsonDocument::fromJson(program(move).toUtf8()).object().toVariantMap(), hero, clientId);
}

// The same program led by hero blocks naming these heroes, as a player's editor makes it.
QString codeFrameWithHeroes(int clientId, const QString &sender, const QStringList &heroBlocks)
{
    QJsonObject document = QJsonDocument::fromJson(program(u"move-up"_s).toUtf8()).object();
    QJsonArray blocks = document.value(u"blocks"_s).toArray();
    QJsonObject main = blocks.at(0).toObject();
    QJsonArray queue = main.value(u"queue"_s).toArray();
    for (int i = 0; i < heroBlocks.size(); ++i) {
        const int id = 2 + i;
        blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, 0}, {u"type"_s, u"VARIABLE"_s},
                                  {u"name"_s, u"character"_s}, {u"value"_s, heroBlocks.at(i)}});
        queue.insert(i, id);
    }
    main.insert(u"queue"_s, queue);
    blocks.replace(0, main);
    document.insert(u"blocks"_s, blocks);
    return messages::code(document.toVariantMap(), sender, clientId);
}

// A program whose only blocks are a call of function F1 that hands on the context `handed`.
QString codeFrameWithCall(int clientId, const QString &sender, const QJsonArray &handed)
{
    const QJsonObject document{
        {u"blocks"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"queue"_s, QJsonArray{1}}, {u"readFromContext"_s, QJsonArray()},
                                             {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}},
                                 QJsonObject{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"queue"_s, QJsonArray{2}},
                                             {u"readFromContext"_s, handed}, {u"type"_s, u"FunctionContainerBlock"_s}},
                                 QJsonObject{{u"id"_s, 2}, {u"queue"_s, QJsonArray()}, {u"readFromContext"_s, QJsonArray{u"character"_s}},
                                             {u"subname"_s, u"F1"_s}, {u"type"_s, u"FunctionBlock"_s}}}},
        {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
        {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
    return messages::code(document.toVariantMap(), sender, clientId);
}

struct Host {
    ManualScheduler clock;
    WebCharactersModel slotModel;
    test::FakeHostLink link;
    WebSocketController controller{clock, &slotModel};
    bool running = false;
    int level = 3;
    QStringList log;
    HostGame game{clock, controller, slotModel,
                  HostGame::Actions{[this] { return running; },
                                    [this](const HostGame::PlayerProgram &a, const HostGame::PlayerProgram &b,
                                           const std::function<void(const QString &)> &) {
                                        log << u"merge "_s + text(a.document) + u" + "_s + text(b.document);
                                    },
                                    [this](int slot) { log << u"strip %1 sent"_s.arg(slot); },
                                    [this] { return level; }, [this] { log << u"connection info"_s; },
                                    [this](int slot, const QString &hero, const QString &) {
                                        log << u"refused %1 %2"_s.arg(slot).arg(hero);
                                    },
                                    [this](int slot) { log << u"seat given %1"_s.arg(slot); }}};

    Host()
    {
        link.edition = own;
        controller.setHostLink(&link);
        controller.setType(WebSocketController::Server);
    }
    // A client that joins and is allowed access (with the token of a player coming back);
    // its connection.
    int join(const QString &token = {})
    {
        const int index = link.connectClient();
        link.receive(index, messages::accessRequest({u"other"_s, own}, token));
        return index;
    }
    // Both players in, the host past its lobby, heroes chosen.
    void startWithHeroes()
    {
        join();
        join();
        game.startGame();
        link.receive(0, messages::character(u"main"_s, 0));
        link.receive(1, messages::character(u"b1"_s, 1));
    }
    QString token(int connection) const
    {
        return json(link.clients.at(connection).received.first()).value(messages::rejoinTokenKey.toString()).toString();
    }
    QStringList received(int index) const { return types(link.clients.at(index).received); }
};

} // namespace

class TestHostGame : public QObject
{
    Q_OBJECT

private slots:
    void accessCheck_data();
    void accessCheck();
    void connectingClientsTakeTheSlots();
    void framesOfClientsNotAllowedAreDropped();
    void heroChoice();
    void programsAreMergedPlayerOneFirst();
    void resentProgramReplacesTheOld();
    void programDuringARunIsDropped();
    void lostAndReturningClient();
    void programSteeringTheOtherHeroIsRefusedToItsPlayer();
    void newDeviceTakesALostPlayersPlaceOnceItsWaitIsOver();
    void deviceWaitingInTheLobbyTakesTheSlotThatGoesFree();
    void framesReadInTheBackgroundKeepTheirTurn();
};

void TestHostGame::accessCheck_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("ownId");
    QTest::addColumn<QString>("reply");
    const QString request = messages::accessRequest({u"x"_s, own});
    QTest::newRow("the host's edition is asked for: allowed with its id") << request << own << messages::accessAllowed(own);
    QTest::newRow("another edition: denied") << request << u"y"_s << messages::accessDenied();
    QTest::newRow("a host without an edition id accepts nobody") << messages::accessRequest({QString()}) << QString()
                                                                 << messages::accessDenied();
    QTest::newRow("a request without ids: denied") << uR"({"type":"ACCESS_TO_EFFECT_REQUEST"})"_s << own
                                                   << messages::accessDenied();
    QTest::newRow("ids that are not JSON text: no answer")
        << uR"({"type":"ACCESS_TO_EFFECT_REQUEST","data":"[oops"})"_s << own << QString();
    QTest::newRow("ids as an object instead of text: no answer")
        << uR"({"type":"ACCESS_TO_EFFECT_REQUEST","data":{"descSerialId":["0739a3ca2b79bf5d3dffb51d80d72492"]}})"_s
        << own << QString();
    QTest::newRow("a frame that is not JSON: no answer") << u"ACCESS please"_s << own << QString();
    QTest::newRow("any other message: no answer") << messages::character(u"main"_s, 0) << own << QString();
}

void TestHostGame::accessCheck()
{
    QFETCH(QString, frame);
    QFETCH(QString, ownId);
    QFETCH(QString, reply);
    const std::optional<QString> answer = AccessCheck::answer(frame, ownId);
    QCOMPARE(answer.value_or(QString()), reply);
}

void TestHostGame::connectingClientsTakeTheSlots()
{
    Host h;
    // A connection alone takes nothing: the slot comes with the allowance.
    const int first = h.link.connectClient();
    QVERIFY(h.link.clients.at(first).received.isEmpty());
    QVERIFY(!h.controller.player1Connected());
    h.link.receive(first, messages::accessRequest({own}));
    QCOMPARE(h.received(first), (QStringList{u"modelUpdate"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}));
    const QJsonObject update = json(h.link.clients.at(first).received.first());
    QCOMPARE(update.value(u"clientId"_s).toInt(), 0);
    QCOMPARE(update.value(u"data"_s).toObject().value(u"hero1_clientId"_s).toInt(), 0);
    QCOMPARE(update.value(u"data"_s).toObject().value(u"hero2_clientId"_s).toInt(), -1);
    QCOMPARE(h.token(first).size(), 32);
    QVERIFY(h.controller.player1Connected());

    const int second = h.join();
    const QJsonObject other = json(h.link.clients.at(second).received.first());
    QCOMPARE(other.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(other.value(u"data"_s).toObject().value(u"hero2_clientId"_s).toInt(), 1);
    QVERIFY(!other.value(u"data"_s).toObject().value(u"hero2_isChosen"_s).toBool());
    QVERIFY(h.controller.player2Connected());
    QVERIFY(h.token(first) != h.token(second));

    // A third gets no slot and no message, only the access answer; a repeated request gets
    // nothing at all.
    const int third = h.join();
    QCOMPARE(h.received(third), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    h.link.receive(third, messages::accessRequest({own}));
    QCOMPARE(h.received(third), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    QCOMPARE(h.controller.numberOfAllClients(), 3);
}

void TestHostGame::framesOfClientsNotAllowedAreDropped()
{
    Host h;
    const int silent = h.link.connectClient();
    const int refused = h.link.connectClient();
    h.link.receive(refused, messages::accessRequest({u"another edition"_s}));
    QCOMPARE(h.received(refused), QStringList{u"ACCESS_TO_EFFECT_DENIED"_s});
    h.link.receive(silent, messages::character(u"main"_s, silent));
    h.link.receive(refused, messages::character(u"b1"_s, refused));
    h.link.receive(refused, codeFrame(refused, u"b1"_s, u"move-up"_s));
    QVERIFY(!h.slotModel.isHeroChoosen(u"main"_s));
    QVERIFY(!h.slotModel.isHeroChoosen(u"b1"_s));
    QVERIFY(h.controller.codes().isEmpty());
    QVERIFY(h.received(silent).isEmpty());
    QCOMPARE(h.slotModel.slot(0).clientId, -1);

    // A player speaks only for its own slot, only for heroes a card offers, and its program
    // only for the hero it chose.
    const int index = h.join();
    h.link.receive(index, messages::character(u"main"_s, 1));
    h.link.receive(index, messages::character(u"wizard"_s, 0));
    h.link.receive(index, messages::character(u"b2"_s, 0));
    h.link.receive(index, uR"({"type":"character","clientId":"0","data":{"name":"main"}})"_s);
    h.link.receive(index, uR"({"type":"code","clientId":0,"character":"main","data":"not a program"})"_s);
    h.link.receive(index, codeFrame(0, u"main"_s, u"move-up"_s));
    h.link.receive(index, u"{not json"_s);
    QVERIFY(!h.slotModel.isHeroChoosen(u"main"_s));
    QVERIFY(h.controller.codes().isEmpty());
    QVERIFY(h.link.toAll.isEmpty());
}

void TestHostGame::heroChoice()
{
    Host h;
    h.join();
    h.join();
    h.link.receive(0, messages::character(u"main"_s, 0));
    QCOMPARE(types(h.link.toAll), (QStringList{u"character"_s, u"CHAR_CONFIRMED"_s}));
    QCOMPARE(json(h.link.toAll.at(1)).value(u"clientId"_s).toInt(), 0);
    QCOMPARE(h.controller.numberOfReadyClients(), 1);

    // The same player picking again counts once: "allClients" waits for the other player.
    h.link.receive(0, messages::character(u"main"_s, 0));
    QCOMPARE(h.controller.numberOfReadyClients(), 1);
    QVERIFY(!types(h.link.toAll).contains(u"allClients"_s));

    // The second asks for the same hero: only it hears that the hero is taken.
    h.link.toAll.clear();
    h.link.receive(1, messages::character(u"main"_s, 1));
    QVERIFY(h.link.toAll.isEmpty());
    const QJsonObject refusal = json(h.link.clients.at(1).received.last());
    QCOMPARE(refusal.value(u"type"_s).toString(), u"HERO_INACCESSIBLE"_s);
    QCOMPARE(refusal.value(u"hero"_s).toString(), u"main"_s);
    QCOMPARE(refusal.value(u"data"_s).toObject().value(u"hero1_name"_s).toString(), u"main"_s);
    QCOMPARE(h.controller.numberOfReadyClients(), 1);

    h.link.receive(1, messages::character(u"b1"_s, 1));
    QCOMPARE(types(h.link.toAll), (QStringList{u"character"_s, u"CHAR_CONFIRMED"_s, u"allClients"_s}));
    QCOMPARE(h.slotModel.getDataOfClient(1), u"b1"_s);
    QCOMPARE(h.controller.numberOfReadyClients(), 2);
}

void TestHostGame::programsAreMergedPlayerOneFirst()
{
    Host h;
    h.startWithHeroes();
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    QCOMPARE(h.log, QStringList{u"strip 1 sent"_s});
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    QCOMPARE(h.log, (QStringList{u"strip 1 sent"_s, u"merge "_s + program(u"move-up"_s) + u" + "_s + program(u"move-down"_s),
                                 u"strip 0 sent"_s}));
    QCOMPARE(h.controller.collectedCodeCount(), 2);
}

void TestHostGame::resentProgramReplacesTheOld()
{
    Host h;
    h.startWithHeroes();
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-left"_s));
    QCOMPARE(h.log, QStringList{u"strip 0 sent"_s});
    QCOMPARE(h.controller.collectedCodeCount(), 1);
    QCOMPARE(h.controller.codes().first().toMap().value(u"code"_s).toString(), program(u"move-left"_s));

    // Once both are in, a new program from one player merges again.
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-right"_s));
    QCOMPARE(h.log.filter(u"merge"_s),
             (QStringList{u"merge "_s + program(u"move-left"_s) + u" + "_s + program(u"move-down"_s),
                          u"merge "_s + program(u"move-left"_s) + u" + "_s + program(u"move-right"_s)}));
}

void TestHostGame::programDuringARunIsDropped()
{
    Host h;
    h.startWithHeroes();
    h.running = true;
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    QVERIFY(h.controller.codes().isEmpty());
    QVERIFY(h.log.isEmpty());
}

void TestHostGame::lostAndReturningClient()
{
    Host h;
    h.startWithHeroes();
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    const QString token = h.token(1);

    h.link.dropClient(1);
    QVERIFY(!h.controller.player2Connected());
    QCOMPARE(h.slotModel.isHeroConnected(u"b1"_s), QVariant(false));
    QCOMPARE(h.log.last(), u"connection info"_s);

    // Back on a new connection with its token: everything it needs to carry on, its program
    // included, and the same token for a later return.
    const int back = h.join(token);
    QVERIFY(h.controller.player2Connected());
    QCOMPARE(h.slotModel.isHeroConnected(u"b1"_s), QVariant(true));
    QCOMPARE(h.received(back), (QStringList{u"RECONNECT"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}));
    const QJsonObject message = json(h.link.clients.at(back).received.first());
    QCOMPARE(message.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(message.value(u"character"_s).toString(), u"b1"_s);
    QCOMPARE(message.value(u"code"_s).toString(), program(u"move-down"_s));
    QCOMPARE(message.value(u"levelIndex"_s).toInt(), 3);
    QCOMPARE(message.value(u"descSerialId"_s).toString(), own);
    QCOMPARE(message.value(u"data"_s).toObject().value(u"hero2_name"_s).toString(), u"b1"_s);
    QCOMPARE(message.value(messages::rejoinTokenKey.toString()).toString(), token);
    h.link.receive(back, codeFrame(1, u"b1"_s, u"move-up"_s));
    QCOMPARE(h.controller.codes().first().toMap().value(u"code"_s).toString(), program(u"move-up"_s));

    // A player whose program was not collected gets an empty one.
    const QString first = h.token(0);
    h.link.dropClient(0);
    QCOMPARE(json(h.link.clients.at(h.join(first)).received.first()).value(u"code"_s).toString(), QString());
}

void TestHostGame::programSteeringTheOtherHeroIsRefusedToItsPlayer()
{
    Host h;
    h.startWithHeroes();
    const qsizetype sentToOne = h.link.clients.at(1).received.size();
    // Its own hero block, then one of the other hero's: refused to player I alone, with a line.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"host refused the program of player 1 \\(main\\): its hero block 3 names \"b1\""_s));
    h.link.receive(0, codeFrameWithHeroes(0, u"main"_s, {u"main"_s, u"b1"_s}));
    QVERIFY(h.controller.codes().isEmpty());
    QVERIFY(h.log.isEmpty());
    QCOMPARE(json(h.link.clients.at(0).received.last()), json(messages::error(u"main"_s)));
    QCOMPARE(h.link.clients.at(1).received.size(), sentToOne);

    // A call that names its own hero for the function, or hands on none, would steer another
    // than the caller's: refused the same way.
    const QJsonObject other{{u"name"_s, u"character"_s}, {u"value"_s, u"b1"_s}};
    for (const QJsonArray &handed : {QJsonArray{other}, QJsonArray{}, QJsonArray{u"character"_s, other}}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
            u"host refused the program of player 1 \\(main\\): its call block 1 does not hand its hero to the function"_s));
        h.link.receive(0, codeFrameWithCall(0, u"main"_s, handed));
        QVERIFY(h.controller.codes().isEmpty());
        QCOMPARE(json(h.link.clients.at(0).received.last()), json(messages::error(u"main"_s)));
    }
    QCOMPARE(h.link.clients.at(1).received.size(), sentToOne);

    // Hero blocks of its own hero only, and a call that hands its hero on: taken.
    h.link.receive(0, codeFrameWithHeroes(0, u"main"_s, {u"main"_s, u"main"_s}));
    QCOMPARE(h.controller.collectedCodeCount(), 1);
    QCOMPARE(h.log, QStringList{u"strip 0 sent"_s});
    h.link.receive(0, codeFrameWithCall(0, u"main"_s, {u"character"_s}));
    QCOMPARE(h.controller.collectedCodeCount(), 1);
    QCOMPARE(h.log, QStringList{u"strip 0 sent"_s});
    QVERIFY(h.controller.codes().first().toMap().value(u"code"_s).toString().contains(u"F1"_s));
}

void TestHostGame::newDeviceTakesALostPlayersPlaceOnceItsWaitIsOver()
{
    Host h;
    h.startWithHeroes();
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    const QString lostToken = h.token(1);
    h.link.dropClient(1);

    // A tablet that lost its token comes in: let in, it waits while the player may still return.
    const int newDevice = h.join();
    QCOMPARE(h.received(newDevice), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    QCOMPARE(h.game.waitingConnections(), QList<int>{newDevice});
    h.clock.advance(HostGame::kLostPlayerWaitMs - 1);
    QCOMPARE(h.received(newDevice), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});

    // The wait is over: the new device plays on as player II, with the hero and the program,
    // and the host says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"host gave player II's place \\(b1\\) to a new device"_s));
    h.clock.advance(1);
    QCOMPARE(h.received(newDevice), (QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s, u"RECONNECT"_s}));
    const QJsonObject message = json(h.link.clients.at(newDevice).received.last());
    QCOMPARE(message.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(message.value(u"character"_s).toString(), u"b1"_s);
    QCOMPARE(message.value(u"code"_s).toString(), program(u"move-down"_s));
    QVERIFY(h.controller.player2Connected());
    QCOMPARE(h.log.last(), u"seat given 1"_s);
    QVERIFY(h.game.waitingConnections().isEmpty());

    // The old token is spent: the old tablet, back after all, waits for a seat.
    const int oldDevice = h.join(lostToken);
    QCOMPARE(h.received(oldDevice), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    QCOMPARE(h.game.connectionOf(1), newDevice);
}

void TestHostGame::deviceWaitingInTheLobbyTakesTheSlotThatGoesFree()
{
    Host h;
    h.join();
    h.join();
    const int third = h.join();
    QCOMPARE(h.received(third), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    h.link.dropClient(0);
    QCOMPARE(h.received(third), (QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s, u"modelUpdate"_s}));
    QCOMPARE(json(h.link.clients.at(third).received.last()).value(u"clientId"_s).toInt(), 0);
    QCOMPARE(h.game.connectionOf(0), third);
}

// Large frames are read away from the window's thread: each is still handled in its turn among
// its connection's frames and comings and goings, and refused as when it is read at once.
void TestHostGame::framesReadInTheBackgroundKeepTheirTurn()
{
    Host h;
    h.startWithHeroes();
    // Programs are read in the background, hero choices at once.
    const qsizetype from = 200;
    h.controller.setReadingInBackgroundFrom(from);
    QVERIFY(codeFrame(1, u"b1"_s, u"move-down"_s).size() >= from && messages::character(u"main"_s, 0).size() < from);

    // A program and then the player's loss: the program counts first, although only the loss
    // could have been handled at once.
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    h.link.dropClient(1);
    QVERIFY(h.log.isEmpty());
    QVERIFY(h.controller.player2Connected());
    QTRY_COMPARE(h.log, (QStringList{u"strip 1 sent"_s, u"connection info"_s}));
    QCOMPARE(h.controller.collectedCodeCount(), 1);

    // Each refused frame is followed by a hero choice read at once, whose echo shows that the
    // frame before it was handled.
    const QString padding(from, u' ');
    const QStringList echo = types({messages::character(u"main"_s, 0), messages::charConfirmed(u"main"_s, 0)});
    const struct {
        QString frame;
        QString warning;
        QStringList answer;
    } refused[] = {
        {u"{\"type\":\"code\","_s + padding, u"connection 0 sent a not JSON"_s, echo},
        {QString(40, u'[') + padding + QString(40, u']'), u"connection 0 sent a not JSON: nested more than 32 deep"_s, echo},
        {QString(IncomingMessage::maxFrameSize + 1, u' '), u"connection 0 sent a frame of \\d+ characters is too large"_s, echo},
        {codeFrameWithHeroes(0, u"main"_s, {u"main"_s, u"b1"_s}) + padding,
         u"host refused the program of player 1 \\(main\\): its hero block 3 names \"b1\""_s,
         QStringList{type(messages::error(u"main"_s))} + echo},
    };
    for (const auto &c : refused) {
        QVERIFY(c.frame.size() >= from);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(c.warning));
        const qsizetype before = h.link.clients.at(0).received.size();
        h.link.receive(0, c.frame);
        h.link.receive(0, messages::character(u"main"_s, 0));
        QTRY_COMPARE(h.received(0).mid(before), c.answer);
    }
    QCOMPARE(h.controller.collectedCodeCount(), 1);
    QCOMPARE(h.log, (QStringList{u"strip 1 sent"_s, u"connection info"_s}));

    // A peer that sends large frames faster than they are read has those beyond the bound
    // refused unread; what it sends once they are read is handled again.
    const QString junk(IncomingMessage::maxFrameSize, u' ');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
        u"host dropped a frame of \\d+ characters of connection 0: too many large frames wait to be read"_s));
    for (qsizetype sent = 0; sent <= FrameReader::maxWaitingChars; sent += junk.size())
        h.link.receive(0, junk);
    const qsizetype before = h.link.clients.at(0).received.size();
    h.link.receive(0, messages::character(u"main"_s, 0));
    QTRY_COMPARE(h.received(0).mid(before), echo);

    // The host may go while a frame is being read: nothing of it is handled then.
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
}

QTEST_GUILESS_MAIN(TestHostGame)

#include "test_hostgame.moc"
