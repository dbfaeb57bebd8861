// The reconnect screen in the game's own window: a client that lost its host sees the five
// tries count up, presses Try again for a new series and Cancel to give up, which ends in the
// server-error notice. Pictures at 1920x1080 and 1280x800.
#include "testsupport.h"

#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "engine/scheduler.h"
#include "network/networkassembly.h"
#include "network/reconnectstate.h"
#include "network/websocketcontroller.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include <QtNetwork/QTcpServer>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestReconnectScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void triesThenTryAgainThenCancel();

private:
    QQuickItem *item(const QString &name) const { return test::lastVisibleItem(m_window->contentItem(), name); }
    void press(const QString &name);
    void resize(QSize size, double factor);
    // Runs the clock through `ms` of tries; each try is refused by the loopback address.
    void tries(int ms);

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    CompositionRoot *m_root = nullptr;
    ManualScheduler *m_clock = nullptr;
};

void TestReconnectScreen::initTestCase()
{
    test::prepareEngine(m_engine);
    m_engine.load(rootDocumentUrl());
    QCOMPARE(m_engine.rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    QVERIFY(m_window);
    m_root = test::sharedObjects(m_engine);
    m_clock = test::manualScheduler(m_engine);
    QVERIFY(QMetaObject::invokeMethod(m_window, "init", Q_ARG(QVariant, u"pl"_s)));
    QTRY_VERIFY(m_root->object(u"globalLevelList"_s)->property("count").toInt() > 10);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // A client whose host is gone: a port on the loopback address where nobody listens.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(probe.serverPort());
    probe.close();
    WebSocketController &controller = m_root->webSocketController();
    controller.setPort(port);
    controller.setType(WebSocketController::Client);
}

void TestReconnectScreen::resize(QSize size, double factor)
{
    m_window->setVisibility(QWindow::Windowed);
    m_window->resize(size);
    QObject *layout = m_root->object(u"zr_layoutSystem"_s);
    QTRY_COMPARE(m_window->size(), size);
    if (factor > 0)
        QTRY_COMPARE(layout->property("actualVerticalFactor").toDouble(), factor);
}

void TestReconnectScreen::press(const QString &name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, qPrintable(name));
    test::clickItem(*m_window, *target);
    m_clock->runDeferred();
}

void TestReconnectScreen::tries(int ms)
{
    for (int t = 0; t < ms; t += 250) {
        m_clock->advance(250);
        QTest::qWait(20);
    }
}

void TestReconnectScreen::triesThenTryAgainThenCancel()
{
    resize(QSize(1920, 1080), -1); // a client lays out at 768 high and scales
    ReconnectState &state = *m_root->network().reconnect;
    // The client's handler starts the screen when the connection drops.
    state.autoRecconectTry();
    QTRY_VERIFY(item(u"viewAutoRecconect"_s));
    QQuickItem *header = item(u"reconnectHeader"_s);
    QVERIFY(header);
    QCOMPARE(header->property("text").toString(), u"Odnawianie połączenia... 1/5"_s);
    QVERIFY(!item(u"reconnectTryAgain"_s)->isEnabled());

    tries(5000);
    QTRY_COMPARE(header->property("text").toString(), u"Odnawianie połączenia... 5/5"_s);
    QTRY_VERIFY(item(u"reconnectTryAgain"_s)->isEnabled());
    QVERIFY(item(u"reconnectCancel"_s)->isEnabled());
    QTest::qWait(50);
    QVERIFY(!test::writeScreenshot(*m_window, u"screen-reconnect"_s).isEmpty());
    resize(QSize(1280, 800), -1);
    QTest::qWait(50);
    QVERIFY(!test::writeScreenshot(*m_window, u"screen-reconnect-1280x800"_s).isEmpty());

    press(u"reconnectTryAgain"_s);
    QCOMPARE(header->property("text").toString(), u"Odnawianie połączenia... 1/5"_s);
    QVERIFY(!item(u"reconnectTryAgain"_s)->isEnabled());

    tries(5000);
    QTRY_VERIFY(item(u"reconnectCancel"_s)->isEnabled());
    press(u"reconnectCancel"_s);
    QTRY_VERIFY(!item(u"viewAutoRecconect"_s));
    QVERIFY(!m_root->webSocketController().active());
    QVERIFY(m_root->gameDialogs().runDialog(u"viewServerError"_s)->visible());
}

QTEST_MAIN(TestReconnectScreen)

#include "test_reconnectscreen.moc"
