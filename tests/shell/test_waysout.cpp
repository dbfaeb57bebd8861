// Every way out of a level keeps the program the child sees, as a child takes them in the game's
// own window, each followed by a second start over the same data folder: the next level after
// one whose program was to be completed, the level list after a win and its close button, the
// window closed by the window manager, and the game process ended by SIGTERM.
#include "../support/logcapture.h"
#include "gamewindow.h"
#include "testsupport.h"

#include "editor/editorcontroller.h"
#include "engine/programstore.h"
#include "engine/scheduler.h"
#include "screens/welcomeprogress.h"
#include "shell/standalonehost.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A level whose starting program has blocks to complete, and the level after it.
constexpr int kLevelToComplete = 31;
constexpr int kNextLevel = 32;
// A level without a tutorial, left with a block of the child's own.
constexpr int kPlainLevel = 11;

// The child process's option: the game started as main.cpp starts it, over the data folder
// of XDG_DATA_HOME, played up to a block added in kPlainLevel, then left running.
const char *const kGameOption = "--game-until-terminated";

QJsonObject stateIn(const QString &folder)
{
    QFile file(QDir(folder).filePath(StandaloneHost::kFileName));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The program kept for a level is one the engine reads.
QString whyNotReadable(const QJsonObject &state, int level)
{
    const QJsonValue text = state.value(u"savedCode%1"_s.arg(level));
    if (!text.isString())
        return u"no program is kept for level %1"_s.arg(level);
    QString why;
    return ProgramStore::fromJson(QJsonDocument::fromJson(text.toString().toUtf8()).object(), &why) ? QString() : why;
}

// How many times the state file in a folder was put in place (each write renames a new file
// onto it), from now on.
class StateFileWrites
{
public:
    explicit StateFileWrites(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , m_watching(m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO) >= 0)
    {
    }
    ~StateFileWrites()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watching() const { return m_watching; }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len && QFile::decodeName(event->name) == StandaloneHost::kFileName)
                    ++m_count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    bool m_watching;
    int m_count = 0;
};

void pressKeys(GameWindow &game, std::initializer_list<Qt::Key> keys)
{
    for (const Qt::Key key : keys)
        QTest::keyClick(&game.window(), key, Qt::ControlModifier);
}

// The level tips off, so no tutorial leads the child's hand; the level's reference solution in
// the editor, by the developer's keys (the developer mode off again afterwards).
void tipsOff(GameWindow &game) { pressKeys(game, {Qt::Key_J, Qt::Key_T}); }
void loadTheSolution(GameWindow &game)
{
    pressKeys(game, {Qt::Key_J, Qt::Key_Y, Qt::Key_H, Qt::Key_L, Qt::Key_J, Qt::Key_Y, Qt::Key_H});
}

void leaveToTheMenu(GameWindow &game)
{
    game.press(u"btnClose"_s, u"viewGameplay"_s);
    game.press(u"exitQuit"_s);
    QTRY_VERIFY(game.view().mainMenuVisible());
}

} // namespace

class TestWaysOut : public QObject
{
    Q_OBJECT
private slots:
    void theNextLevelAfterOneToCompleteKeepsItsProgram();
    void theLevelListAfterAWinKeepsTheWinningProgram();
    void closingTheWindowKeepsTheProgram();
    void terminatingTheGameKeepsTheProgram();
};

void TestWaysOut::theNextLevelAfterOneToCompleteKeepsItsProgram()
{
    QTemporaryDir data;
    const GameStart start{.dataFolder = data.path()};
    {
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        game.press(u"btnStart"_s);
        QVERIFY(game.turnLevelListTo(kLevelToComplete));
        game.openListedLevel(kLevelToComplete);
        QVERIFY(game.root().editorController().isBasicCodeAtLevel());
        loadTheSolution(game);
        game.pressPlay();
        QVERIFY2(game.runUntilShown(u"winPopup"_s, 300 * 1000), "the level is won");
        game.press(u"btnNextLevel"_s, u"winPopup"_s);
        game.advance(LoadingSequence::kFirstStepMs);
        game.advance(LoadingSequence::kDurationMs);
        game.press(u"btnGoPlay"_s);
        QTRY_COMPARE(game.visible(), QStringList{u"gameplay"_s});
        QCOMPARE(game.view().levelIndex(), kNextLevel);
        QVERIFY(!game.root().editorController().isBasicCodeAtLevel());
        QCOMPARE(game.stripNames(), QStringList());
        game.press(u"blockMoveRightButton"_s);
        QCOMPARE(game.stripNames(), QStringList{u"move-right"_s});
        leaveToTheMenu(game);
    }
    QCOMPARE(whyNotReadable(stateIn(data.path()), kNextLevel), QString());

    GameWindow game(start);
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    game.press(u"btnStart"_s);
    QVERIFY(game.turnLevelListTo(kNextLevel));
    game.openListedLevel(kNextLevel);
    QCOMPARE(game.stripNames(), QStringList{u"move-right"_s});
    QVERIFY2(game.item(u"blockInPath0"_s), "the block is drawn on the strip");
}

void TestWaysOut::theLevelListAfterAWinKeepsTheWinningProgram()
{
    QTemporaryDir data;
    const GameStart start{.dataFolder = data.path()};
    QStringList winning;
    {
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        tipsOff(game);
        game.openLevel(0);
        loadTheSolution(game);
        winning = game.stripNames();
        QVERIFY(!winning.isEmpty());
        game.pressPlay();
        QVERIFY2(game.runUntilShown(u"winPopup"_s, 120 * 1000), "the level is won");
        game.press(u"btnChooseLevel"_s, u"winPopup"_s);
        QTRY_VERIFY(game.shows(u"viewLevelList"_s));
        game.press(u"levelListClose"_s);
        QTRY_VERIFY(!game.shows(u"viewLevelList"_s));
        // The level as the win left it: its program on the strip, ready to be played again.
        QCOMPARE(game.stripNames(), winning);
        game.pressPlay();
        QVERIFY2(game.runUntilShown(u"winPopup"_s, 120 * 1000), "the level is won again");
        game.press(u"btnBackObj"_s, u"winPopup"_s);
        QTRY_VERIFY(!game.shows(u"winPopup"_s));
        QCOMPARE(game.stripNames(), winning);
        leaveToTheMenu(game);
    }
    QCOMPARE(whyNotReadable(stateIn(data.path()), 0), QString());

    test::LogCapture log(QtWarningMsg);
    GameWindow game(start);
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    tipsOff(game);
    game.openLevel(0);
    QCOMPARE(game.stripNames(), winning);
    QVERIFY2(log.lines().filter(u"not restored"_s).isEmpty(), qPrintable(log.lines().join(u'\n')));
    QVERIFY2(log.lines().filter(u"no program document"_s).isEmpty(), qPrintable(log.lines().join(u'\n')));
}

void TestWaysOut::closingTheWindowKeepsTheProgram()
{
    QTemporaryDir data;
    const GameStart start{.dataFolder = data.path()};
    {
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        game.openLevel(kPlainLevel);
        game.press(u"blockMoveDownButton"_s);
        QCOMPARE(game.stripNames(), QStringList{u"move-down"_s});
        // The window manager's close, as a click on the title bar's cross or a logout sends it.
        QVERIFY(game.window().close());
        QTRY_VERIFY(!game.window().isVisible());
    }
    QCOMPARE(whyNotReadable(stateIn(data.path()), kPlainLevel), QString());

    GameWindow game(start);
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    game.openLevel(kPlainLevel);
    QCOMPARE(game.stripNames(), QStringList{u"move-down"_s});
}

void TestWaysOut::terminatingTheGameKeepsTheProgram()
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kGameOption)});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // The child says when the block is on its strip.
    QByteArray said;
    for (int i = 0; i < 240 && !said.contains("ready") && child.state() == QProcess::Running; ++i) {
        child.waitForReadyRead(500);
        said += child.readAllStandardOutput();
    }
    QVERIFY2(said.contains("ready"), said.constData());
    // The game's data folder is its application name's under XDG_DATA_HOME.
    const QString data = home.filePath(u"data/plunio"_s);
    StateFileWrites writes(data);
    QVERIFY(writes.watching());
    child.terminate();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The application quit and kept the program, in one write of the state file.
    QCOMPARE(writes.count(), 1);

    QCOMPARE(whyNotReadable(stateIn(data), kPlainLevel), QString());
    GameWindow game({.dataFolder = data});
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    game.openLevel(kPlainLevel);
    QCOMPARE(game.stripNames(), QStringList{u"move-right"_s});
}

namespace {

// Waits, serving the event loop, until `found` gives an item; null after `ms`.
QQuickItem *waitFor(const std::function<QQuickItem *()> &found, int ms = 30000)
{
    for (int spent = 0; spent < ms; spent += 50) {
        if (QQuickItem *item = found())
            return item;
        QTest::qWait(50);
    }
    return nullptr;
}

// The child's part: the real game on the real clock, played by presses up to a block added in
// kPlainLevel, then left running until a signal ends it.
void playUpToABlock(QQmlApplicationEngine &engine)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    auto *view = qobject_cast<ViewRoot *>(engine.rootContext()->contextProperty(u"viewRoot"_s).value<QObject *>());
    if (!window || !view || !QTest::qWaitForWindowExposed(window)) {
        std::fputs("no window\n", stdout);
        std::exit(3);
    }
    for (int i = 0; i < 600 && !view->welcome()->isMenu(); ++i)
        QTest::qWait(50);
    const auto press = [window](const QString &name, qreal fx = 0.5) {
        QQuickItem *item = waitFor([&] { return test::lastVisibleItem(window->contentItem(), name); });
        if (!item) {
            std::printf("nothing visible named %s\n", qPrintable(name));
            std::fflush(stdout);
            std::exit(4);
        }
        test::clickItem(*window, *item, fx);
    };
    // The entry's centre inside the list's visible part.
    const auto entryInView = [window] {
        QQuickItem *list = test::lastVisibleItem(window->contentItem(), u"levelListView"_s);
        QQuickItem *entry = list ? test::lastVisibleItem(list, u"levelEntry%1"_s.arg(kPlainLevel)) : nullptr;
        return entry
               && list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                      .contains(entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)));
    };
    press(u"btnStart"_s);
    for (int i = 0; i < 40 && !entryInView(); ++i) {
        press(u"levelListDown"_s);
        QTest::qWait(300);
    }
    press(u"levelEntry%1"_s.arg(kPlainLevel), 0.1);
    press(u"btnGo%1"_s.arg(kPlainLevel));
    press(u"btnGoPlay"_s);
    press(u"blockMoveRightButton"_s);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

int playUntilTerminated(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    // The game's binary is named so: its data folder is found under that name.
    QCoreApplication::setApplicationName(u"plunio"_s);
    return runApplication(rootDocumentUrl(), [](QQmlApplicationEngine &engine) {
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine,
                         [&engine](QObject *object) {
                             if (object)
                                 QTimer::singleShot(0, &engine, [&engine] { playUpToABlock(engine); });
                         },
                         Qt::QueuedConnection);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], kGameOption) == 0)
        return playUntilTerminated(argc, argv);
    QGuiApplication app(argc, argv);
    TestWaysOut test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_waysout.moc"
