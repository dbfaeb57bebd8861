// The hosted edition as a two-player host, end to end without a window: real clients on the
// local machine reach the game's host handlers through the player's server, and a hero choice
// counts only once the client has been allowed access.
#include "engine/scheduler.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "shell/appsmodel.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QString typeOf(const QString &frame)
{
    return QJsonDocument::fromJson(frame.toUtf8()).object().value(u"type"_s).toString();
}

QStringList typesOf(const QStringList &frames)
{
    QStringList types;
    for (const QString &frame : frames)
        types << typeOf(frame);
    return types;
}

} // namespace

class TestHostedHost : public QObject
{
    Q_OBJECT
private slots:
    void heroChoiceCountsOnlyAfterAccess();
};

void TestHostedHost::heroChoiceCountsOnlyAfterAccess()
{
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(clock, &sounds);
    QTemporaryDir state;
    HostedServices::Options options{state.path(), {}, {}};
    options.serverPort = 0;
    options.localServerOnly = true;
    HostedServices hosted(root, options);
    // The server launcher's set-up: the server edition, the host's configuration.
    hosted.root().setAppType(28);
    hosted.root().init(QVariantMap{{u"isInteractive"_s, false}, {u"isServer"_s, true}});
    hosted.root().layoutLoaded();
    QCOMPARE(root.webSocketController().type(), int(WebSocketController::Server));
    hosted.server().setActive(true);
    QVERIFY(hosted.server().isActive());

    QWebSocket client;
    QStringList received;
    connect(&client, &QWebSocket::textMessageReceived, this, [&](const QString &frame) { received << frame; });
    client.open(QUrl(u"ws://127.0.0.1:%1"_s.arg(hosted.server().port())));
    // A new client takes the first slot and is told so.
    QTRY_COMPARE(typesOf(received), QStringList{u"modelUpdate"_s});
    const WebCharactersModel &heroSlots = root.webCharactersModel();
    QCOMPARE(heroSlots.slot(0).clientId, 0);

    // A hero choice before access is dropped without an answer.
    const QString choice = root.webSocketController().getCharacterMessage(u"main"_s, 0);
    client.sendTextMessage(choice);
    QTest::qWait(150);
    QCOMPARE(heroSlots.slot(0).character, u"?"_s);
    QCOMPARE(received.size(), 1);

    // The host's edition is one the client accepts: allowed, and the same choice now counts.
    const QByteArray ids = QJsonDocument(QJsonObject{{u"descSerialId"_s, QJsonArray::fromStringList(AppsModel().accessIds())}})
                               .toJson(QJsonDocument::Compact);
    client.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{u"type"_s, u"ACCESS_TO_EFFECT_REQUEST"_s},
                                                                       {u"data"_s, QString::fromUtf8(ids)}})
                                                 .toJson(QJsonDocument::Compact)));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(typeOf(received.at(1)), u"ACCESS_TO_EFFECT_ALLOWED"_s);
    client.sendTextMessage(choice);
    QTRY_COMPARE(heroSlots.slot(0).character, u"main"_s);
    QTRY_VERIFY(typesOf(received).contains(u"CHAR_CONFIRMED"_s));
    client.close();
}

QTEST_GUILESS_MAIN(TestHostedHost)
#include "test_hostedhost.moc"
