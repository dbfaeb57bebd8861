// The hosted root in a real window: the background and busy indicator before init, then, after
// init, the game's own welcome screen, whose Start and a level's Go are pressed with the mouse.
#include "testsupport.h"

#include "board/globallevellist.h"
#include "engine/promiseobject.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"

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

// Runs one window through a single session, each step starting where the last one stopped. The
// setup builds the engine, the shared objects, the services and the window, and the two test slots
// then work on those same members. QtTest calls the slots in the order they are declared, and that
// order matters: the check of the state before init cannot hold once the next slot has called init
// on the document. What is seen on screen is compared with what the root, the view and the app
// state report.
class TestHostedWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void busyUntilInit();
    void initShowsTheGameAndStartLeadsToTheLevels();
    void cleanupTestCase();

private:
    // Declared first, so it is destroyed last and the folder outlives the services that are given
    // its path.
    QTemporaryDir m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<HostedServices> m_hosted;
    // Borrowed from the shared objects of m_engine; not valid after the engine is reset.
    CompositionRoot *m_root = nullptr;
    QQuickWindow *m_window = nullptr;
    QObject *m_main = nullptr;
};

void TestHostedWindow::initTestCase()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    test::prepareEngine(*m_engine);
    m_root = test::sharedObjects(*m_engine);
    QVERIFY(m_root);
    m_hosted = std::make_unique<HostedServices>(*m_root, HostedServices::Options{m_state.path(), {}, {}});
    // Publishing comes before load(), because the document's bindings look up context names while
    // it loads.
    m_hosted->publish(*m_engine->rootContext());
    m_engine->load(QUrl(u"qrc:/hostedtest/HostedWindow.qml"_s));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // The pictures and the mouse clicks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_main = m_window->findChild<QObject *>(u"hostedMain"_s);
    QVERIFY(m_main);
}

void TestHostedWindow::busyUntilInit()
{
    QQuickItem *busy = test::lastVisibleItem(m_window->contentItem(), u"hostedBusyIndicator"_s);
    QVERIFY(busy);
    QVERIFY(busy->property("running").toBool());
    QVERIFY(!m_hosted->root().started());
    QVERIFY(!test::lastVisibleItem(m_window->contentItem(), u"viewWelcome"_s));
    QTest::qWait(300);
    QVERIFY(!test::writeScreenshot(*m_window, u"hosted-root-loading"_s).isEmpty());
}

void TestHostedWindow::initShowsTheGameAndStartLeadsToTheLevels()
{
    // The player's call: no configuration, no stored settings.
    QVERIFY(QMetaObject::invokeMethod(m_main, "init", Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant())));
    // init does its work over several turns of the event loop, so the result is polled, with ten
    // seconds allowed instead of the macro's usual five.
    QTRY_VERIFY_WITH_TIMEOUT(m_hosted->root().layoutReady(), 10000);
    ViewRoot &view = m_root->viewRoot();
    QTRY_COMPARE_WITH_TIMEOUT(view.welcome()->state(), u"STATE_MENU"_s, 10000);
    auto *levels = qobject_cast<GlobalLevelList *>(m_root->object(u"globalLevelList"_s));
    QCOMPARE(levels->count(), 422);
    QCOMPARE(m_root->appState().field(u"showFirstStep"_s), QVariant(true));
    QTRY_VERIFY(!test::lastVisibleItem(m_window->contentItem(), u"hostedBusyIndicator"_s));
    QQuickItem *start = nullptr;
    // The macro evaluates its expression again on each try, so the assignment inside it leaves the
    // item found by the last try in the pointer.
    QTRY_VERIFY((start = test::lastVisibleItem(m_window->contentItem(), u"btnStart"_s)));
    QTest::qWait(500);
    QVERIFY(!test::writeScreenshot(*m_window, u"hosted-root"_s).isEmpty());

    test::clickItem(*m_window, *start);
    QTRY_VERIFY(view.screens()->levelList());
    QQuickItem *go = nullptr;
    QTRY_VERIFY((go = test::lastVisibleItem(m_window->contentItem(), u"btnGo0"_s)));
    test::clickItem(*m_window, *go);
    QTRY_VERIFY(view.screens()->loading());

    // The root document's runTests() answers the root's smoke run, still running here.
    QVariant answer;
    QVERIFY(QMetaObject::invokeMethod(m_main, "runTests", Q_RETURN_ARG(QVariant, answer)));
    auto *result = qobject_cast<PromiseObject *>(answer.value<QObject *>());
    QVERIFY(result);
    // Asking the root directly gives the same promise object, so the two calls share one run and
    // do not start a second.
    QCOMPARE(result, m_hosted->root().runTests());
    QVERIFY(result->pending());
}

void TestHostedWindow::cleanupTestCase()
{
    // The window first, then the services it reads; the shared objects live as long as the engine.
    delete m_window;
    m_hosted.reset();
    m_engine.reset();
}

QTEST_MAIN(TestHostedWindow)
#include "test_hostedwindow.moc"
