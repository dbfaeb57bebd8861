// The hosted root as a two-player host in a real window, on a two-player package: two players
// join it over the loopback, each passes the access check and picks a hero, the host's Start,
// Next and Next are pressed with the mouse, and its level list shows the package it runs: its ten
// levels under the package's chapter, with their names.
#include "testsupport.h"

#include "board/globallevellist.h"
#include "engine/scheduler.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/networkmessages.h"
#include "network/twoplayerscreens.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "shell/appsmodel.h"
#include "shell/compositionroot.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The package the host runs: the obstacle course's competition.
constexpr int PackageType = 30;

// The names of that package's levels, as the Polish table gives them.
QJsonArray packageNames()
{
    QFile f(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/langs/pl.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(u"app"_s).toObject().value(u"data"_s).toObject()
        .value(u"levels"_s).toObject().value(AppsModel().serialIdOfType(PackageType).toString()).toArray();
}

QString typeOf(const QString &frame)
{
    return QJsonDocument::fromJson(frame.toUtf8()).object().value(u"type"_s).toString();
}

} // namespace

class TestHostedServerWindow : public QObject
{
    Q_OBJECT
private slots:
    void hostListsItsPackageByName();
};

void TestHostedServerWindow::hostListsItsPackageByName()
{
    QTemporaryDir state;
    QQmlApplicationEngine engine;
    test::prepareEngine(engine);
    CompositionRoot *root = test::sharedObjects(engine);
    ManualScheduler *clock = test::manualScheduler(engine);
    QVERIFY(root && clock);
    HostedServices::Options options{state.path(), {}, {}};
    options.serverPort = 0;
    options.localServerOnly = true;
    HostedServices hosted(*root, options);
    hosted.root().setAppType(PackageType);
    hosted.publish(*engine.rootContext());
    engine.load(QUrl(u"qrc:/hostedtest/HostedWindow.qml"_s));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    QObject *main = window->findChild<QObject *>(u"hostedMain"_s);
    QVERIFY(main);

    // The server launcher's call: the host's configuration, the first-steps and download pages
    // already seen.
    const QVariantMap configuration{{u"isInteractive"_s, false}, {u"isServer"_s, true}};
    const QVariantMap settings{{u"showFirstStep"_s, false}, {u"showAppDownload"_s, false}};
    QVERIFY(QMetaObject::invokeMethod(main, "init", Q_ARG(QVariant, configuration), Q_ARG(QVariant, settings)));
    QTRY_VERIFY_WITH_TIMEOUT(hosted.root().layoutReady(), 10000);
    ViewRoot &view = root->viewRoot();
    QTRY_COMPARE_WITH_TIMEOUT(view.welcome()->state(), u"STATE_MENU"_s, 10000);
    QCOMPARE(root->webSocketController().type(), int(WebSocketController::Server));
    hosted.server().setActive(true);
    QVERIFY(hosted.server().isActive());

    const auto press = [&](const QString &name) {
        QQuickItem *item = nullptr;
        QTRY_VERIFY2((item = test::lastVisibleItem(window->contentItem(), name)), qPrintable(name));
        QTest::qWait(50);
        test::clickItem(*window, *item);
        clock->runDeferred();
    };
    press(u"btnStart"_s);
    LobbyState &lobby = *root->twoPlayerScreens().lobby();
    QTRY_COMPARE(lobby.state(), u"SERVER"_s);

    // Two players join, ask for access with the editions their tablets accept and pick their
    // heroes, Plunio for player I and the second hero for player II.
    QWebSocket players[2];
    QStringList received[2];
    const QString request = messages::accessRequest(AppsModel().accessIds());
    for (int p = 0; p < 2; ++p) {
        connect(&players[p], &QWebSocket::textMessageReceived, this,
                [&received, p](const QString &frame) { received[p] << typeOf(frame); });
        players[p].open(QUrl(u"ws://127.0.0.1:%1"_s.arg(hosted.server().port())));
        QTRY_VERIFY(players[p].state() == QAbstractSocket::ConnectedState);
        // A slot is given only to a device the access check let in.
        players[p].sendTextMessage(request);
        QTRY_VERIFY(received[p].contains(u"ACCESS_TO_EFFECT_ALLOWED"_s));
        QTRY_VERIFY(received[p].contains(u"modelUpdate"_s));
    }
    QTRY_VERIFY(lobby.nextEnabled());
    press(u"lobbyNextButton"_s);
    HeroChoiceState &heroChoice = *root->twoPlayerScreens().heroChoice();
    QTRY_COMPARE(heroChoice.state(), u"SERVER"_s);
    players[0].sendTextMessage(root->webSocketController().getCharacterMessage(u"main"_s, 0));
    players[1].sendTextMessage(root->webSocketController().getCharacterMessage(u"b1"_s, 1));
    QTRY_VERIFY(heroChoice.nextEnabled());
    press(u"heroChoiceNextButton"_s);
    QTRY_VERIFY(view.screens()->levelList());
    QCOMPARE(view.levelList()->state(), u"SERVER"_s);

    // The list is the package's: ten levels, named as its table names them, under its chapter.
    const QJsonArray names = packageNames();
    QCOMPARE(names.size(), 10);
    auto *levels = qobject_cast<GlobalLevelList *>(root->object(u"globalLevelList"_s));
    QCOMPARE(levels->count(), 10);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(levels->get(k).value(u"mName"_s).toString(), names.at(k).toObject().value(u"mName"_s).toString());
    QQuickItem *chapter = nullptr;
    QTRY_VERIFY((chapter = test::lastVisibleItem(window->contentItem(), u"levelCategory"_s)));
    QCOMPARE(chapter->property("text").toString(), u"Tor przeszkód - rywalizacja"_s);
    for (int k = 0; k < 3; ++k) {
        QQuickItem *entry = test::lastVisibleItem(window->contentItem(), u"levelEntry%1"_s.arg(k));
        QVERIFY2(entry, qPrintable(u"levelEntry%1"_s.arg(k)));
        QQuickItem *name = test::lastVisibleItem(entry, u"levelName"_s);
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), names.at(k).toObject().value(u"mName"_s).toString());
        // Drawn inside the window and not covered.
        const QString unseen = test::whyNotSeen(*window, entry);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
    }
    QTest::qWait(300);
    QVERIFY(!test::writeScreenshot(*window, u"screen-level-list-host-package"_s).isEmpty());
    window->setVisibility(QWindow::Windowed);
    window->resize(1280, 800);
    QTRY_COMPARE(window->size(), QSize(1280, 800));
    QTest::qWait(300);
    QVERIFY(!test::writeScreenshot(*window, u"screen-level-list-host-package-1280x800"_s).isEmpty());

    for (QWebSocket &player : players)
        player.close();
    // The window first, then the services it reads.
    delete window;
}

QTEST_MAIN(TestHostedServerWindow)
#include "test_hostedserverwindow.moc"
