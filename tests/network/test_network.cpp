// The two-player messages as the peers read them, a controller with no role, and the hero
// slots' operations.
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "network/incomingmessage.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

// Each private slot is a test that Qt Test runs on its own, so every one builds the controller or
// model it needs and leaves no state for the next. Nothing here opens a socket: the tests call the
// builders, the parser and the slot model directly and compare what comes back.
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus `_data`: the latter fills a table
    // and the former runs once per row. Renaming one without the other breaks the pair.
    void messageBuilders_data();
    void messageBuilders();
    void noRoleSendsNothing();
    void accessRequestCarriesItsIdsAsText();
    void slotOperations();
    void snapshotTravelsWithoutConnected();
    void malformedFrames_data();
    void malformedFrames();
    void framesNestedUpToTheLimitParse();
};

// Each row pairs the text a builder returned with the complete map a peer should read from it. A
// new message needs only a new row here; the check itself stays the same.
void TestNetwork::messageBuilders_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariantMap>("expected");
    // Builds the two-field shape many messages share. The hero is fixed to b1, so a row using this
    // helper must pass b1 to its builder as well.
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
    // The 80 is an int here while the parsed JSON may hold a wider number type; QVariant compares
    // numbers by value, so the maps still match.
    QTest::newRow("ghost win carries the percent") << messages::winGhost(80) << QVariantMap{{u"type"_s, u"WIN_GHOST"_s}, {u"percent"_s, 80}};
    QTest::newRow("draw") << messages::draw() << bare(u"DRAW"_s);
    QTest::newRow("lose") << messages::lose() << bare(u"LOSE"_s);
    QTest::newRow("lose, not all collected") << messages::loseCollect() << bare(u"LOSE_COLLECT"_s);
    QTest::newRow("ghost lose carries the percent") << messages::loseGhost(40) << QVariantMap{{u"type"_s, u"LOSE_GHOST"_s}, {u"percent"_s, 40}};
    QTest::newRow("close the end dialog") << messages::closeEndPopup() << bare(u"CLOSE_END_POPUP"_s);
    QTest::newRow("exit to the menu") << messages::exitToMenu() << bare(u"EXIT_TO_MENU"_s);
    QTest::newRow("the host closed the game") << messages::mainAppClosed() << bare(u"MAIN_APP_CLOSED"_s);
    // The type is lower-case here, unlike most others, and the level's fields sit one object
    // deeper, under `data`. The comparison is case-sensitive, so both details are part of what a
    // peer relies on.
    QTest::newRow("a level starts")
        << messages::start(4, u"loops"_s)
        << QVariantMap{{u"type"_s, u"start"_s},
                       {u"data"_s, QVariantMap{{u"levelIndex"_s, 4}, {u"categoryName"_s, u"loops"_s}}}};
    QTest::newRow("no right action") << messages::actionError(u"b1"_s) << hero(u"WRONG_ACTION_CLIENT"_s);
    QTest::newRow("access allowed names the host's edition")
        << messages::accessAllowed(u"abc"_s)
        << QVariantMap{{u"type"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}, {u"descSerialId"_s, u"abc"_s}};
    QTest::newRow("access denied") << messages::accessDenied() << bare(u"ACCESS_TO_EFFECT_DENIED"_s);
    // One field is enough, because the builders taking a snapshot are expected to pass it on
    // unchanged under `data`, whatever it holds.
    const QJsonObject snap{{u"hero1_name"_s, u"main"_s}};
    QTest::newRow("a slot given")
        << messages::modelUpdate(1, snap)
        << QVariantMap{{u"type"_s, u"modelUpdate"_s}, {u"clientId"_s, 1}, {u"data"_s, snap.toVariantMap()}};
    QTest::newRow("a hero picked")
        << messages::character(u"b1"_s, 1)
        << QVariantMap{{u"type"_s, u"character"_s}, {u"clientId"_s, 1}, {u"data"_s, QVariantMap{{u"name"_s, u"b1"_s}}}};
    QTest::newRow("a hero already taken")
        << messages::characterInaccessible(u"main"_s, snap)
        << QVariantMap{{u"type"_s, u"HERO_INACCESSIBLE"_s}, {u"hero"_s, u"main"_s}, {u"data"_s, snap.toVariantMap()}};
    QTest::newRow("a pick confirmed")
        << messages::charConfirmed(u"main"_s, 0)
        << QVariantMap{{u"type"_s, u"CHAR_CONFIRMED"_s}, {u"clientId"_s, 0}, {u"data"_s, QVariantMap{{u"name"_s, u"main"_s}}}};
    QTest::newRow("both picked") << messages::allClients() << bare(u"allClients"_s);
    QTest::newRow("the hero choice opens") << messages::heroChooseActive() << bare(u"HERO_CHOOSE_ACTIVE"_s);
    QTest::newRow("on to the levels") << messages::switchToLevels() << bare(u"SWITCH_TO_LEVELS"_s);
    QTest::newRow("the host wants the programs") << messages::codeRequest() << bare(u"CODE_REQUEST"_s);
    // The saved program goes in and comes out as text: `code` is expected to be the string "{}",
    // not an empty object. The client id is the first argument, ahead of the hero.
    QTest::newRow("a returning player gets everything back")
        << messages::reconnect(1, u"b1"_s, u"{}"_s, 7, u"abc"_s, snap)
        << QVariantMap{{u"type"_s, u"RECONNECT"_s}, {u"character"_s, u"b1"_s}, {u"code"_s, u"{}"_s},
                       {u"levelIndex"_s, 7}, {u"clientId"_s, 1}, {u"descSerialId"_s, u"abc"_s},
                       {u"data"_s, snap.toVariantMap()}};
    // Unlike the reconnect row's text, this program travels as a real JSON object, so its nested
    // list must come back as a list.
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
    // The parse error is kept and checked first, since a failed parse would only give an empty
    // object and hide the reason behind a map mismatch.
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Comparing whole maps ignores key order and spacing, but a missing, renamed or additional
    // field fails the row.
    QCOMPARE(doc.object().toVariantMap(), expected);
}

void TestNetwork::noRoleSendsNothing()
{
    // The clock is declared before the controller that is given it, so it is destroyed after it.
    ManualScheduler clock;
    WebSocketController controller(clock);
    QCOMPARE(controller.type(), int(WebSocketController::Unknown));
    QVERIFY(!controller.isServer());
    QVERIFY(!controller.isClient());
    QVERIFY(!controller.multiMode());
    QVERIFY(!controller.active());
    // With no role each of the three ways to send reports false, so a caller can tell that the
    // message went nowhere.
    QVERIFY(!controller.sendMessageToAllClients(messages::draw()));
    QVERIFY(!controller.sendMessageToServer(messages::draw()));
    QVERIFY(!controller.sendMessageToClient(messages::draw(), 0));
    // The spy starts only after the checks above, so its count covers the edit mode switch alone.
    // That switch turns multi mode on without a role having been set, and announces it once.
    QSignalSpy multi(&controller, &WebSocketController::multiModeChanged);
    controller.setServerEditMode(true);
    QVERIFY(controller.multiMode());
    QCOMPARE(multi.count(), 1);
}

void TestNetwork::accessRequestCarriesItsIdsAsText()
{
    const QJsonObject request = QJsonDocument::fromJson(messages::accessRequest({u"a"_s, u"b"_s}).toUtf8()).object();
    QCOMPARE(request.value(u"type"_s).toString(), u"ACCESS_TO_EFFECT_REQUEST"_s);
    // The ids travel encoded twice: `data` is a string holding JSON, not an object.
    QVERIFY(request.value(u"data"_s).isString());
    // The second parse opens the inner text. Reading `data` as an object straight from the frame
    // would give an empty one.
    const QJsonObject ids = QJsonDocument::fromJson(request.value(u"data"_s).toString().toUtf8()).object();
    QCOMPARE(ids.value(u"descSerialId"_s).toVariant().toStringList(), (QStringList{u"a"_s, u"b"_s}));
}

namespace {

// Both rows as "hero/clientId/chosen/connected".
QStringList rows(const WebCharactersModel &m)
{
    QStringList out;
    for (int row = 0; row < m.count(); ++row) {
        const WebCharactersModel::Slot &s = m.slot(row);
        // A row holding b1 for client 1, picked and connected, reads "b1/1/chosen/on"; one call of
        // this helper thus checks all four fields of both rows.
        out << u"%1/%2/%3/%4"_s.arg(s.character).arg(s.clientId).arg(s.isChosen ? u"chosen"_s : u"-"_s,
                                                                      s.connected ? u"on"_s : u"off"_s);
    }
    return out;
}

} // namespace

// The steps share one model and build on each other, so their order matters: a step moved or
// removed changes the rows the later ones expect.
void TestNetwork::slotOperations()
{
    WebCharactersModel m;
    QSignalSpy changed(&m, &WebCharactersModel::changed);
    QSignalSpy other(&m, &WebCharactersModel::otherPlayerChose);
    QCOMPARE(rows(m), (QStringList{u"?/-1/-/off"_s, u"?/-1/-/off"_s}));

    // Connecting clients take the free rows in order; a third finds none.
    QCOMPARE(m.isEmptySlot(), (QVariantMap{{u"emptySlot"_s, true}, {u"clientId"_s, 0}}));
    // Despite its name the call also claims the row it finds. Client 0 took the first row just
    // before, so the same call now answers 1.
    QCOMPARE(m.isEmptySlot(), (QVariantMap{{u"emptySlot"_s, true}, {u"clientId"_s, 1}}));
    QCOMPARE(m.isEmptySlot(), (QVariantMap{{u"emptySlot"_s, false}, {u"clientId"_s, -1}}));
    // Three calls but two signals: the refused third one changed nothing and announced nothing.
    QCOMPARE(changed.count(), 2);

    m.setNameByClientId(1, u"b1"_s);
    QVERIFY(m.isHeroChoosen(u"b1"_s));
    QVERIFY(!m.isHeroChoosen(u"main"_s));
    QCOMPARE(m.getDataOfClient(1), u"b1"_s);
    // An unknown client id gives "?", the same text as a row without a hero, so this answer can't
    // tell the two apart.
    QCOMPARE(m.getDataOfClient(5), u"?"_s);

    // A lost client keeps its hero; it comes back connected.
    QCOMPARE(m.getHeroOfClient(1), u"b1"_s);
    // Asking for the lost client's hero just above also marks its row as disconnected; it is not a
    // plain getter.
    QCOMPARE(m.isHeroConnected(u"b1"_s), QVariant(false));
    // The answer has three states: true, false, or an invalid QVariant when no row holds the hero.
    // Turning it into a bool would merge the last two.
    QVERIFY(!m.isHeroConnected(u"main"_s).isValid());
    QCOMPARE(m.getHeroOfClient(7), QString());
    // This lookup also has an effect: it marks the returning client's row connected again, as the
    // rows compared below show. An unknown id gives an empty map.
    QCOMPARE(m.getDataForReconectedPlayer(1), (QVariantMap{{u"clientId"_s, 1}, {u"character"_s, u"b1"_s}}));
    QVERIFY(m.getDataForReconectedPlayer(3).isEmpty());
    QCOMPARE(rows(m), (QStringList{u"?/0/-/on"_s, u"b1/1/chosen/on"_s}));

    // Only the chosen flag is cleared; the hero, the client id and the connection stay.
    m.setIsChosenByName(false, u"b1"_s);
    QCOMPARE(rows(m).at(1), u"b1/1/-/on"_s);

    // The other player's pick takes the row already holding that client, without changed().
    const int before = changed.count();
    // Client 0 already has the first row but no hero, so the pick fills that row instead of taking
    // another.
    m.setOtherPlayerData(0, u"main"_s);
    QCOMPARE(rows(m).at(0), u"main/0/chosen/on"_s);
    QCOMPARE(other.count(), 1);
    QCOMPARE(changed.count(), before);

    m.reset();
    QCOMPARE(rows(m), (QStringList{u"?/-1/-/off"_s, u"?/-1/-/off"_s}));
    QCOMPARE(changed.count(), before);
    // On a fresh model the pick of the other player goes to the first free row.
    m.setOtherPlayerData(1, u"b1"_s);
    // The row is chosen by being free, not by the client id: client 1 lands in the first row here,
    // so a row's index must not be taken for its client's id.
    QCOMPARE(rows(m), (QStringList{u"b1/1/chosen/on"_s, u"?/-1/-/off"_s}));
}

void TestNetwork::snapshotTravelsWithoutConnected()
{
    WebCharactersModel host;
    host.isEmptySlot();
    host.setNameByClientId(0, u"main"_s);
    const QJsonObject snapshot = host.snapshot();
    // Keys count heroes from 1 while client ids count from 0, so hero1 belongs to client 0. A free
    // row is sent too, as "?" with id -1.
    QCOMPARE(snapshot.toVariantMap(),
             (QVariantMap{{u"hero1_name"_s, u"main"_s}, {u"hero1_clientId"_s, 0}, {u"hero1_isChosen"_s, true},
                          {u"hero2_name"_s, u"?"_s}, {u"hero2_clientId"_s, -1}, {u"hero2_isChosen"_s, false}}));

    WebCharactersModel client;
    // Both rows are claimed first so that both are connected. The snapshot then resets the second
    // row's id to -1 while it stays "on", which shows that applying one leaves the connection
    // alone.
    client.isEmptySlot();
    client.isEmptySlot();
    QVERIFY(client.applySnapshot(snapshot));
    QCOMPARE(rows(client), (QStringList{u"main/0/chosen/on"_s, u"?/-1/-/on"_s}));

    // A snapshot with a wrong value changes no row.
    QJsonObject bad = snapshot;
    bad.insert(u"hero2_clientId"_s, 99);
    QVERIFY(!client.applySnapshot(bad));
    // Each bad copy starts again from the good snapshot, so exactly one field is wrong at a time:
    // an id out of range, a name with markup, then a missing key.
    bad = snapshot;
    bad.insert(u"hero1_name"_s, u"<b>boss</b>"_s);
    QVERIFY(!client.applySnapshot(bad));
    bad = snapshot;
    bad.remove(u"hero2_isChosen"_s);
    QVERIFY(!client.applySnapshot(bad));
    QCOMPARE(rows(client), (QStringList{u"main/0/chosen/on"_s, u"?/-1/-/on"_s}));
}

// A "start" frame whose data holds arrays `depth` deep inside the frame's own object.
static QString nested(int depth)
{
    // A depth of 3 gives {"type":"start","data":[[[]]]}, which is four levels in all, as the
    // frame's object counts as one.
    return uR"({"type":"start","data":)"_s + QString(depth, u'[') + QString(depth, u']') + u"}"_s;
}

void TestNetwork::framesNestedUpToTheLimitParse()
{
    // With the frame's object, maxDepth - 1 arrays reach exactly maxDepth, the deepest frame
    // accepted. The malformed rows hold its counterpart, one array more.
    const IncomingMessage m = IncomingMessage::parse(nested(IncomingMessage::maxDepth - 1));
    QVERIFY2(m.isValid(), qPrintable(m.error()));
    // Brackets inside a text are no nesting.
    const IncomingMessage text = IncomingMessage::parse(uR"({"type":"start","data":")"_s + QString(1000, u'[') + uR"("})"_s);
    // The 1,000 brackets are never closed, so a depth count that ignored quotes would refuse this
    // frame.
    QVERIFY2(text.isValid(), qPrintable(text.error()));
}

void TestNetwork::malformedFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("not JSON") << u"hello"_s;
    QTest::newRow("a JSON array") << u"[1,2]"_s;
    QTest::newRow("a number") << u"42"_s;
    QTest::newRow("no type") << uR"({"data":{}})"_s;
    QTest::newRow("a type that is not text") << uR"({"type":7})"_s;
    // The frame is well-formed JSON with a text type, so its size is the only reason left to
    // refuse it.
    QTest::newRow("a frame of two megabytes") << (uR"({"type":"start","x":")"_s + QString(2 * 1024 * 1024, u'a') + uR"("})"_s);
    QTest::newRow("data nested 1,000 deep") << nested(1000);
    QTest::newRow("data one level too deep") << nested(IncomingMessage::maxDepth);
}

// A refused frame must also carry an error text, so that whoever reports it has something to show.
void TestNetwork::malformedFrames()
{
    QFETCH(QString, frame);
    const IncomingMessage m = IncomingMessage::parse(frame);
    QVERIFY(!m.isValid());
    QVERIFY(!m.error().isEmpty());
}

// This main creates no GUI application, which suffices because the tests use no window.
QTEST_GUILESS_MAIN(TestNetwork)

#include "test_network.moc"
