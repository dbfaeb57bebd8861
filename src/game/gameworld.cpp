/*
 * Builds a complete game with a headless navigation in place of real screens, and owns the models,
 * controllers and dialogs it runs on. The constructor makes the collaborators in dependency order,
 * registers the owners of the level file's sections, and hands everything to Game as GameParts.
 * The load methods record the level's source, a URL or a document, before calling the game,
 * because both the URL lookup and a later retry read it from there.
 */
#include "game/gameworld.h"

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/grid.h"
#include "board/programsmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "screens/headlessnavigation.h"
#include "screens/progress.h"

using namespace Qt::StringLiterals;

namespace plunio {

GameWorld::GameWorld(Scheduler &scheduler_, const ExtraParts &extraParts, QObject *parent)
    : GameWorld(scheduler_, GameDialogsParts{}, extraParts, parent)
{
}

GameWorld::GameWorld(Scheduler &scheduler_, const GameDialogsParts &dialogParts, const ExtraParts &extraParts,
                     QObject *parent)
    : QObject(parent)
    , scheduler(scheduler_)
{
    // The order matters from here on: later objects take raw pointers or references to earlier
    // ones, so moving a line up could pass a null pointer or dereference an empty one.
    engine = std::make_unique<QueueEngine>(scheduler);
    tools = std::make_unique<ToolsModel>();
    board = std::make_unique<BoardModel>(tools.get());
    settings = std::make_unique<SettingsModel>();
    programs = std::make_unique<ProgramsModel>();
    functions = std::make_unique<FunctionsModel>();
    serializator = std::make_unique<Serializator>();
    field = std::make_unique<PlayField>(board.get(), tools.get(), *engine, scheduler);
    // A plain pointer into field, which keeps the ownership; it is valid only as long as field is.
    panel = field->panel.get();
    blocks = std::make_unique<BlocksController>();
    editor = std::make_unique<EditorController>(
        EditorControllerParts{engine.get(), tools.get(), nullptr, nullptr, blocks.get()});
    modeBar = std::make_unique<ModeBar>(*blocks);
    modeBar->setSources(tools.get(), editor.get(), nullptr);
    CodeEditorParts codeParts{*engine, *editor, *blocks, *modeBar};
    codeParts.tools = tools.get();
    code = std::make_unique<CodeEditor>(codeParts);
    runner = std::make_unique<StepRunner>(scheduler);
    dialogs = std::make_unique<GameDialogs>(scheduler, dialogParts);
    navigation = std::make_unique<HeadlessNavigation>(scheduler);
    progress = std::make_unique<Progress>();
    // The headless navigation's log shows where a level is marked finished among the screens.
    QObject::connect(progress.get(), &Progress::doneLevelsChanged, this,
                     [this] { navigation->calls << QStringLiteral("levels done"); });

    // Each key names the level file section that its owner reads and writes.
    serializator->registerOwner(u"board"_s, board.get());
    serializator->registerOwner(u"programsQueue"_s, programs.get());
    serializator->registerOwner(u"functionsQueue"_s, functions.get());
    serializator->registerOwner(u"availableTools"_s, tools.get());
    serializator->registerOwner(u"ghosts"_s, panel);
    serializator->registerOwner(u"settings"_s, settings.get());

    GameParts parts{.scheduler = scheduler,
                    .engine = *engine,
                    .serializator = *serializator,
                    .board = *board,
                    .settings = *settings,
                    .field = *field,
                    .editor = *editor,
                    .blocks = *blocks,
                    .modeBar = *modeBar,
                    .runner = *runner,
                    .dialogs = *dialogs,
                    .navigation = *navigation,
                    .progress = *progress};
    parts.code = code.get();
    parts.tools = tools.get();
    // The row is ignored: whatever index the game asks for, it gets the URL stored by the last
    // load, which is empty after loadDocument().
    parts.levelUrl = [this](int) { return m_url; };
    // Runs after the defaults are filled in and before Game copies the parts, so the caller can
    // replace the optional ones or add to them; later changes to parts would have no effect on the
    // game.
    if (extraParts)
        extraParts(parts);
    game = std::make_unique<Game>(parts);

    // A retry reloads the open level file (or document).
    navigation->onReload = [this] {
        // An empty m_document means that the level came from a URL. Both branches pass true for
        // the restart flag and keep the navigation's current row.
        if (m_document.isEmpty())
            game->initLevelAndBoard(navigation->levelIndex(), true);
        else
            game->loadDocument(m_document, navigation->levelIndex(), true);
    };
}

GameWorld::~GameWorld()
{
    // The game goes first: it holds continuations on the others.
    game.reset();
}

bool GameWorld::loadDocument(const QJsonObject &document)
{
    // The two sources exclude each other: each load method clears the other's, so a retry cannot
    // bring back an earlier level.
    m_url.clear();
    m_document = document;
    // A document has no row in a level list, so it is opened as level 0.
    return game->loadDocument(document, 0);
}

bool GameWorld::loadLevel(const QString &url, int levelIndex, bool retry)
{
    // Stored before the call below, since the game can reach the URL only through the levelUrl
    // callback.
    m_url = url;
    m_document = {};
    return game->initLevelAndBoard(levelIndex, retry);
}

QString GameWorld::loadError() const
{
    return game->loadError();
}

} // namespace plunio
