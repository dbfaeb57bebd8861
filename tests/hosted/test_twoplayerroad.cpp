// The two-player road as three devices play it: the host launcher and two client launchers,
// each a process of its own with a window under Xvfb, on the local machine. The clients are
// given the host's address (each through a relay of the test's, which can cut it) and go with
// the host through the lobby and the hero choice to a level; both send their programs, the host
// merges and runs them, and all three show the end of the run. Then one client's connection is
// cut: the host shows that a player is missing, the client tries again and comes back into the
// level with its hero and its program. Every press is a press on the item the child sees.
#include "shell/appsmodel.h"

#include <QtCore/QDir>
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
    }
    int connections() const { return int(m_pairs.size()); }

private:
    void join(QTcpSocket *from, QTcpSocket *to)
    {
        connect(from, &QTcpSocket::readyRead, to, [from, to] {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        });
        connect(to, &QTcpSocket::connected, from, [from, to] { to->write(from->readAll()); });
        connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
    }

    QTcpServer m_server;
    quint16 m_hostPort;
    QList<std::pair<QTcpSocket *, QTcpSocket *>> m_pairs;
};

// One launcher process and the test's line to its driver.
class Launcher
{
public:
    Launcher(const QString &name, const QString &document, quint16 port, const QString &levels,
             const QString &driver)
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
        QStringList arguments{u"--document"_s, document, u"--driver"_s, driver, u"--as"_s, name,
                              u"--port"_s, QString::number(port)};
        if (!levels.isEmpty())
            arguments << u"--levels"_s << levels;
        m_process.start(QStringLiteral(PLUNIO_E2E_LAUNCHER), arguments);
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

} // namespace

class TestTwoPlayerRoad : public QObject
{
    Q_OBJECT
private slots:
    void threeDevicesPlayALevel_data();
    void threeDevicesPlayALevel();
};

void TestTwoPlayerRoad::threeDevicesPlayALevel_data()
{
    QTest::addColumn<bool>("ownLevel");
    QTest::addColumn<int>("levelCount");
    // A race on a board of the test's own, in a package of the first two-player edition:
    // Plunio takes the coin and reaches the finish, the second hero walks its row.
    QTest::newRow("a level of the test's own") << true << 1;
    // The first level of the shipped maze race, each player sending its hero's part of the
    // level's own solution, with which Plunio wins.
    QTest::newRow("the first shipped maze race") << false << 10;
}

void TestTwoPlayerRoad::threeDevicesPlayALevel()
{
    QFETCH(bool, ownLevel);
    QFETCH(int, levelCount);
    const QString shots = ownLevel ? u"road-"_s : u"road-shipped-"_s;
    QTemporaryDir levels;
    const QString edition = plunio::AppsModel().serialIdOfType(28).toString();
    QString levelFolder;
    QJsonObject programI;
    QJsonObject programII;
    if (ownLevel) {
        QVERIFY(QDir(levels.path()).mkpath(edition));
        QVERIFY(QFile::copy(QStringLiteral(PLUNIO_SOURCE_DIR "/tests/scenarios/multi/win.json"),
                            levels.filePath(edition + u"/basic-1.json"_s)));
        levelFolder = QUrl::fromLocalFile(levels.path() + u'/').toString();
        programI = playerProgram(
            u"main"_s, {QJsonObject{{u"name"_s, u"collect"_s}, {u"data"_s, QJsonObject{{u"direction"_s, u"RIGHT"_s}}}},
                        move(u"move-right"_s), move(u"move-right"_s), move(u"move-right"_s)});
        programII = playerProgram(u"b1"_s, {move(u"move-right"_s), move(u"move-right"_s)});
    } else {
        QFile level(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/") + edition + u"/basic-0.json"_s);
        QVERIFY2(level.open(QIODevice::ReadOnly), qPrintable(level.fileName()));
        const QJsonObject solution = QJsonDocument::fromJson(level.readAll()).object().value(u"validCode"_s).toObject();
        programI = playerPart(solution, 0);
        programII = playerPart(solution, 1);
        QCOMPARE(programI.value(u"blocks"_s).toArray().at(1).toObject().value(u"value"_s).toString(), u"main"_s);
        QCOMPARE(programII.value(u"blocks"_s).toArray().at(1).toObject().value(u"value"_s).toString(), u"b1"_s);
    }

    QLocalServer drivers;
    drivers.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(drivers.listen(u"plunio-road-%1"_s.arg(QCoreApplication::applicationPid())));
    const quint16 hostPort = freePort();
    Relay relayI(hostPort);
    Relay relayII(hostPort);
    Launcher host(u"host"_s, u"QuorvelViewerServer"_s, hostPort, levelFolder, drivers.fullServerName());
    std::optional<Launcher> playerA;
    std::optional<Launcher> playerB;
    Launcher *all[] = {&host, nullptr, nullptr};
    // Each driver says which launcher it is, once its process has started.
    QObject::connect(&drivers, &QLocalServer::newConnection, &drivers, [&] {
        while (QLocalSocket *socket = drivers.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, &all] {
                if (!socket->canReadLine() || socket->property("named").toBool())
                    return;
                socket->setProperty("named", true);
                const QString name = QJsonDocument::fromJson(socket->readLine()).object().value(u"hello"_s).toString();
                for (Launcher *launcher : all) {
                    if (launcher && launcher->name() == name)
                        launcher->attach(socket);
                }
            });
        }
    });
    // The players start once the host is up, and so listens: a player's game connects once, as it
    // starts, and a player started before its host waits in the menu for a press of its own.
    QTRY_VERIFY_WITH_TIMEOUT(host.attached(), 120000);
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"menuReady"_s).toBool(); }, 60000),
             qPrintable(host.error));
    playerA.emplace(u"device A"_s, u"QuorvelViewerClient"_s, relayI.port(), levelFolder, drivers.fullServerName());
    playerB.emplace(u"device B"_s, u"QuorvelViewerClient"_s, relayII.port(), levelFolder, drivers.fullServerName());
    Launcher &deviceA = *playerA;
    Launcher &deviceB = *playerB;
    all[1] = &deviceA;
    all[2] = &deviceB;
    QTRY_VERIFY_WITH_TIMEOUT(deviceA.attached() && deviceB.attached(), 120000);
    for (Launcher *launcher : all)
        QVERIFY2(launcher->waitFor([](const QJsonObject &s) { return s.value(u"menuReady"_s).toBool(); }, 60000),
                 qPrintable(launcher->error));

    // The host goes through the first steps and the download page to its lobby. A player's
    // lobby opened with its connection to the host, and shows that it is let in.
    QVERIFY2(host.press(u"btnStart"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"firstStepsClose"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"lobbyNextButton"_s), qPrintable(host.error));
    for (Launcher *player : {&deviceA, &deviceB}) {
        QVERIFY2(player->waitForScreen(u"mainPanel"_s), qPrintable(player->error));
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"connectedStatus"_s).toBool(); }),
                 qPrintable(player->error));
    }
    // Whichever was let in first is player I.
    const bool aFirst = deviceA.state().value(u"clientId"_s).toInt() == 0;
    Launcher &one = aFirst ? deviceA : deviceB;
    Launcher &two = aFirst ? deviceB : deviceA;
    Relay &relayOfTwo = aFirst ? relayII : relayI;
    QVERIFY(one.shot(shots + u"player1-lobby"_s));
    QVERIFY2(host.waitFor([](const QJsonObject &s) {
        return s.value(u"player1Connected"_s).toBool() && s.value(u"player2Connected"_s).toBool();
    }), qPrintable(host.error));
    QCOMPARE(two.state().value(u"clientId"_s).toInt(), 1);

    // The host opens the hero choice; each player picks its hero, and the host goes on.
    QVERIFY2(host.press(u"lobbyNextButton"_s), qPrintable(host.error));
    for (auto [player, card] : {std::pair{&one, u"heroCard_main"_s}, std::pair{&two, u"heroCard_b1"_s}}) {
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"lobbyNext"_s).toBool(); }),
                 qPrintable(player->error));
        QVERIFY2(player->press(u"lobbyNextButton"_s), qPrintable(player->error));
        QVERIFY2(player->pressWhenShown(card), qPrintable(player->error));
        QVERIFY2(player->waitFor([](const QJsonObject &s) { return s.value(u"heroChoiceNext"_s).toBool(); }),
                 qPrintable(player->error));
    }
    QVERIFY(two.shot(shots + u"player2-hero-choice"_s));
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"heroChoiceNext"_s).toBool(); }), qPrintable(host.error));
    QVERIFY(host.shot(shots + u"host-hero-choice"_s));
    QVERIFY2(host.press(u"heroChoiceNextButton"_s), qPrintable(host.error));
    for (Launcher *player : {&one, &two})
        QVERIFY2(player->waitForScreen(u"levelList"_s), qPrintable(player->error));
    // The players list the host's package.
    QCOMPARE(one.state().value(u"levelCount"_s).toInt(), levelCount);

    // The host opens the level; the players follow it through the loading screen.
    QVERIFY2(host.pressWhenShown(u"levelEntry0"_s), qPrintable(host.error));
    QVERIFY2(host.pressWhenShown(u"btnGo0"_s), qPrintable(host.error));
    for (Launcher *launcher : all) {
        QVERIFY2(launcher->pressWhenShown(u"btnGoPlay"_s), qPrintable(launcher->error));
        QVERIFY2(launcher->waitFor([](const QJsonObject &s) {
            return s.value(u"screens"_s).toArray() == QJsonArray{u"gameplay"_s};
        }), qPrintable(launcher->error));
    }

    // Each player builds its program and sends it; the host shows both as sent.
    QVERIFY(one.call({{u"do"_s, u"program"_s}, {u"document"_s, programI}}).value(u"ok"_s).toBool());
    QVERIFY(two.call({{u"do"_s, u"program"_s}, {u"document"_s, programII}}).value(u"ok"_s).toBool());
    const QJsonObject sentII = two.state().value(u"program"_s).toObject();
    QVERIFY(sameBlocks(sentII, programII));
    QVERIFY2(one.press(u"sendCodeButton"_s), qPrintable(one.error));
    QVERIFY2(two.press(u"sendCodeButton"_s), qPrintable(two.error));
    QVERIFY2(host.waitFor([](const QJsonObject &s) {
        return s.value(u"codes"_s).toInt() == 2 && s.value(u"stripsSent"_s).toArray() == QJsonArray{true, true};
    }), qPrintable(host.error));
    QVERIFY(host.shot(shots + u"host-programs-merged"_s));

    // Play: the merged program runs on the host; Plunio wins the race, and all three say so.
    QVERIFY2(host.pressWhenShown(u"run_button"_s), qPrintable(host.error));
    QVERIFY2(host.waitForDialog(u"winPopup"_s, 60000), qPrintable(host.error));
    QVERIFY2(one.waitForDialog(u"winPopupForClient"_s), qPrintable(one.error));
    QVERIFY2(two.waitForDialog(u"winPopupForClient"_s), qPrintable(two.error));
    QVERIFY(host.shot(shots + u"host-win"_s));
    QVERIFY(one.shot(shots + u"player1-win"_s));
    QVERIFY(two.shot(shots + u"player2-win"_s));

    // Player II's network fails: the host shows a player is missing, player II tries again.
    relayOfTwo.cut();
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return !s.value(u"player2Connected"_s).toBool(); }),
             qPrintable(host.error));
    QVERIFY2(host.waitForScreen(u"connectionInfo"_s), qPrintable(host.error));
    QVERIFY(host.shot(shots + u"host-player-missing"_s));
    QVERIFY2(two.waitFor([](const QJsonObject &s) { return s.value(u"reconnecting"_s).toBool(); }), qPrintable(two.error));
    QVERIFY(two.shot(shots + u"player2-reconnecting"_s));

    // It comes back into the level as player II, with its hero and its program.
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return s.value(u"player2Connected"_s).toBool(); }),
             qPrintable(host.error));
    QVERIFY2(two.pressWhenShown(u"btnGoPlay"_s), qPrintable(two.error));
    QVERIFY2(two.waitFor([](const QJsonObject &s) {
        return s.value(u"screens"_s).toArray().contains(u"gameplay"_s) && !s.value(u"reconnecting"_s).toBool();
    }), qPrintable(two.error));
    const QJsonObject back = two.state();
    QCOMPARE(back.value(u"clientId"_s).toInt(), 1);
    QCOMPARE(back.value(u"currentCharacter"_s).toString(), u"b1"_s);
    QVERIFY2(sameBlocks(back.value(u"program"_s).toObject(), sentII),
             QJsonDocument(back.value(u"program"_s).toObject()).toJson().constData());
    QVERIFY(two.shot(shots + u"player2-back"_s));
    const QJsonObject hostBack = host.state();
    QCOMPARE(hostBack.value(u"slots"_s).toArray().at(1).toObject().value(u"character"_s).toString(), u"b1"_s);
    QVERIFY(hostBack.value(u"slots"_s).toArray().at(1).toObject().value(u"connected"_s).toBool());
    // The host's notice goes once both players are back.
    QVERIFY2(host.waitFor([](const QJsonObject &s) { return !s.value(u"screens"_s).toArray().contains(u"connectionInfo"_s); }),
             qPrintable(host.error));
}

QTEST_GUILESS_MAIN(TestTwoPlayerRoad)
#include "test_twoplayerroad.moc"
