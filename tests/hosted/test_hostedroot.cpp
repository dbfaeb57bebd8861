// The root under the Quorvel player, without a window: what init and the loaded composition
// root start (role, floor mode, levels, tutorial, application state), the answers to the
// player's state signals, and the smoke run's timeline.
#include "fakeplayer.h"
#include "../support/logcapture.h"

#include "board/globallevellist.h"
#include "engine/promiseobject.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "hosted/hostedroot.h"
#include "hosted/interactionsettings.h"
#include "hosted/smokerun.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/jsonfile.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Puts a hosted root over a real composition root, a fake player and a hand-advanced clock, then
// checks what each call leaves in the application state, the game, the views and the player's
// record of requests. Test functions build their own World, so nothing carries over between rows.
// The usual path is edition type, init, then layoutLoaded, after which answers are fed in as a key
// and a JSON text. The smoke run cases move only when the clock is advanced. The last two cases
// call the interaction settings directly and need no World.
const QString kLevelFolder = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;


// The game's shared objects without a window and the hosted root over them.
struct World
{
    // Members are built in declaration order, which this list relies on: the hosted root takes
    // references into the composition root and to the player and clock, so those must come first.
    // The quit callback only counts, which lets a test see that the application asked to end
    // without ending the test process.
    explicit World(const QStringList &arguments = {})
        : root(clock, &sounds)
        , hosted(HostedRoot::Parts{root.appState(), root.game(), root.viewRoot(), root.webSocketController(),
                                   *qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s)),
                                   root.translations(), root.appsModel(), player, clock, arguments,
                                   [this] { ++quits; }})
    {
        // The host can be handed over only here, once both objects exist, because each one needs
        // the other.
        root.setHost(&hosted);
        // Two files make the valid level indexes 0 and 1. The expected lists of finished levels
        // further down depend on this count.
        player.levels = {kLevelFolder + u"basic-0.json"_s, kLevelFolder + u"basic-1.json"_s};
    }
    // The hosted root is declared after the composition root and so is destroyed first. Clearing
    // the host here keeps the composition root from holding a pointer to a destroyed object while
    // it is torn down.
    ~World() { root.setHost(nullptr); }

    // init with these records and the composition root loaded.
    void start(const QVariant &configuration, const QVariant &settings = {})
    {
        // Type 27 replaces a type set earlier, so the tests of other editions make these three
        // calls themselves. A role set with setWebSocketType before start does stay in force when
        // no configuration is given.
        hosted.setAppType(27);
        hosted.init(configuration, settings);
        hosted.layoutLoaded();
    }
    QVariantMap appState() const { return root.appState().record().toMap(); }
    Game &game() { return root.game(); }

    // Keep this order when adding members: clock and sounds outlive the composition root that uses
    // them, and the player outlives the hosted root.
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root;
    FakePlayer player;
    HostedRoot hosted;
    int quits = 0;
};

// A literal that does not parse gives an empty map instead of an error, so a typing mistake here
// shows up as a failed comparison in the test that uses it.
QVariantMap object(const char *json) { return QJsonDocument::fromJson(json).object().toVariantMap(); }

} // namespace

class TestHostedRoot : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in declaration order and feeds each test the rows of the slot with
    // its name plus _data.
    void editionsByType_data();
    void editionsByType();
    void configurationSetsRoleFloorAndTutorial_data();
    void configurationSetsRoleFloorAndTutorial();
    void loadedRootListsLevelsAndAsksForState();
    void levelNamesFollowTheEdition_data();
    void levelNamesFollowTheEdition();
    void storedSettingsBecomeTheState_data();
    void storedSettingsBecomeTheState();
    void stateAnswers_data();
    void stateAnswers();
    void savedProgramLoadsIntoTheEngine();
    void savedProgramOfAnotherLevelIsNotLoaded();
    void firstStateAnswerEndsThePlayerCodes();
    void packageAnswers_data();
    void packageAnswers();
    void newWholeState_data();
    void newWholeState();
    void profileChange();
    void finishedLevelsReachThePlayer();
    void smokeRunTimeline_data();
    void smokeRunTimeline();
    void runTestsArgumentPlaysTheFirstLevelAndQuits();
    void runTestsAnswersItsResult();
    void simulatedInputArea_data();
    void simulatedInputArea();
    void trackerSettingsDefaultWhileAbsent();
    void clientKeepsItsRejoinTokenInItsSettings();
};

// Follows the token both ways: from the stored settings into the socket controller at init, and
// from the controller back to the player's storage when it changes.
void TestHostedRoot::clientKeepsItsRejoinTokenInItsSettings()
{
    World world;
    // The role has to be known before init, since that is where the stored token is either taken
    // up or left alone.
    world.hosted.setWebSocketType(WebSocketController::Client);
    world.start(QVariant(), object(R"({"rejoinToken": "t-1"})"));
    QCOMPARE(world.root.webSocketController().rejoinToken(), u"t-1"_s);
    world.root.webSocketController().setRejoinToken(u"t-2"_s);
    // The new token goes out under its own key as soon as it is set, with no separate save call.
    QVERIFY(world.player.saved.contains(qMakePair(u"rejoinToken"_s, QVariant(u"t-2"_s))));

    // A host has no token of its own to read or keep.
    World host;
    // The configuration makes this World a host, so the stored t-9 must stay unread, and the t-3
    // set below must not appear among the saved entries.
    host.start(QVariant(object(R"({"isInteractive": false, "isServer": true})")), object(R"({"rejoinToken": "t-9"})"));
    QCOMPARE(host.root.webSocketController().rejoinToken(), QString());
    host.root.webSocketController().setRejoinToken(u"t-3"_s);
    for (const auto &entry : std::as_const(host.player.saved))
        QVERIFY(entry.first != u"rejoinToken"_s);
}

// The first row takes its tutorial flag from the edition table itself, so it checks that the
// hosted root agrees with the table. The other rows pin fixed values.
void TestHostedRoot::editionsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tutorial");
    QTest::addColumn<bool>("big");
    QTest::newRow("the parameter set's start, a course edition")
        << 9 << AppsModel().hasTutorialOfType(9).toBool() << false;
    QTest::newRow("the edition of every course, with the tutorial") << 27 << true << true;
    QTest::newRow("the server edition, without one") << 28 << false << false;
    QTest::newRow("a type the table does not have") << 99 << false << false;
}

void TestHostedRoot::editionsByType()
{
    QFETCH(int, type);
    QFETCH(bool, tutorial);
    QFETCH(bool, big);
    World world;
    // Before a type is set the edition is 9, which is what the first row's type repeats.
    QCOMPARE(world.hosted.editionType(), 9);
    world.hosted.setAppType(type);
    QCOMPARE(world.hosted.getSerialId(), AppsModel().serialIdOfType(type).toString());
    QCOMPARE(world.hosted.hasTutorial(), tutorial);
    QCOMPARE(world.hosted.isBigAppVersion(), big);
}

// The tutorial is expected exactly where the resulting role is 0. Role 1 comes from the
// configuration and role 2 from the launcher, and both leave it out.
void TestHostedRoot::configurationSetsRoleFloorAndTutorial_data()
{
    QTest::addColumn<QVariant>("configuration");
    QTest::addColumn<int>("launcherRole");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("floor");
    QTest::addColumn<bool>("tutorial");
    QTest::newRow("a server configuration: host role, no tutorial")
        << QVariant(object(R"({"isInteractive": false, "isServer": true})")) << 0 << 1 << false << false;
    QTest::newRow("a floor configuration: floor mode, single player with the tutorial")
        << QVariant(object(R"({"isInteractive": true, "isServer": false})")) << 0 << 0 << true << true;
    // An invalid variant stands for a launcher that passes no configuration. It differs from the
    // floor row in one result: floor mode stays off, while the tutorial is still requested.
    QTest::newRow("no configuration: no role, no floor mode") << QVariant() << 0 << 0 << false << true;
    QTest::newRow("a client launcher's own role, without a configuration") << QVariant() << 2 << 2 << false << false;
}

void TestHostedRoot::configurationSetsRoleFloorAndTutorial()
{
    QFETCH(QVariant, configuration);
    QFETCH(int, launcherRole);
    QFETCH(int, role);
    QFETCH(bool, floor);
    QFETCH(bool, tutorial);
    World world;
    // The spy has to exist before start, because the request is emitted while start runs and an
    // earlier signal cannot be counted afterwards.
    QSignalSpy tutorials(&world.hosted, &HostedRoot::tutorialRequested);
    // In the server row this sets 0 and the configuration then turns it into 1. In the client row
    // there is no configuration, so the 2 set here is still there at the end.
    world.hosted.setWebSocketType(launcherRole);
    world.start(configuration);
    QCOMPARE(world.root.webSocketController().type(), role);
    QCOMPARE(world.game().floorVersion(), floor);
    QCOMPARE(world.hosted.interactive(), floor);
    QCOMPARE(tutorials.size(), tutorial ? 1 : 0);
    // The signal's argument is a path inside the folder of edition 27, the type that start sets.
    if (tutorial)
        QCOMPARE(tutorials.first().first().toString(), kLevelFolder + u"TutorialData"_s);
}

// Splits the start into its steps to show what waits for the layout: init alone marks the root as
// started but asks the player for nothing.
void TestHostedRoot::loadedRootListsLevelsAndAsksForState()
{
    World world;
    world.hosted.setAppType(27);
    world.hosted.init();
    QVERIFY(world.hosted.started());
    QVERIFY(!world.hosted.layoutReady());
    QVERIFY(world.player.asked.isEmpty());
    // Levels handed in before the root loaded are used too; the player's listing comes last.
    world.hosted.initLevels({kLevelFolder + u"basic-5.json"_s});
    world.hosted.layoutLoaded();
    QVERIFY(world.hosted.layoutReady());
    QCOMPARE(world.player.levelsAskedFor, world.hosted.getSerialId());
    auto *levels = qobject_cast<GlobalLevelList *>(world.root.object(u"globalLevelList"_s));
    // One level was handed in and the player lists two. The result is 2 and not 3, so the player's
    // listing replaces the earlier one instead of adding to it.
    QCOMPARE(levels->count(), 2);
    // The comparison is exact, so an extra, missing or reordered request fails. Coins are asked
    // for twice in different places: once for this application here and once for the package
    // below.
    QCOMPARE(world.player.asked, (QStringList{u"doneLevelsArray"_s, u"coinsEarned"_s}));
    QCOMPARE(world.player.askedPackage, QStringList{u"coinsEarned"_s});
    QVERIFY(world.root.viewRoot().viewsInitialized());
    // A second load report starts nothing twice.
    world.hosted.layoutLoaded();
    // Still the two requests from the first report, so the start is guarded against running again.
    QCOMPARE(world.player.asked.size(), 2);
}

// The expected names are fixed Polish texts, so a change to the wording or order of the language
// table has to be repeated here.
void TestHostedRoot::levelNamesFollowTheEdition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("the edition of every course: the first course's names")
        << 27 << u"Ruch w jednym kierunku"_s << u"Nawigowanie"_s;
    QTest::newRow("a two-player package: its own ten names") << 30 << u"Skała na drodze"_s << u"Tor przeszkód - rywalizacja"_s;
    QTest::newRow("the server edition: every package's names, the first package's first")
        << 26 << u"Dwie drogi"_s << u"Labirynt - rywalizacja"_s;
}

// The level list of an edition that is not the full one takes the names of its own table, so a
// host on a two-player package lists that package's levels by their names.
void TestHostedRoot::levelNamesFollowTheEdition()
{
    QFETCH(int, type);
    QFETCH(QString, first);
    QFETCH(QString, chapter);
    World world;
    world.hosted.setAppType(type);
    // Every row runs as a host, including the full edition, so that the type is the one thing that
    // differs between rows.
    world.hosted.init(object(R"({"isInteractive": false, "isServer": true})"));
    world.hosted.layoutLoaded();
    auto *levels = qobject_cast<GlobalLevelList *>(world.root.object(u"globalLevelList"_s));
    // The count comes from the player's two files even where the edition's table has ten names.
    // The table supplies the texts and the listing decides how many levels there are.
    QCOMPARE(levels->count(), 2);
    QCOMPARE(levels->get(0).value(u"mName"_s).toString(), first);
    QCOMPARE(levels->get(0).value(u"mCategory"_s).toString(), chapter);
}

// The coins have a column of their own because the expected state may lack the coinsEarned key
// altogether, while the game still reports 0.
void TestHostedRoot::storedSettingsBecomeTheState_data()
{
    QTest::addColumn<QVariant>("settings");
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<int>("coins");
    QTest::newRow("no stored settings: both offers on, nothing finished")
        << QVariant() << object(R"({"showFirstStep": true, "showAppDownload": true, "doneLevelsArray": [], "playerCodes": []})")
        << 0;
    // A stored false is respected and a missing showFirstStep becomes true. The finished levels
    // keep their stored order, so [1, 0] is not sorted.
    QTest::newRow("settings without showFirstStep: it becomes true")
        << QVariant(object(R"({"showAppDownload": false, "doneLevelsArray": [1, 0], "coinsEarned": 4})"))
        << object(R"({"showFirstStep": true, "showAppDownload": false, "doneLevelsArray": [1, 0], "playerCodes": [], "coinsEarned": 4})")
        << 4;
    // Of the seven entries only the first 1 stays: "x" is not a number, -3 is negative, 1.5 is not
    // whole, the second 1 is a duplicate, and 2 and 2147483647 lie past the last index, 1. The
    // unusable coins value becomes a stored 0, whereas missing coins leave no key.
    QTest::newRow("values of the wrong kind fall back, levels are checked (the edition lists two)")
        << QVariant(object(R"({"showFirstStep": "yes", "doneLevelsArray": [1, "x", -3, 1.5, 1, 2, 2147483647], "coinsEarned": "many"})"))
        << object(R"({"showFirstStep": true, "showAppDownload": true, "doneLevelsArray": [1], "playerCodes": [], "coinsEarned": 0})")
        << 0;
}

// The same values are read from four places, the state record, the game, the view root and the
// settings record, because a fallback applied to one of them alone would leave the others
// disagreeing.
void TestHostedRoot::storedSettingsBecomeTheState()
{
    QFETCH(QVariant, settings);
    QFETCH(QVariantMap, state);
    QFETCH(int, coins);
    World world;
    world.start(QVariant(), settings);
    QCOMPARE(world.appState(), state);
    QCOMPARE(world.game().showFirstStep(), state.value(u"showFirstStep"_s).toBool());
    QCOMPARE(world.game().showAppDownload(), state.value(u"showAppDownload"_s).toBool());
    QCOMPARE(world.game().coinsEarned(), coins);
    QCOMPARE(world.root.viewRoot().levelDoneIndex(), state.value(u"doneLevelsArray"_s).toList());
    // The defaults are written back into the settings record.
    if (settings.isValid())
        QCOMPARE(world.hosted.appSettings().toMap(), state);
}

// Rows begin with 3 coins, no finished level and the first-steps offer on. An answer that is
// refused has to leave exactly those values behind, so 3 in the coins column means untouched.
void TestHostedRoot::stateAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coins");
    QTest::addColumn<QVariantList>("done");
    QTest::addColumn<bool>("firstStep");
    QTest::addColumn<bool>("failed");
    const QVariantList none;
    QTest::newRow("coins as the text 7") << u"coinsEarned"_s << u"7"_s << 7 << none << true << false;
    QTest::newRow("coins that are not JSON are ignored") << u"coinsEarned"_s << u"7 coins{"_s << 3 << none << true << true;
    // This text is valid JSON but holds a string, so it is refused for its kind and not for its
    // syntax. A number in quotes is not converted.
    QTest::newRow("coins that are not a number are ignored") << u"coinsEarned"_s << u"\"7\""_s << 3 << none << true << true;
    // From [1, 0, 9, 1] the 9 is dropped because two levels are listed, and the second 1 as a
    // duplicate, leaving [1, 0]. Dropping entries does not count as a failure, so no message is
    // logged.
    QTest::newRow("finished levels, of the levels listed") << u"doneLevelsArray"_s << u"[1, 0, 9, 1]"_s << 3
                                                           << QVariantList{1, 0} << true << false;
    QTest::newRow("finished levels that are not a list") << u"doneLevelsArray"_s << u"{\"a\": 1}"_s << 3 << none << true << true;
    QTest::newRow("the first-steps offer") << u"showFirstStep"_s << u"false"_s << 3 << none << false << false;
    // An unknown key is passed over quietly, unlike a known key with an unusable value, which logs
    // a failure.
    QTest::newRow("a key of another name") << u"somethingElse"_s << u"[1]"_s << 3 << none << true << false;
}

void TestHostedRoot::stateAnswers()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, coins);
    QFETCH(QVariantList, done);
    QFETCH(bool, firstStep);
    QFETCH(bool, failed);
    World world;
    world.start(QVariant(), object(R"({"coinsEarned": 3})"));
    QStringList debugLines;
    {
        // The capture lives only for this one call, so messages from start or from the comparisons
        // below cannot be mistaken for its result.
        test::LogCapture log(QtDebugMsg);
        world.hosted.receiveState(key, text);
        debugLines = log.lines();
    }
    QCOMPARE(world.game().coinsEarned(), coins);
    // The finished levels are held by the game, the view root and the state record. One answer has
    // to update all three.
    QCOMPARE(world.game().doneLevelsArray(), done);
    QCOMPARE(world.root.viewRoot().levelDoneIndex(), done);
    QCOMPARE(world.appState().value(u"doneLevelsArray"_s).toList(), done);
    QCOMPARE(world.game().showFirstStep(), firstStep);
    QCOMPARE(world.appState().value(u"showFirstStep"_s).toBool(), firstStep);
    QCOMPARE(debugLines.contains(u"App state receive failed"_s), failed);
}

// Uses a level's own solution as the saved program, which gives a realistic text without a second
// fixture. No level is open at this point, and the program of level 12 is accepted.
void TestHostedRoot::savedProgramLoadsIntoTheEngine()
{
    World world;
    world.start(QVariant());
    const QVariantMap level = readJsonFile(kLevelFolder + u"basic-12.json"_s).toMap();
    const QVariant program = level.value(u"validCode"_s);
    // The answer must be handed over as text. A solution already stored as a string is used as it
    // is, and a structured one is turned into JSON first.
    const QString text = program.typeId() == QMetaType::QString
                             ? program.toString()
                             : QString::fromUtf8(QJsonDocument::fromVariant(program).toJson());
    QVERIFY(!world.game().property("playerCode").toBool());
    world.hosted.receiveState(u"savedCode12"_s, text);
    QVERIFY(world.game().property("playerCode").toBool());
    auto *queue = qobject_cast<QueueEngine *>(world.root.object(u"queueEngine"_s));
    QVERIFY(queue);
    const QJsonObject engine = queue->serialize();
    QCOMPARE(engine.value(u"blocks"_s).toArray().size(),
             QJsonDocument::fromJson(text.toUtf8()).object().value(u"blocks"_s).toArray().size());
    // Guards the comparison above, which would also hold if both sides were empty.
    QVERIFY(engine.value(u"blocks"_s).toArray().size() > 3);
}

// The same program text is sent under two keys, so the level number in the key is the only thing
// that can decide. With level 1 open, savedCode12 is ignored and savedCode1 is loaded.
void TestHostedRoot::savedProgramOfAnotherLevelIsNotLoaded()
{
    World world;
    world.start(QVariant());
    QVERIFY(world.game().initLevelAndBoard(1));
    // Opening the level asked the player for its saved program.
    QVERIFY(world.player.asked.contains(u"savedCode1"_s));
    const QString program = QString::fromUtf8(
        QJsonDocument::fromVariant(readJsonFile(kLevelFolder + u"basic-12.json"_s).toMap().value(u"validCode"_s)).toJson());
    world.hosted.receiveState(u"savedCode12"_s, program);
    QVERIFY(!world.game().property("playerCode").toBool());
    world.hosted.receiveState(u"savedCode1"_s, program);
    QVERIFY(world.game().property("playerCode").toBool());
}

// Until the player has answered once, programs are kept in the playerCodes array of the state. The
// first answer removes that array, and the switch is not made a second time.
void TestHostedRoot::firstStateAnswerEndsThePlayerCodes()
{
    World world;
    world.start(QVariant());
    QVERIFY(world.hosted.saveCodesInArray());
    QVERIFY(world.appState().contains(u"playerCodes"_s));
    QSignalSpy switched(&world.hosted, &HostedRoot::saveCodesInArrayChanged);
    // Even an answer that is ignored switches the programs over to the player's storage.
    world.hosted.receiveState(u"somethingElse"_s, u"not json"_s);
    QVERIFY(!world.hosted.saveCodesInArray());
    QVERIFY(!world.appState().contains(u"playerCodes"_s));
    world.hosted.receiveState(u"coinsEarned"_s, u"1"_s);
    // Two answers arrived but the property changed once, at the first of them.
    QCOMPARE(switched.size(), 1);
}

// The package's coins begin at 0, so 0 marks the rows whose answer is not taken. As with the
// application's answers, broken JSON logs a failure and an unknown key does not.
void TestHostedRoot::packageAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coins");
    QTest::addColumn<bool>("failed");
    QTest::newRow("the package's coins") << u"coinsEarned"_s << u"12"_s << 12 << false;
    QTest::newRow("the package's coins as broken JSON") << u"coinsEarned"_s << u"12]"_s << 0 << true;
    QTest::newRow("a key of another name") << u"other"_s << u"5"_s << 0 << false;
}

void TestHostedRoot::packageAnswers()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, coins);
    QFETCH(bool, failed);
    World world;
    world.start(QVariant());
    QStringList debugLines;
    {
        // Package failures have a message of their own, so the captured lines also show which of
        // the two receivers handled the answer.
        test::LogCapture log(QtDebugMsg);
        world.hosted.receivePackageState(key, text);
        debugLines = log.lines();
    }
    QCOMPARE(world.game().coinsEarnedAtPackage(), coins);
    QCOMPARE(debugLines.contains(u"Package state receive failed"_s), failed);
    // The package's answers leave the programs where they are.
    QVERIFY(world.hosted.saveCodesInArray());
}

// A whole new state replaces the old record and is not merged into it: in the second row
// showAppDownload and playerCodes are simply absent afterwards. Broken text gives both offers off,
// the opposite of starting without stored settings, where both are on.
void TestHostedRoot::newWholeState_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("state");
    QTest::newRow("a new state that is not JSON: both offers off, nothing finished")
        << u"{broken"_s << object(R"({"showFirstStep": false, "showAppDownload": false, "doneLevelsArray": [], "playerCodes": []})");
    QTest::newRow("a new state with finished levels")
        << u"{\"showFirstStep\": true, \"doneLevelsArray\": [1]}"_s << object(R"({"showFirstStep": true, "doneLevelsArray": [1]})");
}

void TestHostedRoot::newWholeState()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, state);
    World world;
    // With two levels listed, index 2 is dropped on loading, so the game holds [1] before the new
    // state arrives.
    world.start(QVariant(), object(R"({"doneLevelsArray": [1, 2]})"));
    ViewRoot &view = world.root.viewRoot();
    // Leaves the main menu first, since otherwise the check for returning to it would pass without
    // anything happening.
    view.showLevelListView();
    QVERIFY(view.screens()->levelList());
    world.hosted.setNewState(text);
    QCOMPARE(world.appState(), state);
    QCOMPARE(world.game().doneLevelsArray(), state.value(u"doneLevelsArray"_s).toList());
    QCOMPARE(view.levelDoneIndex(), state.value(u"doneLevelsArray"_s).toList());
    QVERIFY(world.game().playerCodes().isEmpty());
    // Back at the main menu.
    QVERIFY(!view.screens()->levelList());
    QVERIFY(view.screens()->welcome());
}

// A change of profile clears what belonged to the previous user and asks the player for the
// finished levels again. The cleared record has no playerCodes key, unlike the one left by broken
// state text.
void TestHostedRoot::profileChange()
{
    World world;
    // Before the composition root is ready a profile change is ignored.
    world.hosted.profileChangedByUser();
    QVERIFY(world.player.asked.isEmpty());
    world.start(QVariant(), object(R"({"doneLevelsArray": [1, 2], "showFirstStep": true})"));
    // Start has already asked for finished levels and coins. Emptying the record leaves only what
    // the profile change itself requests.
    world.player.asked.clear();
    world.root.viewRoot().showLevelListView();
    world.hosted.profileChangedByUser();
    QCOMPARE(world.appState(), object(R"({"showFirstStep": false, "showAppDownload": false, "doneLevelsArray": []})"));
    QVERIFY(world.game().doneLevelsArray().isEmpty());
    QVERIFY(world.root.viewRoot().levelDoneIndex().isEmpty());
    QVERIFY(world.root.viewRoot().screens()->welcome());
    // Only the finished levels are asked for again, not the coins.
    QCOMPARE(world.player.asked, QStringList{u"doneLevelsArray"_s});
}

// Goes the other way, from the game to its host. Index 7 lies beyond the two listed levels and is
// still stored, so the range check on the player's answers does not apply to what the game
// reports.
void TestHostedRoot::finishedLevelsReachThePlayer()
{
    World world;
    world.start(QVariant());
    world.game().setDoneLevelsArray({7});
    QCOMPARE(world.appState().value(u"doneLevelsArray"_s).toList(), QVariantList{7});
}

void TestHostedRoot::smokeRunTimeline_data()
{
    QTest::addColumn<int>("readyAt");
    QTest::addColumn<bool>("role");
    QTest::addColumn<QString>("expected");
    // Looks at 500 ms, then every 1000 ms; 2500 ms after the look that finds the root ready.
    QTest::newRow("ready at once, single player")
        << 0 << false << u"start@3000 play@3500 END_TEST@3500 done@6500"_s;
    // The looks at 500 and 1500 find nothing ready and the one at 2500 does, so start falls at
    // 2500 + 2500 = 5000. Play follows 500 later, the report comes at the same moment, and the run
    // is done 3000 after that, at 8500.
    QTest::newRow("ready after two seconds, single player")
        << 2000 << false << u"start@5000 play@5500 END_TEST@5500 done@8500"_s;
    // With a role, nothing is started or played. The report takes the place of start at 500 + 2500
    // = 3000, and the run is done 2000 later.
    QTest::newRow("a network role only reports") << 0 << true << u"END_TEST@3000 done@5000"_s;
}

void TestHostedRoot::smokeRunTimeline()
{
    QFETCH(int, readyAt);
    QFETCH(bool, role);
    QFETCH(QString, expected);
    ManualScheduler clock;
    QStringList events;
    // Each event is noted with the clock's time, so one string comparison checks order, timing and
    // the absence of extra events.
    const auto at = [&](const QString &what) { events << what + u'@' + QString::number(clock.now()); };
    // The callbacks are, in order: is the root ready, does it have a network role, press start,
    // play, and report a line.
    SmokeRun run(clock, {[&] { return clock.now() >= readyAt; }, [&] { return role; }, [&] { at(u"start"_s); },
                         [&] { at(u"play"_s); }, [&](const QString &line) { at(line); }});
    run.start().then([&](const QVariant &) {
        at(u"done"_s);
        return QVariant();
    });
    // Well past the latest expected end, 8500, so an event that came late or was repeated would
    // still be caught.
    clock.advance(20000);
    QCOMPARE(events.join(u' '), expected);
}

// The option starts the run during start, with no call from the test. The clock is then moved in
// the run's own steps, so each screen can be checked at the moment it should appear.
void TestHostedRoot::runTestsArgumentPlaysTheFirstLevelAndQuits()
{
    World world({u"plunio"_s, u"--runTests"_s});
    world.start(QVariant());
    ViewRoot &view = world.root.viewRoot();
    world.clock.advance(SmokeRun::kFirstLookMs + SmokeRun::kSettleMs);
    QVERIFY(view.screens()->levelList());
    world.clock.advance(SmokeRun::kPlayAfterStartMs);
    QVERIFY(view.screens()->loading());
    // Playing has begun but the run is not over, so the application must not have been asked to
    // quit yet.
    QCOMPARE(world.quits, 0);
    world.clock.advance(SmokeRun::kEndAfterPlayMs);
    QCOMPARE(world.quits, 1);
    // The root's runTests() answers the run the option started.
    QVERIFY(world.hosted.runTests()->fulfilled());
}

// The run is started by a call here and not by the option, which decides how it ends: the promise
// is fulfilled but the quit callback stays unused.
void TestHostedRoot::runTestsAnswersItsResult()
{
    World world;
    world.start(QVariant());
    PromiseObject *result = world.hosted.runTests();
    QVERIFY(result);
    QVERIFY(result->pending());
    // Watched from before the clock moves, so the count below covers the whole run and shows that
    // the result settles once.
    QSignalSpy settled(result, &PromiseObject::settled);
    // A second call joins the same run rather than pressing Start twice.
    QCOMPARE(world.hosted.runTests(), result);
    // 500 + 2500 + 500 brings the clock to 3500, when the level starts loading. The promise stays
    // pending for the remaining 3000.
    world.clock.advance(SmokeRun::kFirstLookMs + SmokeRun::kSettleMs + SmokeRun::kPlayAfterStartMs);
    QVERIFY(world.root.viewRoot().screens()->loading());
    QVERIFY(result->pending());
    world.clock.advance(SmokeRun::kEndAfterPlayMs);
    QCOMPARE(settled.count(), 1);
    QVERIFY(result->fulfilled());
    QVERIFY(!result->rejected());
    // Without the option the application goes on.
    QCOMPARE(world.quits, 0);
}

void TestHostedRoot::simulatedInputArea_data()
{
    QTest::addColumn<QVariantMap>("display");
    QTest::addColumn<QVariantMap>("area");
    // Builds the expected map. An area that is not scaled reports 0 by 0, even when the display
    // options contain a size.
    const auto area = [](bool scaled, double width, double height) {
        return QVariantMap{{u"scaled"_s, scaled}, {u"width"_s, width}, {u"height"_s, height}};
    };
    QTest::newRow("no display options: neither scaled nor sized") << QVariantMap() << area(false, 0, 0);
    QTest::newRow("a full-screen display: not scaled")
        << object(R"({"display_size_mode": 1, "_DISPLAY_SIZE_FULLSCREEN": 1, "display_width": 800, "display_height": 600})")
        << area(false, 0, 0);
    // The mode, 2, differs from the full-screen value, 1, that comes in the same record, so the
    // given 800 by 600 is used. In the row above both are 1 and the same size is ignored.
    QTest::newRow("a display of its own size: scaled to it")
        << object(R"({"display_size_mode": 2, "_DISPLAY_SIZE_FULLSCREEN": 1, "display_width": 800, "display_height": 600})")
        << area(true, 800, 600);
}

void TestHostedRoot::simulatedInputArea()
{
    QFETCH(QVariantMap, display);
    QFETCH(QVariantMap, area);
    QCOMPARE(InteractionSettings::inputArea(display), area);
}

// The result has a fixed set of 19 keys whatever is passed in. Missing ones read as false or zero,
// and unknown ones such as bogus are not passed on.
void TestHostedRoot::trackerSettingsDefaultWhileAbsent()
{
    const QVariantMap none = InteractionSettings::trackerSettings({});
    QCOMPARE(none.size(), 19);
    // Each key is checked by itself so that a failure names the setting whose default is not off.
    for (auto it = none.cbegin(); it != none.cend(); ++it)
        QVERIFY2(!it.value().toBool(), qPrintable(it.key()));
    const QVariantMap some = InteractionSettings::trackerSettings(object(R"({"threshold": 12, "useSmooth": true, "bogus": 1})"));
    QCOMPARE(some.value(u"threshold"_s).toDouble(), 12.0);
    QCOMPARE(some.value(u"useSmooth"_s), QVariant(true));
    // A setting missing from a partly filled record still gets its default, so giving some values
    // does not drop the others.
    QCOMPARE(some.value(u"smooth"_s).toDouble(), 0.0);
    QVERIFY(!some.contains(u"bogus"_s));
}

// This main creates only a core application, so no display is needed. The moc file is included
// below because the test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHostedRoot)
#include "test_hostedroot.moc"
