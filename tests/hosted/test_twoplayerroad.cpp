// The two-player road as three devices play it: the host launcher and two client launchers,
// each a process of its own with a window under Xvfb, on the local machine. The clients are
// given the host's address (each through a relay of the test's, which can cut it or let it go
// dark) and go with the host through the lobby and the hero choice to a level; both send their
// programs, the host merges and runs them, and all three show the end of the run: on a level of
// the test's own and on the first level of each of the twelve two-player packages. A class then
// plays on: a player's network goes dark for ten seconds (the host shows, over its dialog, that a
// player is missing; the player sees its reconnect screen and comes back by itself), a player's
// game is killed and started again (it comes back as the same player), and a second game starts
// with a new hero choice on both players. Every press is a press on the item the child sees.
#include "shell/appsmodel.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A relay between a client and the host: every connection made to it is joined to one made to
// the host, until the test cuts them all.
class Relay : public QObject
{
public:
    explicit Relay(quint16 hostPort) : m_hostPort(hostPort)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *near = m_server.nextPendingConnection()) {
                if (m_dark) {
                    m_held.append(near);
                    continue;
                }
                auto *far = new QTcpSocket(this);
                far->connectToHost(QHostAddress::LocalHost, m_hostPort);
                join(near, far);
                join(far, near);
                m_pairs.append(std::pair{near, far});
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // The network between this client and the host fails.
    void cut()
    {
        for (const auto &[near, far] : std::as_const(m_pairs)) {
            near->abort();
            far->abort();
        }
        m_pairs.clear();
        for (QTcpSocket *held : std::as_const(m_held))
            held->abort();
        m_held.clear();
    }
    // The link goes dark (nothing gets through either way, not even the end of a connection, and
    // new connections hang), or comes back: what was open across it is gone by then.
    void setDark(bool dark)
    {
        m_dark = dark;
        if (!dark)
            cut();
    }
    int connections() const { return int(m_pairs.size()); }

private:
    void join(QTcpSocket *from, QTcpSocket *to)
    {
        connect(from, &QTcpSocket::readyRead, to, [this, from, to] {
            if (!m_dark && to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        });
        connect(to, &QTcpSocket::connected, from, [from, to] { to->write(from->readAll()); });
        connect(from, &QTcpSocket::disconnected, to, [this, to] {
            if (!m_dark)
                to->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    quint16 m_hostPort;
    bool m_dark = false;
    QList<std::pair<QTcpSocket *, QTcpSocket *>> m_pairs;
    QList<QTcpSocket *> m_held;
};

// One launcher process and the test's line to its driver.
class Launcher
{
public:
    Launcher(const QString &name, const QString &document, quint16 port, const QString &levels,
             const QString &driver, const QString &playerArguments = {})
        : m_name(name)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A home of its own: its settings (the host's address for a client), the player's state.
        for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = m_home.filePath(QString::fromLatin1(var));
            QDir().mkpath(folder);
            env.insert(QString::fromLatin1(var), folder);
        }
        QDir().mkpath(m_home.filePath(u"XDG_CONFIG_HOME/Quorvel"_s));
        QFile settings(m_home.filePath(u"XDG_CONFIG_HOME/Quorvel/plunio.conf"_s));
        settings.open(QIODevice::WriteOnly);
        settings.write("[twoPlayer]\nserverAddress=127.0.0.1\n");
        settings.close();
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_arguments = QStringList{u"--document"_s, document, u"--driver"_s, driver, u"--as"_s, name,
                                  u"--port"_s, QString::number(port)};
        if (!levels.isEmpty())
            m_arguments << u"--levels"_s << levels;
        if (!playerArguments.isEmpty())
            m_arguments << u"--player"_s << playerArguments;
        m_process.start(QStringLiteral(PLUNIO_E2E_LAUNCHER), m_arguments);
    }
    // The game is killed, as a tablet whose app crashes, and started again on the same home.
    void restart()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        m_socket = nullptr;
        m_pending.clear();
        m_process.start(QStringLiteral(PLUNIO_E2E_LAUNCHER), m_arguments);
    }
    ~Launcher()
    {
        if (m_socket)
            call({{u"do"_s, u"quit"_s}}, 2000);
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    QString name() const { return m_name; }
    void attach(QLocalSocket *socket) { m_socket = socket; }
    bool attached() const { return m_socket; }

    // One command; its answer, or {ok: false} when none came in time.
    QJsonObject call(QJsonObject command, int timeoutMs = 30000)
    {
        if (!m_socket)
            return {{u"ok"_s, false}, {u"error"_s, u"no driver"_s}};
        const int id = ++m_lastId;
        command.insert(u"id"_s, id);
        m_socket->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        QJsonObject answer;
        QTest::qWaitFor([&] {
            m_pending += m_socket->readAll();
            qsizetype end;
            while ((end = m_pending.indexOf('\n')) >= 0) {
                const QJsonObject line = QJsonDocument::fromJson(m_pending.left(end)).object();
                m_pending.remove(0, end + 1);
                if (line.value(u"id"_s).toInt() == id)
                    answer = line;
            }
            return !answer.isEmpty();
        }, timeoutMs);
        return answer.isEmpty() ? QJsonObject{{u"ok"_s, false}, {u"error"_s, u"no answer"_s}} : answer;
    }
    QJsonObject state() { return call({{u"do"_s, u"state"_s}}); }
    // Presses the visible item of that name; false with the reason in `error`.
    bool press(const QString &item)
    {
        const QJsonObject answer = call({{u"do"_s, u"press"_s}, {u"name"_s, item}});
        error = m_name + u": "_s + answer.value(u"error"_s).toString();
        return answer.value(u"ok"_s).toBool();
    }
    bool shot(const QString &picture) { return call({{u"do"_s, u"shot"_s}, {u"name"_s, picture}}).value(u"ok"_s).toBool(); }
    // Waits until the game shows what `holds` asks for; false with the last state in `error`.
    bool waitFor(const std::function<bool(const QJsonObject &)> &holds, int timeoutMs = 30000)
    {
        QJsonObject last;
        const bool ok = QTest::qWaitFor([&] {
            last = state();
            if (holds(last))
                return true;
            QTest::qWait(100);
            return false;
        }, timeoutMs);
        last.remove(u"program"_s);
        error = m_name + u": "_s + QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact));
        return ok;
    }
    bool waitForScreen(const QString &screen, int timeoutMs = 30000)
    {
        return waitFor([&](const QJsonObject &s) { return s.value(u"screens"_s).toArray().contains(QJsonValue(screen)); },
                       timeoutMs);
    }
    bool waitForDialog(const QString &dialog, int timeoutMs = 30000)
    {
        return waitFor([&](const QJsonObject &s) { return s.value(u"openDialog"_s).toString() == dialog; }, timeoutMs);
    }
    // Presses an item once it is there to be pressed.
    bool pressWhenShown(const QString &item, int timeoutMs = 30000)
    {
        if (!QTest::qWaitFor([&] { return call({{u"do"_s, u"shows"_s}, {u"name"_s, item}}).value(u"value"_s).toBool(); },
                             timeoutMs)) {
            QJsonObject last = state();
            last.remove(u"program"_s);
            error = m_name + u": "_s + item + u" never showed; "_s
                    + QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact));
            return false;
        }
        return press(item);
    }

    QString error;

private:
    QString m_name;
    QTemporaryDir m_home;
    QProcess m_process;
    QStringList m_arguments;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_pending;
    int m_lastId = 0;
};

// A player's program as its editor holds it: the hero block first, then the moves.
QJsonObject playerProgram(const QString &hero, const QJsonArray &tasks)
{
    QJsonArray blocks{QJsonObject{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"type"_s, u"VARIABLE"_s},
                                  {u"name"_s, u"character"_s}, {u"value"_s, hero}}};
    QJsonArray queue{1};
    int id = 2;
    for (const QJsonValue &task : tasks) {
        blocks.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, 0}, {u"type"_s, u"Task"_s},
                                  {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s}, {u"data"_s, task}}}});
        queue.append(id++);
    }
    blocks.prepend(QJsonObject{{u"id"_s, 0}, {u"queue"_s, queue}, {u"readFromContext"_s, QJsonArray()},
                               {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    return {{u"blocks"_s, blocks},
            {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
            {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

QJsonObject move(const QString &name) { return {{u"name"_s, name}, {u"data"_s, QJsonValue()}}; }

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One player's part of a two-hero program: the blocks of its event loop `loop` (its hero block
// and what hangs below it), numbered from 0 as that player's editor would number them.
QJsonObject playerPart(const QJsonObject &program, int loop)
{
    const QJsonArray blocks = program.value(u"blocks"_s).toArray();
    const int root = program.value(u"eventsLoop"_s).toArray().at(loop).toObject().value(u"events"_s).toArray().at(0).toInt();
    QHash<int, int> renumbered;
    QJsonArray part;
    // The blocks come in the order of their ids, parents before their children.
    for (const QJsonValue &value : blocks) {
        const QJsonObject block = value.toObject();
        const int id = block.value(u"id"_s).toInt();
        if (id != root && !renumbered.contains(block.value(u"parentId"_s).toInt(-1)))
            continue;
        renumbered.insert(id, int(renumbered.size()));
        part.append(block);
    }
    for (QJsonValueRef value : part) {
        QJsonObject block = value.toObject();
        block.insert(u"id"_s, renumbered.value(block.value(u"id"_s).toInt()));
        if (block.contains(u"parentId"_s))
            block.insert(u"parentId"_s, renumbered.value(block.value(u"parentId"_s).toInt()));
        if (block.contains(u"queue"_s)) {
            QJsonArray queue;
            for (const QJsonValue &child : block.value(u"queue"_s).toArray())
                queue.append(renumbered.value(child.toInt()));
            block.insert(u"queue"_s, queue);
        }
        value = block;
    }
    QJsonObject events = program.value(u"eventsLoop"_s).toArray().at(loop).toObject();
    events.insert(u"id"_s, 0);
    events.insert(u"events"_s, QJsonArray{0});
    return {{u"blocks"_s, part}, {u"eventsLoop"_s, QJsonArray{events}},
            {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

bool sameBlocks(const QJsonObject &a, const QJsonObject &b)
{
    return a.value(u"blocks"_s) == b.value(u"blocks"_s) && a.value(u"eventsLoop"_s) == b.value(u"eventsLoop"_s);
}

// The three launchers and the test's lines to their drivers: the host's, and each player's
// through a relay of its own.
struct Road {
    QLocalServer drivers;
    quint16 hostPort = freePort();
    Relay relayI{hostPort};
    Relay relayII{hostPort};
    std::optional<Launcher> host;
    std::optional<Launcher> playerA;
    std::optional<Launcher> playerB;
    QList<Launcher *> all;
    // Set by connectPlayers(): whichever player was let in first is player I.
    Launcher *one = nullptr;
    Launcher *two = nullptr;
    Relay *relayOfOne = nullptr;
    Relay *relayOfTwo = nullptr;

    Road()
    {
        drivers.setSocketOptions(QLocalServer::UserAccessOption);
        drivers.listen(u"plunio-road-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(quintptr(this)));
        // Each driver says which launcher it is, once its process has started.
        QObject::connect(&drivers, &QLocalServer::newConnection, &drivers, [this] {
            while (QLocalSocket *socket = drivers.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, this] {
                    if (!socket->canReadLine() || socket->property("named").toBool())
                        return;
                    socket->setProperty("named", true);
                    const QString name = QJsonDocument::fromJson(socket->readLine()).object().value(u"hello"_s).toString();
                    for (Launcher *launcher : std::as_const(all)) {
                        if (launcher->name() == name)
                            launcher->attach(socket);
                    }
                });
            }
        });
    }
};

bool menuReady(const QJsonObject &s) { return s.value(u"menuReady"_s).toBool(); }
bool shows(const QJsonObject &s, const QString &screen)
{
    return s.value(u"screens"_s).toArray().contains(QJsonValue(screen));
}

// The host, then the players once the host is up and listens (a player's game connects once,
// as it starts, and a player started before its host waits in the menu for a press of its own).
void startRoad(Road &road, const QString &hostDocument, const QString &hostOptions, const QString &levelFolder)
{
    QVERIFY(road.drivers.isListening());
    road.host.emplace(u"host"_s, hostDocument, road.hostPort, levelFolder, road.drivers.fullServerName(), hostOptions);
    road.all = {&*road.host};
    QTRY_VERIFY_WITH_TIMEOUT(road.host->attached(), 120000);
    QVERIFY2(road.host->waitFor(menuReady, 60000), qPrintable(road.host->error));
    road.playerA.emplace(u"device A"_s, u"QuorvelViewerClient"_s, road.relayI.port(), levelFolder,
                         road.drivers.fullServerName());
    road.playerB.emplace(u"device B"_s, u"QuorvelViewerClient"_s, road.relayII.port(), levelFolder,
                         road.drivers.fullServerName());
    road.all << &*road.playerA << &*road.playerB;
    QTRY_VERIFY_WITH_TIMEOUT(road.playerA->attached() && road.playerB->attached(), 120000);
    for (Launcher *launcher : std::as_const(road.all))
        QVERIFY2(launcher->waitFor(menuReady, 60000), qPrintable(launcher->error));
}

// The host from its menu to its lobby: Start, the first steps and the download page when they
// show.
void hostToLobby(Launcher &host)
{
    QVERIFY2(host.press(u"btnStart"_s), qPrintable(host.error));
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return shows(s, u"firstSteps"_s) || shows(s, u"mainPanel"_s); }),
             qPrintable(host.error));
    if (shows(host.state(), u"firstSteps"_s))
        QVERIFY2(host.pressWhenShown(u"firstStepsClose"_s), qPrintable(host.error));
    QVERIFY2(host.waitForScreen(u"mainPanel"_s), qPrintable(host.error));
    if (host.state().value(u"lobbyState"_s).toString() == u"DOWNLOAD_APP")
        QVERIFY2(host.pressWhenShown(u"lobbyNextButton"_s), qPrintable(host.error));
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"lobbyState"_s).toString() == u"SERVER"; }),
             qPrintable(host.error));
}

// The first game's lobby: both players' lobbies opened with their connections and show that
// they are let in; the host sees both.
void connectPlayers(Road &road)
{
    Launcher &host = *road.host;
    hostToLobby(host);
    if (QTest::currentTestFailed())
        return;
    for (Launcher *player : {&*road.playerA, &*road.playerB}) {
        QVERIFY2(player->waitForScreen(u"mainPanel"_s), qPrintable(player->error));
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"connectedStatus"_s).toBool(); }),
                 qPrintable(player->error));
    }
    const bool aFirst = road.playerA->state().value(u"clientId"_s).toInt() == 0;
    road.one = aFirst ? &*road.playerA : &*road.playerB;
    road.two = aFirst ? &*road.playerB : &*road.playerA;
    road.relayOfOne = aFirst ? &road.relayI : &road.relayII;
    road.relayOfTwo = aFirst ? &road.relayII : &road.relayI;
    QVERIFY2(host.waitFor([](const QJsonObject &s) {
        return s.value(u"player1Connected"_s).toBool() && s.value(u"player2Connected"_s).toBool();
    }), qPrintable(host.error));
    QCOMPARE(road.two->state().value(u"clientId"_s).toInt(), 1);
}

// The host opens the hero choice; each player picks its hero (player I `heroOfOne`) and the
// host goes on to the level list, as the players do.
void chooseHeroes(Road &road, const QString &heroOfOne, const QString &shotOfTwo = {})
{
    Launcher &host = *road.host;
    const QString heroOfTwo = heroOfOne == u"main" ? u"b1"_s : u"main"_s;
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"lobbyNext"_s).toBool(); }), qPrintable(host.error));
    QVERIFY2(host.press(u"lobbyNextButton"_s), qPrintable(host.error));
    for (auto [player, hero] : {std::pair{road.one, heroOfOne}, std::pair{road.two, heroOfTwo}}) {
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"lobbyNext"_s).toBool(); }),
                 qPrintable(player->error));
        QVERIFY2(player->pressWhenShown(u"lobbyNextButton"_s), qPrintable(player->error));
        QVERIFY2(player->waitForScreen(u"chooseCharacter"_s), qPrintable(player->error));
        // A new choice: nothing picked, and the cards take the child's press.
        const QJsonObject fresh = player->state();
        QCOMPARE(fresh.value(u"ownPick"_s).toString(), QString());
        QCOMPARE(fresh.value(u"heroChoiceNext"_s).toBool(), false);
        if (player == road.two && !shotOfTwo.isEmpty())
            QVERIFY(player->shot(shotOfTwo));
        QVERIFY2(player->pressWhenShown(u"heroCard_"_s + hero), qPrintable(player->error));
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"heroChoiceNext"_s).toBool(); }),
                 qPrintable(player->error));
        QVERIFY2(player->press(u"heroChoiceNextButton"_s), qPrintable(player->error));
    }
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"heroChoiceNext"_s).toBool(); }), qPrintable(host.error));
    QVERIFY2(host.press(u"heroChoiceNextButton"_s), qPrintable(host.error));
    for (Launcher *player : {road.one, road.two})
        QVERIFY2(player->waitForScreen(u"levelList"_s), qPrintable(player->error));
}

// The host opens level 0; the players follow it through the loading screen.
void openFirstLevel(Road &road)
{
    Launcher &host = *road.host;
    QVERIFY2(host.waitForScreen(u"levelList"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"levelEntry0"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"btnGo0"_s), qPrintable(host.error));
    for (Launcher *launcher : std::as_const(road.all)) {
        QVERIFY2(launcher->pressWhenShown(u"btnGoPlay"_s), qPrintable(launcher->error));
        QVERIFY2(launcher->waitFor([](const QJsonObject &s) {
            return s.value(u"screens"_s).toArray() == QJsonArray{u"gameplay"_s};
        }), qPrintable(launcher->error));
    }
}

// Each player builds its program and sends it; the host merges them, Play runs them and all
// three show the end: the host `hostDialog`, the players `playerDialog`.
void playLevel(Road &road, const QJsonObject &programOfOne, const QJsonObject &programOfTwo, const QString &hostDialog,
               const QString &playerDialog, const QString &shots = {})
{
    Launcher &host = *road.host;
    QVERIFY(road.one->call({{u"do"_s, u"program"_s}, {u"document"_s, programOfOne}}).value(u"ok"_s).toBool());
    QVERIFY(road.two->call({{u"do"_s, u"program"_s}, {u"document"_s, programOfTwo}}).value(u"ok"_s).toBool());
    QVERIFY(sameBlocks(road.two->state().value(u"program"_s).toObject(), programOfTwo));
    QVERIFY2(road.one->press(u"sendCodeButton"_s), qPrintable(road.one->error));
    QVERIFY2(road.two->press(u"sendCodeButton"_s), qPrintable(road.two->error));
    QVERIFY2(host.waitFor([](const QJsonObject &s) {
        return s.value(u"codes"_s).toInt() == 2 && s.value(u"stripsSent"_s).toArray() == QJsonArray{true, true};
    }), qPrintable(host.error));
    if (!shots.isEmpty())
        QVERIFY(host.shot(shots + u"host-programs-merged"_s));
    QVERIFY2(host.pressWhenShown(u"run_button"_s), qPrintable(host.error));
    QVERIFY2(host.waitForDialog(hostDialog, 90000), qPrintable(host.error));
    QVERIFY2(road.one->waitForDialog(playerDialog), qPrintable(road.one->error));
    QVERIFY2(road.two->waitForDialog(playerDialog), qPrintable(road.two->error));
    if (!shots.isEmpty()) {
        QVERIFY(host.shot(shots + u"host-end"_s));
        QVERIFY(road.one->shot(shots + u"player1-end"_s));
        QVERIFY(road.two->shot(shots + u"player2-end"_s));
    }
}

// A player back in the level: through the loading screen into the gameplay, with its slot and
// hero, and the host sees it connected again.
void backInTheLevel(Road &road, Launcher &player, int clientId, const QString &hero)
{
    QVERIFY2(road.host->waitFor([clientId](const QJsonObject &s) {
        return s.value(clientId == 0 ? u"player1Connected"_s : u"player2Connected"_s).toBool();
    }, 60000), qPrintable(road.host->error));
    QVERIFY2(player.pressWhenShown(u"btnGoPlay"_s, 60000), qPrintable(player.error));
    QVERIFY2(player.waitFor([](const QJsonObject &s) {
        return shows(s, u"gameplay"_s) && !s.value(u"reconnecting"_s).toBool();
    }), qPrintable(player.error));
    const QJsonObject back = player.state();
    QCOMPARE(back.value(u"clientId"_s).toInt(), clientId);
    QCOMPARE(back.value(u"currentCharacter"_s).toString(), hero);
    const QJsonObject slot = road.host->state().value(u"slots"_s).toArray().at(clientId).toObject();
    QCOMPARE(slot.value(u"character"_s).toString(), hero);
    QVERIFY(slot.value(u"connected"_s).toBool());
    // The host's notice goes once both players are back.
    QVERIFY2(road.host->waitFor([](const QJsonObject &s) { return !shows(s, u"connectionInfo"_s); }),
             qPrintable(road.host->error));
}

// The dialog a level's meant outcome ends in, on the host and on a player.
std::pair<QString, QString> dialogsOf(const QString &outcome)
{
    if (outcome == u"draw")
        return {u"drawPopup"_s, u"drawForClient"_s};
    if (outcome == u"win-ghost")
        return {u"winPopupGhost"_s, u"winPopupGhostForClient"_s};
    return {u"winPopup"_s, u"winPopupForClient"_s};
}

} // namespace

class TestTwoPlayerRoad : public QObject
{
    Q_OBJECT
private slots:
    void threeDevicesPlayALevel_data();
    void threeDevicesPlayALevel();
    void classPlaysOnAndPlayersComeBack();
};

void TestTwoPlayerRoad::threeDevicesPlayALevel_data()
{
    QTest::addColumn<int>("type");
    // A race on a board of the test's own, in a package of the first two-player edition:
    // Plunio takes the coin and reaches the finish, the second hero walks its row; on the
    // server launcher.
    QTest::newRow("a level of the test's own") << 0;
    // The first level of each package, each player sending its hero's part of the level's own
    // solution, which ends in the level's meant outcome; on the player's viewer configured as
    // that package's host.
    const QFile index(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json"));
    QFile file(index.fileName());
    file.open(QIODevice::ReadOnly);
    for (const QJsonValue &package : QJsonDocument::fromJson(file.readAll()).object().value(u"packages"_s).toArray()) {
        const QJsonObject p = package.toObject();
        QTest::addRow("package %d, %s %s", p.value(u"type"_s).toInt(), qPrintable(p.value(u"mission"_s).toString()),
                      qPrintable(p.value(u"kind"_s).toString()))
            << p.value(u"type"_s).toInt();
    }
}

void TestTwoPlayerRoad::threeDevicesPlayALevel()
{
    QFETCH(int, type);
    const bool ownLevel = type == 0;
    const QString shots = ownLevel ? u"road-"_s : type == 28 ? u"road-shipped-"_s : QString();
    QTemporaryDir levels;
    QString levelFolder;
    QString hostDocument = u"QuorvelViewerServer"_s;
    QString hostOptions;
    QJsonObject programI;
    QJsonObject programII;
    QString outcome = u"win:main"_s;
    if (ownLevel) {
        const QString edition = plunio::AppsModel().serialIdOfType(28).toString();
        QVERIFY(QDir(levels.path()).mkpath(edition));
        QVERIFY(QFile::copy(QStringLiteral(PLUNIO_SOURCE_DIR "/tests/scenarios/multi/win.json"),
                            levels.filePath(edition + u"/basic-1.json"_s)));
        levelFolder = QUrl::fromLocalFile(levels.path() + u'/').toString();
        programI = playerProgram(
            u"main"_s, {QJsonObject{{u"name"_s, u"collect"_s}, {u"data"_s, QJsonObject{{u"direction"_s, u"RIGHT"_s}}}},
                        move(u"move-right"_s), move(u"move-right"_s), move(u"move-right"_s)});
        programII = playerProgram(u"b1"_s, {move(u"move-right"_s), move(u"move-right"_s)});
    } else {
        hostDocument = u"QuorvelViewer"_s;
        hostOptions = u"--config pc-server --type %1"_s.arg(type);
        QFile index(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QString edition;
        for (const QJsonValue &package : QJsonDocument::fromJson(index.readAll()).object().value(u"packages"_s).toArray()) {
            if (package.toObject().value(u"type"_s).toInt() != type)
                continue;
            edition = package.toObject().value(u"serialId"_s).toString();
            outcome = package.toObject().value(u"levels"_s).toArray().at(0).toObject().value(u"outcome"_s).toString();
        }
        QCOMPARE(edition, plunio::AppsModel().serialIdOfType(type).toString());
        QFile level(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/") + edition + u"/basic-0.json"_s);
        QVERIFY2(level.open(QIODevice::ReadOnly), qPrintable(level.fileName()));
        const QJsonObject solution = QJsonDocument::fromJson(level.readAll()).object().value(u"validCode"_s).toObject();
        programI = playerPart(solution, 0);
        programII = playerPart(solution, 1);
        QCOMPARE(programI.value(u"blocks"_s).toArray().at(1).toObject().value(u"value"_s).toString(), u"main"_s);
        QCOMPARE(programII.value(u"blocks"_s).toArray().at(1).toObject().value(u"value"_s).toString(), u"b1"_s);
    }

    Road road;
    startRoad(road, hostDocument, hostOptions, levelFolder);
    if (QTest::currentTestFailed())
        return;
    connectPlayers(road);
    if (QTest::currentTestFailed())
        return;
    if (!shots.isEmpty())
        QVERIFY(road.one->shot(shots + u"player1-lobby"_s));
    chooseHeroes(road, u"main"_s, shots.isEmpty() ? QString() : shots + u"player2-hero-choice"_s);
    if (QTest::currentTestFailed())
        return;
    // The players list the host's package.
    QCOMPARE(road.one->state().value(u"levelCount"_s).toInt(), ownLevel ? 1 : 10);
    openFirstLevel(road);
    if (QTest::currentTestFailed())
        return;
    const auto [hostDialog, playerDialog] = dialogsOf(outcome);
    playLevel(road, programI, programII, hostDialog, playerDialog, shots);
}

void TestTwoPlayerRoad::classPlaysOnAndPlayersComeBack()
{
    QTemporaryDir levels;
    const QString edition = plunio::AppsModel().serialIdOfType(28).toString();
    QVERIFY(QDir(levels.path()).mkpath(edition));
    QVERIFY(QFile::copy(QStringLiteral(PLUNIO_SOURCE_DIR "/tests/scenarios/multi/win.json"),
                        levels.filePath(edition + u"/basic-1.json"_s)));
    const QString levelFolder = QUrl::fromLocalFile(levels.path() + u'/').toString();
    const QJsonArray plunioWins{QJsonObject{{u"name"_s, u"collect"_s}, {u"data"_s, QJsonObject{{u"direction"_s, u"RIGHT"_s}}}},
                                move(u"move-right"_s), move(u"move-right"_s), move(u"move-right"_s)};
    const QJsonArray secondWalks{move(u"move-right"_s), move(u"move-right"_s)};

    Road road;
    startRoad(road, u"QuorvelViewerServer"_s, {}, levelFolder);
    if (QTest::currentTestFailed())
        return;
    connectPlayers(road);
    if (QTest::currentTestFailed())
        return;
    Launcher &host = *road.host;
    Launcher &one = *road.one;
    Launcher &two = *road.two;

    // The first game: player I plays Plunio and wins.
    chooseHeroes(road, u"main"_s);
    openFirstLevel(road);
    if (QTest::currentTestFailed())
        return;
    const QJsonObject programOfTwo = playerProgram(u"b1"_s, secondWalks);
    playLevel(road, playerProgram(u"main"_s, plunioWins), programOfTwo, u"winPopup"_s, u"winPopupForClient"_s);
    if (QTest::currentTestFailed())
        return;

    // Player II's network goes dark for ten seconds while all three show the win. The host
    // finds it silent and shows that a player is missing in front of its dialog: the dialog's
    // title is drawn beneath the screen's dark layer.
    const double titleBefore = host.call({{u"do"_s, u"brightness"_s}, {u"name"_s, u"titleText"_s}}).value(u"value"_s).toDouble();
    QVERIFY2(titleBefore > 20, qPrintable(QString::number(titleBefore)));
    road.relayOfTwo->setDark(true);
    QElapsedTimer dark;
    dark.start();
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return shows(s, u"connectionInfo"_s); }, 20000), qPrintable(host.error));
    QCOMPARE(host.state().value(u"openDialog"_s).toString(), u"winPopup"_s);
    const double titleAfter = host.call({{u"do"_s, u"brightness"_s}, {u"name"_s, u"titleText"_s}}).value(u"value"_s).toDouble();
    QVERIFY2(titleAfter < 0.4 * titleBefore, qPrintable(u"the dialog's title: %1 before, %2 behind"_s.arg(titleBefore).arg(titleAfter)));
    QVERIFY(host.shot(u"two-player-host-lost-player-over-dialog"_s));
    // The player finds the host silent too and tries to come back.
    QVERIFY2(two.waitFor([](const QJsonObject &s) { return s.value(u"reconnecting"_s).toBool(); }, 20000), qPrintable(two.error));
    QVERIFY(two.shot(u"two-player-client-reconnecting"_s));
    QTest::qWait(std::max<qint64>(0, 10000 - dark.elapsed()));
    road.relayOfTwo->setDark(false);
    // The link is back: the player comes back by itself into the level, as player II with its
    // hero; the host still holds its program, so its button still says so.
    backInTheLevel(road, two, 1, u"b1"_s);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(two.state().value(u"codeSended"_s).toBool(), true);

    // The host closes its dialog, which reaches the player that came back: its send button
    // takes a new program. Then player I's game is killed mid-level and started again on the
    // same tablet: it comes back as player I with Plunio, by the token it kept.
    QVERIFY2(host.pressWhenShown(u"btnBackObj"_s), qPrintable(host.error));
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"openDialog"_s).toString().isEmpty(); }),
             qPrintable(host.error));
    QVERIFY2(two.waitFor([](const QJsonObject &s) { return !s.value(u"codeSended"_s).toBool(); }), qPrintable(two.error));
    one.restart();
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return !s.value(u"player1Connected"_s).toBool(); }), qPrintable(host.error));
    QTRY_VERIFY_WITH_TIMEOUT(one.attached(), 120000);
    backInTheLevel(road, one, 0, u"main"_s);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(host.shot(u"two-player-rejoin-after-restart-host"_s));

    // The host leaves for its menu: the game is over. Its next lobby and hero choice start a
    // new game, in which both players pick afresh (player I the second hero this time).
    QVERIFY2(host.pressWhenShown(u"btnClose"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"exitQuit"_s), qPrintable(host.error));
    QVERIFY2(host.waitFor(menuReady), qPrintable(host.error));
    for (Launcher *player : {&one, &two}) {
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return shows(s, u"welcome"_s); }), qPrintable(player->error));
        QVERIFY2(player->pressWhenShown(u"btnStart"_s), qPrintable(player->error));
    }
    hostToLobby(host);
    chooseHeroes(road, u"b1"_s, u"two-player-second-game-hero-choice-client"_s);
    if (QTest::currentTestFailed())
        return;
    openFirstLevel(road);
    if (QTest::currentTestFailed())
        return;
    // Now player II plays Plunio and wins.
    playLevel(road, playerProgram(u"b1"_s, secondWalks), playerProgram(u"main"_s, plunioWins), u"winPopup"_s,
              u"winPopupForClient"_s, u"second-game-"_s);
}

QTEST_GUILESS_MAIN(TestTwoPlayerRoad)
#include "test_twoplayerroad.moc"
