// The host's side of a two-player game: the access check, hero slots for connecting clients,
// the hero choice, collecting and merging the two programs, and clients that drop out and come
// back. Every frame from a client is untrusted.
#include "engine/scheduler.h"
#include "network/accesscheck.h"
#include "network/hostgame.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString own = u"0739a3ca2b79bf5d3dffb51d80d72492"_s;

QJsonObject json(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }
QString type(const QString &text) { return json(text).value(u"type"_s).toString(); }
QStringList types(const QStringList &frames)
{
    QStringList out;
    for (const QString &f : frames)
        out << type(f);
    return out;
}

QString program(const QString &move)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"blocks"_s, QJsonArray{move}}}).toJson(QJsonDocument::Compact));
}

QString codeFrame(int clientId, const QString &hero, const QString &move)
{
    return messages::code(QJsonDocument::fromJson(program(move).toUtf8()).object().toVariantMap(), hero, clientId);
}

struct Host {
    ManualScheduler clock;
    WebCharactersModel slotModel;
    test::FakeHostLink link;
    WebSocketController controller{clock, &slotModel};
    bool running = false;
    int level = 3;
    QStringList log;
    HostGame game{controller, slotModel,
                  HostGame::Actions{[this] { return running; },
                                    [this](const QString &a, const QString &b) { log << u"merge "_s + a + u" + "_s + b; },
                                    [this](int slot) { log << u"strip %1 sent"_s.arg(slot); },
                                    [this] { return level; }, [this] { log << u"connection info"_s; }}};

    Host()
    {
        link.edition = own;
        controller.setHostLink(&link);
        controller.setType(WebSocketController::Server);
    }
    // A client that joins and is allowed access; its index.
    int join()
    {
        const int index = link.connectClient();
        link.receive(index, messages::accessRequest({u"other"_s, own}));
        return index;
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
    h.join();
    const QJsonObject first = json(h.link.clients.at(0).received.first());
    QCOMPARE(first.value(u"type"_s).toString(), u"modelUpdate"_s);
    QCOMPARE(first.value(u"clientId"_s).toInt(), 0);
    QCOMPARE(first.value(u"data"_s).toObject().value(u"hero1_clientId"_s).toInt(), 0);
    QCOMPARE(first.value(u"data"_s).toObject().value(u"hero2_clientId"_s).toInt(), -1);
    QVERIFY(h.controller.player1Connected());

    h.join();
    const QJsonObject second = json(h.link.clients.at(1).received.first());
    QCOMPARE(second.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(second.value(u"data"_s).toObject().value(u"hero2_clientId"_s).toInt(), 1);
    QVERIFY(!second.value(u"data"_s).toObject().value(u"hero2_isChosen"_s).toBool());
    QVERIFY(h.controller.player2Connected());

    // A third gets no slot and no message, only the access answer.
    h.join();
    QCOMPARE(h.received(2), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
    QCOMPARE(h.controller.numberOfAllClients(), 3);
}

void TestHostGame::framesOfClientsNotAllowedAreDropped()
{
    Host h;
    const int silent = h.link.connectClient();
    const int refused = h.link.connectClient();
    h.link.receive(refused, messages::accessRequest({u"another edition"_s}));
    QCOMPARE(h.received(refused), (QStringList{u"modelUpdate"_s, u"ACCESS_TO_EFFECT_DENIED"_s}));
    h.link.receive(silent, messages::character(u"main"_s, silent));
    h.link.receive(refused, messages::character(u"b1"_s, refused));
    h.link.receive(refused, codeFrame(refused, u"b1"_s, u"move-up"_s));
    QVERIFY(!h.slotModel.isHeroChoosen(u"main"_s));
    QVERIFY(!h.slotModel.isHeroChoosen(u"b1"_s));
    QVERIFY(h.controller.codes().isEmpty());
    QCOMPARE(h.received(silent), QStringList{u"modelUpdate"_s});

    // An allowed client speaks only for its own slot, and only with values that make sense.
    const int index = h.join();
    h.link.receive(index, messages::character(u"main"_s, 0));
    h.link.receive(index, messages::character(u"wizard"_s, index));
    h.link.receive(index, uR"({"type":"character","clientId":"2","data":{"name":"main"}})"_s);
    h.link.receive(index, uR"({"type":"code","clientId":2,"character":"main","data":"not a program"})"_s);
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
    h.join();
    h.join();
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));
    QCOMPARE(h.log, QStringList{u"strip 1 sent"_s});
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    QCOMPARE(h.log, (QStringList{u"strip 1 sent"_s, u"strip 0 sent"_s,
                                 u"merge "_s + program(u"move-up"_s) + u" + "_s + program(u"move-down"_s)}));
    QCOMPARE(h.controller.collectedCodeCount(), 2);
}

void TestHostGame::resentProgramReplacesTheOld()
{
    Host h;
    h.join();
    h.join();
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
    h.join();
    h.running = true;
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    QVERIFY(h.controller.codes().isEmpty());
    QVERIFY(h.log.isEmpty());
}

void TestHostGame::lostAndReturningClient()
{
    Host h;
    h.join();
    h.join();
    h.link.receive(0, messages::character(u"main"_s, 0));
    h.link.receive(1, messages::character(u"b1"_s, 1));
    h.link.receive(1, codeFrame(1, u"b1"_s, u"move-down"_s));

    h.link.closeClient(1);
    QVERIFY(!h.controller.player2Connected());
    QCOMPARE(h.slotModel.isHeroConnected(u"b1"_s), QVariant(false));
    QCOMPARE(h.log.last(), u"connection info"_s);

    // Back at its old index: everything it needs to carry on, its program included.
    h.link.reopenClient(1);
    QVERIFY(h.controller.player2Connected());
    QCOMPARE(h.slotModel.isHeroConnected(u"b1"_s), QVariant(true));
    const QJsonObject back = json(h.link.clients.at(1).received.last());
    QCOMPARE(back.value(u"type"_s).toString(), u"RECONNECT"_s);
    QCOMPARE(back.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(back.value(u"character"_s).toString(), u"b1"_s);
    QCOMPARE(back.value(u"code"_s).toString(), program(u"move-down"_s));
    QCOMPARE(back.value(u"levelIndex"_s).toInt(), 3);
    QCOMPARE(back.value(u"descSerialId"_s).toString(), own);
    QCOMPARE(back.value(u"data"_s).toObject().value(u"hero2_name"_s).toString(), u"b1"_s);

    // A player whose program was not collected gets an empty one; the access check is asked
    // again before its frames count.
    h.link.closeClient(0);
    h.link.reopenClient(0);
    const QJsonObject first = json(h.link.clients.at(0).received.last());
    QCOMPARE(first.value(u"type"_s).toString(), u"RECONNECT"_s);
    QCOMPARE(first.value(u"code"_s).toString(), QString());
    h.link.receive(0, codeFrame(0, u"main"_s, u"move-up"_s));
    QCOMPARE(h.controller.collectedCodeCount(), 1);
}

QTEST_GUILESS_MAIN(TestHostGame)

#include "test_hostgame.moc"
