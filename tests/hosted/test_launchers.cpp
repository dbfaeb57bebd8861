// The developer launchers, each on the game's own shared objects: the window they open, the
// role and edition they give the root, and what the server launcher adds (the server edition,
// the camera interaction, its WebSocket server listening).
#include "testsupport.h"

#include "board/globallevellist.h"
#include "game/game.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/launcher.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/websocketcontroller.h"
#include "shell/appsmodel.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestLaunchers : public QObject
{
    Q_OBJECT
private slots:
    void launcherStartsTheRoot_data();
    void launcherStartsTheRoot();
    void progressSurvivesARestart();
};

namespace {

// One run of a launcher on the game's shared objects, with the player's state in `stateFolder`.
struct LauncherRun
{
    LauncherRun(const QString &document, const QString &stateFolder)
        : engine(std::make_unique<QQmlApplicationEngine>())
    {
        test::prepareEngine(*engine);
        root = test::sharedObjects(*engine);
        HostedServices::Options options{stateFolder, {}, {}};
        options.serverPort = 0;
        options.localServerOnly = true;
        hosted = std::make_unique<HostedServices>(*root, options);
        hosted->publish(*engine->rootContext());
        engine->load(launcherUrl(document));
        if (!engine->rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    }
    ~LauncherRun()
    {
        // The window first, then the services it reads, then the shared objects.
        delete window;
        hosted.reset();
        engine.reset();
    }

    std::unique_ptr<QQmlApplicationEngine> engine;
    CompositionRoot *root = nullptr;
    std::unique_ptr<HostedServices> hosted;
    QQuickWindow *window = nullptr;
};

} // namespace

void TestLaunchers::launcherStartsTheRoot_data()
{
    QTest::addColumn<QString>("document");
    // The window's title in Polish, the game's first language, and in English.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("englishTitle");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("editionType");
    QTest::addColumn<bool>("playerServices");
    QTest::addColumn<bool>("interaction");
    QTest::newRow("the plain viewer, without the player")
        << u"Viewer"_s << u"Plunio – wersja standardowa"_s << u"Plunio Standard"_s << 0 << 27 << false << false;
    QTest::newRow("the player's viewer") << u"QuorvelViewer"_s << u"Plunio"_s << u"Plunio"_s << 0 << 27 << true << false;
    QTest::newRow("a two-player client")
        << u"QuorvelViewerClient"_s << u"Plunio Klient"_s << u"Plunio Client"_s << 2 << 27 << true << false;
    QTest::newRow("a two-player host on the first two-player package")
        << u"QuorvelViewerServer"_s << u"Plunio Serwer"_s << u"Plunio Server"_s << 1 << 28 << true << true;
}

void TestLaunchers::launcherStartsTheRoot()
{
    QFETCH(QString, document);
    QFETCH(QString, title);
    QFETCH(QString, englishTitle);
    QFETCH(int, role);
    QFETCH(int, editionType);
    QFETCH(bool, playerServices);
    QFETCH(bool, interaction);
    QTemporaryDir state;
    LauncherRun run(document, state.path());
    QQuickWindow *window = run.window;
    QVERIFY(window);
    CompositionRoot *root = run.root;
    HostedServices *hosted = run.hosted.get();
    QVERIFY(hosted->startError().isEmpty());
    QObject *main = window->findChild<QObject *>(u"hostedMain"_s);
    QVERIFY(main);
    QTRY_VERIFY_WITH_TIMEOUT(hosted->root().layoutReady(), 10000);
    // The titles come from the translation tables and follow the language.
    QTRY_COMPARE(window->title(), title);
    root->translations().initTranslations(u"qrc:/plunioapp/"_s, QString(), u"en"_s);
    QCOMPARE(window->title(), englishTitle);

    QCOMPARE(main->property("quorvelValid").toBool(), playerServices);
    QCOMPARE(hosted->root().editionType(), editionType);
    QCOMPARE(hosted->root().getSerialId(), AppsModel().serialIdOfType(editionType).toString());
    QCOMPARE(root->webSocketController().type(), role);
    QCOMPARE(root->game().floorVersion(), interaction);
    QCOMPARE(hosted->server().isActive(), role == 1);
    QCOMPARE(main->property("requiredDevices").toList().size(), interaction ? 2 : 0);
    // The full edition lists every course; a two-player package its ten levels.
    auto *levels = qobject_cast<GlobalLevelList *>(root->object(u"globalLevelList"_s));
    QTRY_COMPARE(levels->count(), editionType == 27 ? 422 : 10);
    if (interaction) {
        QObject *tracker = window->findChild<QObject *>(u"blobTracker"_s);
        QVERIFY(tracker);
        // No display options on this machine: the simulated input is neither scaled nor sized.
        QCOMPARE(tracker->property("inputArea").toMap(),
                 (QVariantMap{{u"scaled"_s, false}, {u"width"_s, 0.0}, {u"height"_s, 0.0}}));
        QCOMPARE(tracker->property("blobs").toList().size(), 0);
        QCOMPARE(tracker->property("settings").toMap().value(u"useSimulateMouse"_s), QVariant(false));
    }
}

void TestLaunchers::progressSurvivesARestart()
{
    QTemporaryDir state;
    {
        LauncherRun first(u"QuorvelViewer"_s, state.path());
        QTRY_VERIFY_WITH_TIMEOUT(first.hosted->root().layoutReady(), 10000);
        QCOMPARE(first.root->viewRoot().levelDoneIndex(), QVariantList());
        // A level finished and coins earned, as the game reports them.
        first.root->game().setDoneLevelsArray({0, 4});
        first.hosted->root().saveStateByParamKey(u"coinsEarned"_s, 6);
    }
    LauncherRun second(u"QuorvelViewer"_s, state.path());
    QTRY_VERIFY_WITH_TIMEOUT(second.hosted->root().layoutReady(), 10000);
    QCOMPARE(second.root->viewRoot().levelDoneIndex(), (QVariantList{0, 4}));
    QCOMPARE(second.root->game().coinsEarned(), 6);
    QCOMPARE(second.root->appState().field(u"showFirstStep"_s), QVariant(true));
}

QTEST_MAIN(TestLaunchers)
#include "test_launchers.moc"
