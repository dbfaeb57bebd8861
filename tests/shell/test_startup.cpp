// Start-up and the root window: the exit code of a broken root, init after loading, the state
// after init("pl"), the package table and translation failures, and a screenshot of the root.
#include "../support/logcapture.h"
#include "testsupport.h"

#include "game/game.h"
#include "network/websocketcontroller.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/scenerenderer.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Calls a QML function of the object by name and returns what it returned. QML functions without
// type annotations take and return QVariant, so each argument is wrapped as one, and the number of
// arguments has to match the function's parameters. To leave a parameter undefined, callers pass
// an empty QVariant in its place.
QVariant call(QObject *object, const char *method, const QVariantList &args = {})
{
    // Stays invalid when the function returns undefined, and also when the call itself did not
    // happen; the second case differs only by the warning below.
    QVariant result;
    bool ok = false;
    // Q_ARG entries are fixed at compile time, so each argument count needs its own call. Four or
    // more arguments reach the default branch, leave ok false and end in the warning.
    switch (args.size()) {
    case 0:
        ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]));
        break;
    case 2:
        ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                       Q_ARG(QVariant, args[1]));
        break;
    case 3:
        ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                       Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]));
        break;
    default:
        break;
    }
    if (!ok)
        qWarning("call of %s failed", method);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and each slot ending in _data
// supplies the rows for the slot of the same name. The first tests run the whole application and
// look at its exit code, while the later ones load the root document into an engine of their own,
// so no root object is carried from one test to the next.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void unusableRootExitsWithMinusOne_data();
    void unusableRootExitsWithMinusOne();
    void initRunsQueuedAfterLoading();
    void rootAfterInit();
    void packageTableWithoutThisEdition();
    void sceneDrawnInSoftwareWhereOpenGlWouldBe_data();
    void sceneDrawnInSoftwareWhereOpenGlWouldBe();
    void windowDrawsWithTheChosenRenderer();
};

// The column name and type have to match the QFETCH in the test. One document exists but has
// errors, the other is missing, and both must lead to the same exit code.
void TestStartup::unusableRootExitsWithMinusOne_data()
{
    QTest::addColumn<QUrl>("rootUrl");
    QTest::newRow("a root with errors") << QUrl(u"qrc:/shelltest/BrokenRoot.qml"_s);
    QTest::newRow("a root that does not exist") << QUrl(u"qrc:/shelltest/NoSuchRoot.qml"_s);
}

void TestStartup::unusableRootExitsWithMinusOne()
{
    QFETCH(QUrl, rootUrl);
    QCOMPARE(runApplication(rootUrl), -1);
    // The empty check comes first because first() may not be called on an empty list. A leftover
    // window is accepted as long as it is hidden.
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty() || !QGuiApplication::topLevelWindows().first()->isVisible());
}

void TestStartup::initRunsQueuedAfterLoading()
{
    // The fixture exits with 7 only when init("pl") came after its completion handler.
    QCOMPARE(runApplication(QUrl(u"qrc:/shelltest/InitOrderRoot.qml"_s)), 7);
}

// One root goes through its whole life here, so the order of the blocks matters: the values before
// init, the Polish table and state after it, the window, and last the failed table load, which
// takes away the translations the earlier checks read.
void TestStartup::rootAfterInit()
{
    QQmlApplicationEngine engine;
    // Runs before load, because the root document's bindings are first evaluated while it loads.
    test::prepareEngine(engine);
    engine.load(rootDocumentUrl());
    // A failed load leaves this list empty. QCOMPARE returns from the test on a mismatch, so
    // first() below is reached only with a root present.
    QCOMPARE(engine.rootObjects().size(), 1);
    QObject *root = engine.rootObjects().first();

    // Before init: no table, the default or the key.
    QCOMPARE(root->property("translationsInited").toBool(), false);
    QCOMPARE(call(root, "appTr", {u"app.views.viewWelcome.endButton"_s, u"End"_s}), QVariant(u"End"_s));
    QCOMPARE(call(root, "appTr", {u"app.views.viewWelcome.endButton"_s, QVariant()}), QVariant(u"app.views.viewWelcome.endButton"_s));
    QVERIFY(root->property("appState").isNull() || !root->property("appState").isValid());
    QCOMPARE(call(root, "getSerialId"), QVariant(u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s));
    QCOMPARE(call(root, "hasTutorial"), QVariant(true));
    QObject *layout = root->findChild<QObject *>(u"tutorialLoader"_s);
    QVERIFY(layout);
    // The loader is already active before init but not yet shown, so the two properties are
    // checked separately.
    QCOMPARE(layout->property("active").toBool(), true);
    QCOMPARE(layout->property("visible").toBool(), false);

    // A text bound to a lookup shows the key until a table is loaded, then the table's text.
    QObject *title = root->findChild<QObject *>(u"tooSmallScreenTitle"_s);
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), u"app.popups.tooSmallScreen.title"_s);

    // The checks below follow without running the event loop, so init has to load the table and
    // update bound texts before it returns.
    call(root, "init", {u"pl"_s});
    QCOMPARE(title->property("text").toString(), u"Za mała rozdzieczość ekranu"_s);
    QCOMPARE(root->property("translationsInited").toBool(), true);
    QCOMPARE(root->property("currentLanguage").toString(), u"pl"_s);
    QCOMPARE(call(root, "appTr", {u"app.views.viewWelcome.endButton"_s, u"End"_s}), QVariant(u"Zakończ"_s));
    QCOMPARE(call(root, "appTr", {u"app.popups.tooSmallScreen.title"_s, QVariant()}), QVariant(u"Za mała rozdzieczość ekranu"_s));
    // A key can lead to structured data as well as text: this one, built from the serial id of
    // type 1, gives a list of 12 maps, each read by field name.
    const QString firstTable = u"app.data.levels."_s + AppsModel().serialIdOfType(1).toString();
    const QVariantList names = call(root, "appTr", {firstTable, QVariant()}).toList();
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.first().toMap().value(u"mCategory"_s), QVariant(u"Nawigowanie"_s));
    const QVariantMap state = root->property("appState").toMap();
    QCOMPARE(state.value(u"showFirstStep"_s), QVariant(true));
    QCOMPARE(state.value(u"doneLevelsArray"_s).toList().size(), 0);
    // The language part of the file name follows the current language: with "pl" loaded,
    // image__en.png becomes image__pl.png.
    QCOMPARE(call(root, "getTranslatedPath", {u"image__en.png"_s}), QVariant(u"image__pl.png"_s));
    QCOMPARE(call(root, "isBigAppVersion"), QVariant(true));
    QCOMPARE(call(root, "getRelativePath", {u"media/x.png"_s, QVariant(), 1}), QVariant(u""_s));
    CompositionRoot *shared = test::sharedObjects(engine);
    QVERIFY(shared);
    QCOMPARE(shared->game().scaleClient(), 1.0);
    QVERIFY(shared->viewRoot().viewsInitialized());
    QCOMPARE(shared->appState().field(u"showAppDownload"_s), QVariant(true));
    QVERIFY(!shared->viewRoot().helpPages().isEmpty());

    // The listing reads the level folder and hands its level files to the level list.
    const QString levelFolder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s;
    // The level checks run only when the resources hold at least one level file; otherwise the
    // block is skipped and the test goes on.
    if (QDir(levelFolder).exists() && !QDir(levelFolder).entryList({u"*.json"_s}, QDir::Files).isEmpty()) {
        QObject *levels = shared->object(u"globalLevelList"_s);
        // The list may fill after init has returned, so this keeps processing events and checking
        // until a row appears or the time limit passes.
        QTRY_VERIFY(levels->property("count").toInt() > 0);
        QStringList urls;
        for (int row = 0; row < levels->property("count").toInt(); ++row) {
            QVariantMap entry;
            // The return type given here has to match the invoked method's, and this one returns a
            // QVariantMap, so the call helper, which asks for a QVariant, does not fit.
            QMetaObject::invokeMethod(levels, "get", Q_RETURN_ARG(QVariantMap, entry), Q_ARG(int, row));
            urls << entry.value(u"levelURL"_s).toString();
            if (row == 0)
                QCOMPARE(entry.value(u"mName"_s).toString(), u"Ruch w jednym kierunku"_s);
        }
        QVERIFY2(!urls.isEmpty() && urls.first().contains(u"/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s),
                 qPrintable(urls.first()));
        // One list row per JSON file: a file that was skipped or listed twice would change the
        // count.
        QCOMPARE(urls.size(), int(QDir(levelFolder).entryList({u"*.json"_s}, QDir::Files).size()));
    }

    // Host functions: present, callable, silent.
    for (const char *host : {"getStateByParamKey", "getPackageStateByParamKey"})
        QVERIFY(!call(root, host, {u"savedCode0"_s}).isValid());
    for (const char *host : {"saveStateByParamKey", "savePackageStateByParamKey"})
        QVERIFY(!call(root, host, {u"coinsEarned"_s, 3}).isValid());
    for (const char *host : {"nextApp", "clearAppState"})
        QVERIFY(!call(root, host).isValid());

    // log prints nothing: the debug flag is off.
    {
        // The braces limit the capture to this one call, so later output is not collected.
        const test::LogCapture log;
        call(root, "log", {u"should stay silent"_s});
        QVERIFY2(!log.lines().join(u' ').contains(u"should stay silent"_s), qPrintable(log.lines().join(u'\n')));
    }

    auto *window = qobject_cast<QQuickWindow *>(root);
    QVERIFY(window);
    // The window has to be on screen before its picture can be taken.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString png = test::writeScreenshot(*window, u"root-after-init"_s);
    QVERIFY(!png.isEmpty());

    // A two-player client on a screen narrower than 1.22:1 gets the too-small-screen notice.
    auto *tooSmall = root->findChild<QQuickItem *>(u"tooSmallScreenView"_s);
    QVERIFY(tooSmall);
    QVERIFY(!tooSmall->isVisible());
    // At a height of 1000 the limit is a width of 1220: a 1200 wide window shows the notice, a
    // 1280 wide one does not. On wider windows these checks are skipped.
    if (window->width() < 1.22 * window->height()) {
        shared->webSocketController().setType(WebSocketController::Client);
        QVERIFY(tooSmall->isVisible());
        QVERIFY(!test::writeScreenshot(*window, u"root-too-small-screen"_s).isEmpty());
        // Going back to Unknown must hide the notice again, which shows that its visibility
        // follows the type rather than being set once.
        shared->webSocketController().setType(WebSocketController::Unknown);
        QVERIFY(!tooSmall->isVisible());
    }

    // The close button's signal quits the application.
    QSignalSpy quit(&engine, &QQmlEngine::quit);
    QMetaObject::invokeMethod(root, "appClosed");
    QCOMPARE(quit.count(), 1);

    // A table that cannot be read leaves lookups on their defaults and keys.
    call(root, "initTranslations", {u"qrc:/no-such-app/"_s, u""_s, u"pl"_s});
    // The flag stays true even though this load failed, so it does not tell whether a table is
    // present. The button text falls from "Zakończ" back to "End", so the previous table is not
    // kept.
    QCOMPARE(root->property("translationsInited").toBool(), true);
    QCOMPARE(call(root, "appTr", {u"app.views.viewWelcome.endButton"_s, u"End"_s}), QVariant(u"End"_s));
}

// Takes the row at index 26 out of a copy of the standard table and checks that the root still
// loads and translates, but has no serial id, no tutorial and no levels.
void TestStartup::packageTableWithoutThisEdition()
{
    QList<AppsModel::Row> rows = AppsModel::standardRows();
    rows.removeAt(26);
    // Declared before the engine so that it is destroyed after it: a context property does not
    // take ownership, and the root's bindings may use the table as long as the engine lives.
    AppsModel table(rows);

    QQmlApplicationEngine engine;
    test::prepareEngine(engine);
    // Set after prepareEngine so that this table is the one in force, and before load so that the
    // root's first bindings already see it.
    engine.rootContext()->setContextProperty(u"shellAppsModel"_s, &table);
    engine.load(rootDocumentUrl());
    QCOMPARE(engine.rootObjects().size(), 1);
    QObject *root = engine.rootObjects().first();
    QVERIFY(!call(root, "getSerialId").isValid());
    QVERIFY(!call(root, "hasTutorial").toBool());
    QObject *loader = root->findChild<QObject *>(u"tutorialLoader"_s);
    QCOMPARE(loader->property("active").toBool(), false);

    call(root, "init", {u"pl"_s});
    QCOMPARE(call(root, "appTr", {u"app.views.viewWelcome.endButton"_s, QVariant()}), QVariant(u"Zakończ"_s));
    // The listing points at a folder that does not exist: no level is listed.
    QTest::qWait(100);
    QObject *levels = test::sharedObjects(engine)->object(u"globalLevelList"_s);
    QCOMPARE(levels->property("count").toInt(), 0);
}

// Each row gives four facts and the expected answer. A renderer requested by name is decisive and
// rules out the software choice, even in the last row, where everything else speaks for it.
// Without a request, any one of software OpenGL, a platform without a device or a missing graphics
// device is enough for software.
void TestStartup::sceneDrawnInSoftwareWhereOpenGlWouldBe_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("softwareOpenGl");
    QTest::addColumn<bool>("platformWithoutDevice");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("software");
    QTest::newRow("a machine with a graphics device: Qt chooses") << false << false << false << true << false;
    QTest::newRow("no graphics device: OpenGL would be drawn by the processor") << false << false << false << false << true;
    QTest::newRow("the OpenGL library told to draw in software") << false << true << false << true << true;
    QTest::newRow("a platform without a device (offscreen, VNC)") << false << false << true << true << true;
    QTest::newRow("a renderer asked of Qt by name wins over no device") << true << false << false << false << false;
    QTest::newRow("a renderer asked of Qt by name wins over software OpenGL") << true << true << true << false << false;
}

void TestStartup::sceneDrawnInSoftwareWhereOpenGlWouldBe()
{
    QFETCH(bool, requested);
    QFETCH(bool, softwareOpenGl);
    QFETCH(bool, platformWithoutDevice);
    QFETCH(bool, device);
    QFETCH(bool, software);
    // The facts are filled in by hand, so the result does not depend on the machine running the
    // test.
    SceneRendererFacts facts;
    facts.rendererRequested = requested;
    facts.softwareOpenGlRequested = softwareOpenGl;
    facts.platformWithoutDevice = platformWithoutDevice;
    facts.graphicsDevice = device;
    QCOMPARE(chooseSceneRenderer(facts) == SceneRenderer::Software, software);
}

void TestStartup::windowDrawsWithTheChosenRenderer()
{
    // This process chose at its start, as the game does; its window draws with that renderer.
    const bool software = chooseSceneRenderer(SceneRendererFacts::ofThisProcess()) == SceneRenderer::Software;
    QQmlApplicationEngine engine;
    test::prepareEngine(engine);
    engine.load(rootDocumentUrl());
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The renderer is settled only once the scene graph has started, so a frame has to be drawn
    // before graphicsApi is read.
    test::waitForFrame(*window);
    QCOMPARE(window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software, software);
}

// Written out instead of using a Qt Test main macro, because prepareProcess has to run before the
// application object is created. The exit code is the one from qExec, which is zero when no test
// failed.
int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
