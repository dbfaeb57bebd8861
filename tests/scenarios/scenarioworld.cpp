#include "scenarioworld.h"

#include "testsupport.h"

#include "board/boardmodel.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/editorcontroller.h"
#include "engine/heros.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/playbutton.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace scenario {

namespace {

// Game time the clock moves between two looks at the dialogs: well under one step of a hero.
constexpr int kClockSliceMs = 100;
// How many records a failing row shows.
constexpr int kReportedRecords = 8;

} // namespace

World::World()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    test::prepareEngine(*m_engine);
    m_root = test::sharedObjects(*m_engine);
    m_clock = test::manualScheduler(*m_engine);
    m_engine->load(rootDocumentUrl());
    if (m_engine->rootObjects().size() != 1) {
        m_error = u"the root window could not be created"_s;
        return;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window)) {
        m_error = u"the root window was not shown"_s;
        return;
    }
    // The root's own start, as the entry point makes it: language, level folder, screens.
    QMetaObject::invokeMethod(m_window, "init", Q_ARG(QVariant, u"pl"_s));
    m_clock->runDeferred();
    m_error = watchDialogs();
    // Every record the engine hands out during the run, for the report of a failing row.
    engine().addTaskMiddleware([this](const QVariant &record) {
        m_records << QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(record.toMap())).toJson(QJsonDocument::Compact));
    });
}

World::~World()
{
    for (const QMetaObject::Connection &c : std::as_const(m_watches))
        QObject::disconnect(c);
    // The engine takes the window, the composition root and the clock with it.
    m_engine.reset();
}

QString World::watchDialogs()
{
    for (const QString &name : GameDialogs::instanceNames()) {
        auto *dialog = m_window->findChild<QQuickItem *>(name);
        if (!dialog)
            return u"the dialog %1 is not on the screen"_s.arg(name);
        m_dialogs.append({name, dialog});
        m_watches << QObject::connect(dialog, &QQuickItem::visibleChanged, dialog, [this, dialog, name] {
            if (dialog->isVisible())
                m_opened << name;
        });
    }
    return {};
}

QStringList World::visibleDialogs() const
{
    QStringList shown;
    for (const auto &[name, dialog] : m_dialogs) {
        if (dialog->isVisible())
            shown << name;
    }
    return shown;
}

QString World::load(const Row &row)
{
    // Nothing of an earlier row may stand in this one's way.
    if (const QStringList open = visibleDialogs(); !open.isEmpty())
        return u"a dialog is open before the level is loaded: %1"_s.arg(open.join(u", "_s));
    Game &game = m_root->game();
    if (row.host) {
        // The host replays the level's program as given: both heroes' programs in one document
        // (the host's own merge of the two players' programs), and the editor is rebuilt from it.
        m_root->webSocketController().setType(WebSocketController::Server);
        m_root->webSocketController().setTestMode(true);
    }
    if (!game.loadLevel(row.source, row.levelIndex))
        return u"the document cannot be read: %1"_s.arg(game.loadError());
    const QString program = row.referenceSolution ? game.codeLoad() : game.codeUnload();
    if (!program.isEmpty()) {
        return u"the document has no usable %1: %2"_s.arg(
            row.referenceSolution ? u"reference solution (\"validCode\")"_s : u"starting program (\"engineCode\")"_s,
            program);
    }
    game.initBlocks(row.host);
    EditorController &editor = m_root->editorController();
    editor.setRobotSpeed(editor.availableRobotSpeeds().value(u"fast"_s).toInt());

    // The gameplay screen alone, as after the level help's Play.
    ScreenSet &screens = *m_root->viewRoot().screens();
    screens.hide(ScreenSet::LevelHelp);
    screens.hide(ScreenSet::LevelList);
    screens.hide(ScreenSet::Welcome);
    screens.hide(ScreenSet::Loading);
    screens.show(ScreenSet::Gameplay);
    m_root->viewRoot().showLevelGameplay();
    m_clock->runDeferred();
    if (row.editorBoard && !m_editorBoardMade)
        return makeEditorBoard();
    return {};
}

QString World::makeEditorBoard()
{
    auto *screen = qobject_cast<GameplayScreen *>(m_root->object(u"gameplayScreen"_s));
    screen->switchToEditor();
    m_clock->runDeferred();
    if (!visibleItem(u"editorBoard"_s))
        return u"the level editor's board was not made"_s;
    screen->switchToGameplay();
    m_clock->runDeferred();
    m_editorBoardMade = true;
    return {};
}

QString World::replay(const Row &row)
{
    const QString notLoaded = load(row);
    if (!notLoaded.isEmpty())
        return notLoaded;
    const QString notPlayed = pressPlay();
    if (!notPlayed.isEmpty())
        return notPlayed + u'\n' + describeRun();
    const QString opened = awaitDialog(row.waitMs);
    if (opened.isEmpty()) {
        const QString why = gameTime() >= row.waitMs ? u"no dialog opened within %1 ms of game time"_s.arg(row.waitMs)
                                                     : u"the run stopped and no dialog opened"_s;
        return u"expected %1, but %2\n"_s.arg(row.dialog, why) + describeRun();
    }
    if (opened != row.dialog)
        return u"expected %1, but the run ended in %2\n"_s.arg(row.dialog, opened) + describeRun();
    if (!dialogVisible(row.dialog))
        return row.dialog + u" opened and closed again\n"_s + describeRun();
    return {};
}

QString World::leaveLevel()
{
    GameDialogs &dialogs = m_root->gameDialogs();
    for (const QString &name : visibleDialogs()) {
        RunDialog *dialog = dialogs.runDialog(name);
        if (!dialog)
            continue;
        // The dialog's own button, as its frame presses it: the main menu where it offers one
        // (the win, ghost-win and draw dialogs), else its one answer (back to the program).
        const QStringList offered = dialog->buttons();
        const QString answer = offered.contains(u"menu"_s) ? u"menu"_s : offered.value(offered.indexOf(u"close"_s) + 1);
        dialog->press(answer);
        m_clock->runDeferred();
    }
    // Out of the level to the main menu, as the exit confirmation's Quit leaves it, and the
    // progress of this world forgotten, as the level list's reset forgets it: the programs a
    // row left under its level's row do not reach a later row of the same row number.
    ViewRoot &view = m_root->viewRoot();
    view.resetToMainMenu();
    view.resetProgress();
    m_clock->runDeferred();
    QStringList left;
    if (const QStringList open = visibleDialogs(); !open.isEmpty())
        left << u"dialogs still open: %1"_s.arg(open.join(u", "_s));
    if (qobject_cast<StepRunner *>(m_root->object(u"runner"_s))->running())
        left << u"the run goes on"_s;
    if (const QStringList screens = view.screens()->visibleNames(); screens != QStringList{u"welcome"_s})
        left << u"screens shown: %1"_s.arg(screens.join(u", "_s));
    return left.join(u"; "_s);
}

QQuickItem *World::visibleItem(const QString &name) const
{
    QQuickItem *found = nullptr;
    // The screens come from loaders: give the scene a moment to build them.
    for (int i = 0; i < 200 && !(found = test::lastVisibleItem(m_window->contentItem(), name)); ++i)
        QTest::qWait(10);
    return found;
}

QString World::pressPlay()
{
    QQuickItem *play = visibleItem(u"run_button"_s);
    if (!play)
        return u"no Play button (run_button) is visible"_s;
    // Let the press guard of a just-shown screen pass.
    m_clock->advance(PlayButton::guardMs);
    m_records.clear();
    m_opened.clear();
    const QPointF centre = play->mapToScene(QPointF(play->width() / 2, play->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    m_clock->runDeferred();
    m_playedAt = m_clock->now();
    auto *runner = qobject_cast<StepRunner *>(m_root->object(u"runner"_s));
    if (!runner->running() && m_opened.isEmpty())
        return u"Play was pressed but no run started"_s;
    return {};
}

QString World::awaitDialog(int waitMs)
{
    while (m_opened.isEmpty() && gameTime() < waitMs) {
        m_clock->advance(kClockSliceMs);
        if (m_clock->idle())
            break;
    }
    // The view catches up with the state it was given.
    QCoreApplication::processEvents();
    return m_opened.isEmpty() ? QString() : m_opened.first();
}

bool World::dialogVisible(const QString &name) const
{
    auto *dialog = m_window->findChild<QQuickItem *>(name);
    return dialog && dialog->isVisible();
}

QueueEngine &World::engine() const
{
    return *qobject_cast<QueueEngine *>(m_root->object(u"queueEngine"_s));
}

qint64 World::gameTime() const
{
    return m_clock->now() - m_playedAt;
}

QString World::describeRun() const
{
    const PlayField &field = m_root->playField();
    const int columns = qMax(1, qobject_cast<BoardModel *>(m_root->object(u"boardModel"_s))->columns());
    QStringList heroes;
    for (const QString &id : Heros::all()) {
        if (const Hero *hero = field.panel->getCharacter(id); hero && hero->currentPosition() >= 0) {
            const int cell = hero->currentPosition();
            heroes << u"%1 on cell %2 (row %3, column %4)%5"_s.arg(id).arg(cell).arg(cell / columns).arg(cell % columns)
                          .arg(hero->death() ? u", dead"_s : QString());
        }
    }
    const QString outcome = m_root->game().lastOutcome();
    const QString engineError = engine().lastError();
    return u"  outcome: %1; engine: %2; after %3 ms of game time\n  dialogs opened: %4\n  heroes: %5\n"
           "  last records:\n    %6"_s
        .arg(outcome.isEmpty() ? u"none"_s : outcome, engineError.isEmpty() ? u"no error"_s : engineError)
        .arg(gameTime())
        .arg(m_opened.isEmpty() ? u"none"_s : m_opened.join(u", "_s), heroes.isEmpty() ? u"none"_s : heroes.join(u"; "_s),
             m_records.isEmpty() ? u"none"_s : m_records.mid(qMax(0, int(m_records.size()) - kReportedRecords)).join(u"\n    "_s));
}

World &Session::world(const QString &owner)
{
    // Each test function starts in a world of its own (the host rows set the host's role).
    keepOnlyFor(owner);
    if (!m_world) {
        m_world = std::make_unique<World>();
        m_owner = owner;
        ++m_made;
    }
    m_inRow = true;
    return *m_world;
}

QString Session::rowEnded(bool failed)
{
    m_inRow = false;
    if (!m_world)
        return {};
    if (failed || !m_world->error().isEmpty()) {
        discard();
        return {};
    }
    const QString left = m_world->leaveLevel();
    if (!left.isEmpty())
        discard();
    return left;
}

void Session::discard()
{
    m_world.reset();
    m_owner.clear();
    m_inRow = false;
}

} // namespace scenario
