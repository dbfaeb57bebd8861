// Probe: what one flooding device costs a two-player host. The host's own objects (the hosted
// edition's server and the game's handlers, on real time) listen on the local machine; a
// device in a process of its own writes 1 MB text frames as fast as the host takes them and
// reads nothing, coming back whenever it is cut; a player in a thread of its own picks its hero
// every 100 ms and times the host's answer. Prints one JSON line: the host's memory before and
// at its peak, the answer delays, and what the flood managed.
//   probe_hostflood [--seconds N]        (default 30)
//   probe_hostflood --flood PORT --seconds N   (the flooding device; started by the probe)
#include "rawwebsocket.h"

#include "engine/scheduler.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/networkmessages.h"
#include "shell/appsmodel.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWebSockets/QWebSocket>

#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The flooding device: 1 MB frames, nothing read, back again whenever it is cut or turned away.
int flood(quint16 port, int seconds)
{
    const QByteArray frame = test::RawWebSocket::frame(QByteArray(1 << 20, 'x'));
    QElapsedTimer clock;
    clock.start();
    qint64 frames = 0;
    int connections = 0;
    while (clock.elapsed() < seconds * 1000) {
        test::RawWebSocket device;
        if (!device.open(port, 2000)) {
            QThread::msleep(50);
            continue;
        }
        ++connections;
        while (device.isOpen() && clock.elapsed() < seconds * 1000) {
            device.socket.write(frame);
            if (!device.flush(1000))
                break;
            ++frames;
        }
    }
    std::printf("{\"framesWritten\":%lld,\"connections\":%d}\n", frames, connections);
    return 0;
}

// A player that picks its hero again and again and times each answer, in its own thread.
class Player : public QObject
{
public:
    explicit Player(quint16 port) : m_port(port) {}
    void start()
    {
        m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        connect(m_socket, &QWebSocket::connected, this, [this] {
            m_socket->sendTextMessage(messages::accessRequest(AppsModel().accessIds()));
        });
        connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &frame) {
            const QJsonObject message = QJsonDocument::fromJson(frame.toUtf8()).object();
            const QString type = message.value(u"type"_s).toString();
            if (type == u"modelUpdate")
                m_slot = message.value(u"clientId"_s).toInt();
            if (type == u"CHAR_CONFIRMED" && m_sentAt) {
                const qint64 delay = now() - m_sentAt;
                m_sentAt = 0;
                QMutexLocker lock(&m_mutex);
                m_delays << delay;
            }
        });
        connect(m_socket, &QWebSocket::stateChanged, this,
                [this](QAbstractSocket::SocketState state) { m_connected = state == QAbstractSocket::ConnectedState; });
        auto *ask = new QTimer(this);
        connect(ask, &QTimer::timeout, this, [this] {
            // One question at a time: one still unanswered is sampled as it stands.
            if (m_slot < 0 || !m_connected || m_sentAt)
                return;
            m_sentAt = now();
            m_socket->sendTextMessage(messages::character(u"main"_s, m_slot));
        });
        ask->start(100);
        m_socket->open(QUrl(u"ws://127.0.0.1:%1"_s.arg(m_port)));
    }
    QList<qint64> delays() const
    {
        QMutexLocker lock(&m_mutex);
        return m_delays;
    }
    // An answer still awaited, and for how long.
    qint64 pending() const
    {
        const qint64 sent = m_sentAt;
        return sent ? now() - sent : 0;
    }
    bool connected() const { return m_connected; }
    // Ends the player in its own thread, whose timers only it may stop.
    void stop()
    {
        delete m_socket;
        m_socket = nullptr;
        qDeleteAll(findChildren<QTimer *>());
    }

private:
    static qint64 now()
    {
        static const QElapsedTimer start = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return start.elapsed() + 1;
    }
    quint16 m_port;
    QWebSocket *m_socket = nullptr;
    int m_slot = -1;
    // When the unanswered question went out (0: none); read by the probe's sampler too.
    std::atomic<qint64> m_sentAt{0};
    std::atomic<bool> m_connected{false};
    mutable QMutex m_mutex;
    QList<qint64> m_delays;
};

qint64 percentile(QList<qint64> values, double p)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(qMin<qsizetype>(values.size() - 1, qsizetype(p * double(values.size()))));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption floodOption(u"flood"_s, u"be the flooding device of the host on this port"_s, u"port"_s);
    const QCommandLineOption secondsOption(u"seconds"_s, u"how long the flood lasts"_s, u"seconds"_s, u"30"_s);
    parser.addOptions({floodOption, secondsOption});
    parser.process(app);
    const int seconds = qMax(1, parser.value(secondsOption).toInt());
    if (parser.isSet(floodOption))
        return flood(quint16(parser.value(floodOption).toInt()), seconds);

    // The host, on real time, as the server launcher makes it.
    QLoggingCategory::setFilterRules(u"plunio.network.warning=false\nplunio.network.debug=false"_s);
    TimerScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(clock, &sounds);
    QTemporaryDir state;
    HostedServices::Options options{state.path(), {}, {}};
    options.serverPort = 0;
    options.localServerOnly = true;
    HostedServices hosted(root, options);
    hosted.root().setAppType(28);
    hosted.root().init(QVariantMap{{u"isInteractive"_s, false}, {u"isServer"_s, true}});
    hosted.root().layoutLoaded();
    hosted.server().setActive(true);
    const quint16 port = quint16(hosted.server().port());
    int cuts = 0;
    QObject::connect(&hosted.server(), &HostLink::clientDisconnected, &app, [&cuts] { ++cuts; });
    // Only the flood sends frames this long: how many of them the host took in and handed on.
    int floodFramesTaken = 0;
    QObject::connect(&hosted.server(), &HostLink::messageReceived, &app, [&floodFramesTaken](const QString &frame) {
        if (frame.size() >= (1 << 20))
            ++floodFramesTaken;
    });

    QThread playerThread;
    Player player(port);
    player.moveToThread(&playerThread);
    playerThread.start();
    QMetaObject::invokeMethod(&player, [&player] { player.start(); });

    // Settle, then the baseline.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 baseline = residentKiB();
    const qsizetype answersBefore = player.delays().size();

    QProcess device;
    device.setProcessChannelMode(QProcess::SeparateChannels);
    device.start(QCoreApplication::applicationFilePath(),
                 {u"--flood"_s, QString::number(port), u"--seconds"_s, QString::number(seconds)});
    qint64 peak = baseline;
    qint64 longestPending = 0;
    auto *sample = new QTimer(&app);
    QObject::connect(sample, &QTimer::timeout, &app, [&] {
        peak = qMax(peak, residentKiB());
        longestPending = qMax(longestPending, player.pending());
    });
    sample->start(100);
    QObject::connect(&device, &QProcess::finished, &app, [&app] { app.quit(); });
    QTimer::singleShot((seconds + 10) * 1000, &app, [&app] { app.quit(); });
    app.exec();
    sample->stop();
    device.waitForFinished(5000);
    const QJsonObject floodStats = QJsonDocument::fromJson(device.readAllStandardOutput()).object();

    const QList<qint64> delays = player.delays().mid(answersBefore);
    const bool stillConnected = player.connected();
    QMetaObject::invokeMethod(&player, [&player] { player.stop(); }, Qt::BlockingQueuedConnection);
    playerThread.quit();
    playerThread.wait();
    const QJsonObject result{
        {u"seconds"_s, seconds},
        {u"hostMemoryKiB"_s, QJsonObject{{u"before"_s, baseline}, {u"peak"_s, peak}, {u"growth"_s, peak - baseline}}},
        {u"answerDelayMs"_s, QJsonObject{{u"answers"_s, int(delays.size())},
                                          {u"median"_s, percentile(delays, 0.5)},
                                          {u"p95"_s, percentile(delays, 0.95)},
                                          {u"max"_s, delays.isEmpty() ? -1 : *std::max_element(delays.begin(), delays.end())},
                                          {u"longestUnanswered"_s, longestPending}}},
        {u"playerStillConnected"_s, stillConnected},
        {u"flood"_s, QJsonObject{{u"framesWritten"_s, floodStats.value(u"framesWritten"_s)},
                                 {u"connections"_s, floodStats.value(u"connections"_s)},
                                 {u"framesTakenByHost"_s, floodFramesTaken},
                                 {u"connectionsCutByHost"_s, cuts}}}};
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return stillConnected && !delays.isEmpty() ? 0 : 1;
}
