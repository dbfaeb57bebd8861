#include "shell/compositionroot.h"

#include "board/levelmodels.h"
#include "board/boardscene.h"
#include "board/globallevellist.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/movingthings.h"
#include "board/settingsmodel.h"
#include "characters/boardpanel.h"
#include "characters/charactersmodel.h"
#include "configurator/configuratorassembly.h"
#include "configurator/levelsettingsassembly.h"
#include "dialogs/dialogsassembly.h"
#include "dialogs/gamedialogs.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "engine/dottedkey.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/screenrequests.h"
#include "game/solutionproof.h"
#include "game/steprunner.h"
#include "gameplay/boardtipanchors.h"
#include "gameplay/gameplayassembly.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/gameplaywiring.h"
#include "network/hostgame.h"
#include "network/networkassembly.h"
#include "network/networkwiring.h"
#include "network/twoplayerassembly.h"
#include "network/twoplayerscreens.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "popups/popupmodels.h"
#include "screens/progress.h"
#include "screens/screensassembly.h"
#include "screens/viewrootnavigation.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/editorpopupsources.h"
#include "shell/gameend.h"
#include "shell/hiddenkeysequence.h"
#include "shell/rootstart.h"
#include "shell/sound/audioactionsounds.h"
#include "shell/sound/gameaudioplayer.h"
#include "shell/sound/qtsoundoutput.h"
#include "shell/translationlookup.h"
#include "shell/translations.h"
#include "tutorial/tutorial.h"
#include "uikit/appfontloader.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"
#include "uikit/qml/texturepictures.h"
#include "uikit/qml/tintedpictures.h"
#include "uikit/qml/uikitqmltypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The level-name tables the level list joins: every course edition's (types 1 to 37), this
// edition's own row excepted, which has no table of its own.
QStringList levelNameTableIds(const AppsModel &apps)
{
    QStringList ids;
    for (const AppsModel::Row &row : apps.rows()) {
        if (row.type >= 1 && row.type <= 37 && row.type != AppsModel::editionType)
            ids << row.serialId;
    }
    return ids;
}

} // namespace

CompositionRoot::CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, SoundOutputFactory *sounds,
                                 QObject *parent, const QString &cacheFolder)
    : CompositionRoot(scheduler, sounds, parent, cacheFolder)
{
    TexturePictures::addTo(engine);
    TintedPictures::addTo(engine);
    exportStyleTables(*m_style, engine);
    publish(*engine.rootContext());
    // A loaded table (another language) shows in every text the scenes translate.
    connect(m_translations, &Translations::tableChanged, &engine, &QQmlEngine::retranslate);
}

CompositionRoot::CompositionRoot(Scheduler &scheduler, SoundOutputFactory *sounds, QObject *parent,
                                 const QString &cacheFolder)
    : QObject(parent)
    , m_scheduler(scheduler)
{
    const auto publisher = [this](const QString &id, QObject *object) { add(id, object); };

    // The shell: texts, editions, the host's state, the hidden key sequence and the root's start.
    m_translations = new Translations(this);
    m_appsModel = new AppsModel(this);
    m_appState = new AppState(this);
    m_progress = new Progress(this);
    m_keySequence = new HiddenKeySequence(this);
    m_rootStart = new RootStart(this);
    add(u"shellTranslations"_s, m_translations);
    add(u"shellAppsModel"_s, m_appsModel);
    add(u"shellAppState"_s, m_appState);
    add(u"shellKeySequence"_s, m_keySequence);
    add(u"shellStart"_s, m_rootStart);
    // However the game ends, the level's program and the progress are kept once; the objects
    // it reads are made below.
    m_gameEnd = new GameEnd(
        [this] {
            m_screens->view->keepLevelOnEnd();
            if (m_host)
                m_host->keepNow();
        },
        this);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, m_gameEnd, &GameEnd::ending);
    add(u"shellGameEnd"_s, m_gameEnd);

    // The engine, the look and the sound player.
    m_textLookup = std::make_unique<TranslationLookup>(*m_translations);
    m_queueEngine = new QueueEngine(m_scheduler, this);
    m_layoutSystem = new LayoutSystem(this);
    {
        AppFontLoader fonts;
        m_style = new Style(m_layoutSystem, &fonts, this);
    }
    // Follow the loaded language in the style's localised pictures.
    connect(m_translations, &Translations::tableChanged, m_style,
            [this] { m_style->setCurrentLanguage(m_translations->currentLanguage()); });
    m_charactersModel = new CharactersModel(this);
    if (sounds) {
        m_audioPlayer = new GameAudioPlayer(*sounds, this);
    } else {
        QtSoundOutputFactory outputs;
        m_audioPlayer = new GameAudioPlayer(outputs, this);
    }
    m_actionSounds = std::make_unique<AudioActionSounds>(*m_audioPlayer);
    const auto startJingle = [this] { m_audioPlayer->metaSoundPlay(); };
    const auto stopJingle = [this] { m_audioPlayer->stopMetaSound(); };

    // The board's and the level's models, the two-player mode and the end-of-run dialogs.
    m_levelModels = std::make_unique<LevelModels>(
        *this, *m_textLookup, [this](const QString &name) { return stylePicture(name); },
        [this] { return m_queueEngine->isAnyEmptyBlock(); }, levelNameTableIds(*m_appsModel));
    m_network = std::make_unique<NetworkAssembly>(*this, m_scheduler, m_appsModel->accessIds());
    m_dialogs = std::make_unique<DialogsAssembly>(
        *this, DialogsSources{m_scheduler, *m_translations, *m_style, *m_audioPlayer, *m_network->controller,
                              *m_network->characters, *m_queueEngine, *m_levelModels->board, *m_charactersModel,
                              *m_levelModels->levels, *m_levelModels->settings,
                              [this] { return m_screens ? m_screens->view->levelIndex() : 0; },
                              [this] { return m_screens ? m_screens->navigation->currentCharacter() : u"main"_s; }});

    // The board's rule book and the heroes on it; what the board view draws besides the cells.
    m_playField = std::make_unique<PlayField>(m_levelModels->board, m_levelModels->tools, *m_queueEngine, m_scheduler,
                                              startJingle, stopJingle, m_actionSounds.get());
    m_boardScene = new BoardScene(m_levelModels->board, &m_scheduler, startJingle, stopJingle, this);
    m_playField->grid->setScene(m_boardScene);

    // The editor's selection, mode bar and controller; the screens; the code editor over them.
    m_blocksController = new BlocksController(this);
    m_modeBar = new ModeBar(*m_blocksController, this);
    m_editorController = new EditorController(EditorControllerParts{m_queueEngine, m_levelModels->tools,
                                                                    m_textLookup.get(), m_style, m_blocksController},
                                              this);
    {
        ScreensSources screens{m_scheduler, *m_textLookup, *m_translations, *m_appState, *m_progress, *m_dialogs->dialogs,
                               *m_queueEngine, *m_editorController, *m_modeBar, *m_playField->panel,
                               *m_levelModels->levels, *m_levelModels->instructions, *m_network->controller,
                               [this](const QString &name) { return stylePicture(name); }, cacheFolder};
        // The game and the host are read at each call: they are made after the screens.
        screens.saveLevelProgram = [this] { m_game->saveLevelProgram(); };
        screens.clearAppState = [this] {
            if (m_host)
                m_host->clearAppState();
        };
        m_screens = std::make_unique<ScreensAssembly>(*this, screens);
    }
    // The two-player lobby, manual connection, hero choice and connection-info screens.
    m_twoPlayer = std::make_unique<TwoPlayerAssembly>(*this, m_scheduler, *m_screens->view, *m_appState, *m_network);
    m_modeBar->setSources(m_levelModels->tools, m_editorController, m_network->controller);
    {
        CodeEditorParts code{*m_queueEngine, *m_editorController, *m_blocksController, *m_modeBar};
        code.style = m_style;
        code.tools = m_levelModels->tools;
        code.network = m_network->controller;
        code.isEditMode = [this] { return m_screens->navigation->isEditMode(); };
        code.restoreStartingProgram = [this] { m_game->codeUnload(); };
        m_codeEditor = std::make_unique<CodeEditor>(code);
    }
    m_screens->connectCodeEditor(*m_codeEditor);
    // The entry rules of the block-parameter popups, over the editor's lists.
    // The switcher goes before the root's children at shutdown: the sources ask it through a
    // guard, and a late question reads "not editing".
    QPointer<ViewRoot> view = m_screens->view;
    auto *popupSources = new EditorPopupSources(*m_editorController, [view] { return view && view->isEditMode(); }, this);
    connect(view, &ViewRoot::isEditModeChanged, popupSources, &EditorPopupSources::editModeChanged);
    m_popupModels = new PopupModels(popupSources, this);
    // The editor's server edit mode counts as a two-player mode.
    connect(m_editorController, &EditorController::isServerEditModeChanged, m_network->controller,
            [this] { m_network->controller->setServerEditMode(m_editorController->isServerEditMode()); });

    // The game controller registers the owners of "engineCode", "validCode" and "variables" and
    // becomes the engine's dispatcher and middleware.
    m_runner = new StepRunner(m_scheduler, this);
    GameParts parts{.scheduler = m_scheduler,
                    .engine = *m_queueEngine,
                    .serializator = *m_levelModels->serializator,
                    .board = *m_levelModels->board,
                    .settings = *m_levelModels->settings,
                    .field = *m_playField,
                    .editor = *m_editorController,
                    .blocks = *m_blocksController,
                    .modeBar = *m_modeBar,
                    .runner = *m_runner,
                    .dialogs = *m_dialogs->dialogs,
                    .navigation = *m_screens->navigation,
                    .progress = *m_progress};
    parts.tools = m_levelModels->tools;
    parts.instructions = m_levelModels->instructions;
    parts.network = m_network->controller;
    parts.texts = m_textLookup.get();
    parts.view = m_screens->view;
    parts.code = m_codeEditor.get();
    parts.blockPath = [this](const QVariantMap &record) { m_screens->view->blockPathMiddleware(record); };
    parts.levelUrl = [this](int levelIndex) {
        return m_levelModels->levels->get(levelIndex).value(u"levelURL"_s).toString();
    };
    m_game = new Game(parts, this);
    connectScreenRequests(*m_screens->view, *m_game);
    // The pointer is a finger on the mobile and floor editions and on a two-player client.
    const auto followTouchInput = [this] {
        m_style->setTouchInput(m_game->mobileVersion() || m_game->floorVersion()
                               || m_network->controller->isClient());
    };
    connect(m_game, &Game::mobileVersionChanged, m_style, followTouchInput);
    connect(m_game, &Game::floorVersionChanged, m_style, followTouchInput);
    connect(m_network->controller, &WebSocketController::typeChanged, m_style, followTouchInput);
    followTouchInput();
    // Only the mobile edition's pointer never hovers.
    const auto followPointerHovers = [this] { m_style->setPointerHovers(!m_game->mobileVersion()); };
    connect(m_game, &Game::mobileVersionChanged, m_style, followPointerHovers);
    followPointerHovers();
    // Owners of a level file's keys; the serializer hands them over in its fixed order.
    m_levelModels->registerOwners(*m_playField->panel);

    // The gameplay screen's state, layout and run controls.
    m_gameplay = std::make_unique<GameplayAssembly>(m_scheduler, *m_style, *m_levelModels->settings, *m_runner,
                                                    *m_network->controller, *m_blocksController, *m_editorController,
                                                    *m_textLookup);
    connectGameplay(*m_gameplay, *m_game, *m_modeBar, *m_codeEditor, *m_blocksController, *m_screens->view,
                    *m_screens->navigation);
    // The two-player messages act on the game, the dialogs and the screens.
    connectNetwork(*m_network, NetworkTargets{*m_game, *m_queueEngine, *m_runner, *m_dialogs->dialogs, *m_screens->view,
                                              *m_modeBar, m_codeEditor->strips(), *m_levelModels->levels,
                                              *m_editorController, m_codeEditor->popupStack()});
    // From the host's hero choice on, a player who drops keeps its slot until the game ends.
    connect(m_twoPlayer->screens, &TwoPlayerScreens::hostGameStarted, m_network->host, &HostGame::startGame);

    // The level editor writes straight into the live board; its START cells show the hero.
    // Its documents (a file opened, a new level) load as the game loads a level, and a save first
    // plays the solution as the level checker does, a two-player level as its host.
    ConfiguratorAssembly::Game editorGame;
    editorGame.load = [this](const QJsonObject &level) { return m_game->openEditedDocument(level); };
    editorGame.prove = SolutionProof([](Scheduler &clock) -> std::unique_ptr<TwoPlayerLink> {
        auto host = std::make_unique<WebSocketController>(clock);
        host->setType(WebSocketController::Server);
        return host;
    });
    editorGame.texts = m_translations;
    m_configurator = std::make_unique<ConfiguratorAssembly>(
        *m_levelModels->board, *m_levelModels->serializator, m_scheduler,
        [this](const QString &hero) {
            const QVariantMap row = m_charactersModel->getCharacter(hero).toMap();
            return row.isEmpty() ? QUrl() : m_style->characterPicture(row.value(u"front_image"_s).toString());
        },
        std::move(editorGame));
    // A level read afresh from the level list for editing has no file of its own to save into;
    // the way back from playing the editor's document keeps the file that document was saved to.
    connect(m_game, &Game::editingLevelListFile, m_configurator->level.get(), &EditedLevel::levelListLevelOpened);

    // The level's settings, ghost paths and help pages as the editor sets them.
    m_levelSettings = std::make_unique<LevelSettingsAssembly>(LevelSettingsAssembly::Sources{
        *m_levelModels->settings, *m_levelModels->tools, *m_levelModels->instructions, *m_levelModels->board,
        *m_playField->panel, *m_configurator->editor, m_scheduler,
        {[this] { return m_game->ghostMode(); }, [this](bool on) { m_game->setGhostMode(on); },
         [this] { return m_game->batteryMode(); }, [this](bool on) { m_game->setBatteryMode(on); }}});
    connect(m_game, &Game::ghostModeChanged, m_levelSettings->panel.get(), &LevelSettingsPanel::modesChanged);
    connect(m_game, &Game::batteryModeChanged, m_levelSettings->panel.get(), &LevelSettingsPanel::modesChanged);

    m_levelModels->publish(publisher);
    m_configurator->publish(publisher);
    m_levelSettings->publish(publisher);
    add(u"charactersModel"_s, m_charactersModel);
    add(u"zr_layoutSystem"_s, m_layoutSystem);
    add(u"zr_style"_s, m_style);
    add(u"gameAudioPlayer"_s, m_audioPlayer);
    add(u"queueEngine"_s, m_queueEngine);
    m_network->publish(publisher);
    m_dialogs->publish(publisher);
    m_screens->publish(publisher);
    m_twoPlayer->publish(publisher);
    add(u"zr_gameController"_s, m_editorController);
    add(u"zr_blocksController"_s, m_blocksController);
    add(u"modeBar"_s, m_modeBar);
    m_codeEditor->publish(publisher);
    add(u"zr_playerControllerMain"_s, m_playField->players[0].get());
    add(u"zr_playerControllerB1"_s, m_playField->players[1].get());
    add(u"zr_playerControllerB2"_s, m_playField->players[2].get());
    add(u"runner"_s, m_runner);
    add(u"game"_s, m_game);
    add(u"popupModels"_s, m_popupModels);
    add(u"gameplayScreen"_s, m_gameplay->screen.get());
    add(u"boardTipAnchors"_s, new BoardTipAnchors(*m_levelModels->board, this));
    add(u"boardScene"_s, m_boardScene);
    add(u"movingThings"_s, m_playField->moving.get());
    // The tutorial mutes the effects around its scripted steps and clicks once for each tip.
    auto *tutorial = new Tutorial(m_scheduler,
                                  {[this](bool muted) { m_audioPlayer->setGlobalMuted(muted); },
                                   [this] { m_audioPlayer->btnClickSoundPlay(); }},
                                  this);
    connect(tutorial->engine(), &TutorialEngine::lessonStarting, m_game, &Game::startLesson);
    connect(tutorial->engine(), &TutorialEngine::lessonOver, m_game, &Game::endLesson);
    add(u"tutorial"_s, tutorial);
}

CompositionRoot::~CompositionRoot()
{
    // The game goes first: it holds continuations on the heroes and inventories of the play
    // field, which is destroyed before the children of this object.
    delete m_game;
    m_game = nullptr;
}

void CompositionRoot::setHost(HostServices *host)
{
    m_host = host;
    m_game->setHost(host);
}

ViewRoot &CompositionRoot::viewRoot() const { return *m_screens->view; }
ViewRootNavigation &CompositionRoot::navigation() const { return *m_screens->navigation; }
GameDialogs &CompositionRoot::gameDialogs() const { return *m_dialogs->dialogs; }
WebSocketController &CompositionRoot::webSocketController() const { return *m_network->controller; }
TwoPlayerScreens &CompositionRoot::twoPlayerScreens() const { return *m_twoPlayer->screens; }
WebCharactersModel &CompositionRoot::webCharactersModel() const { return *m_network->characters; }
NetworkAssembly &CompositionRoot::network() const { return *m_network; }

QString CompositionRoot::stylePicture(const QString &dottedName) const
{
    return walkDottedKey(m_style->images(), dottedName).toString();
}

void CompositionRoot::add(const QString &id, QObject *object)
{
    object->setObjectName(id);
    m_objects.append({id, object});
}

void CompositionRoot::publish(QQmlContext &context) const
{
    for (const auto &[id, object] : m_objects)
        context.setContextProperty(id, object);
}

QObject *CompositionRoot::object(const QString &id) const
{
    for (const auto &[name, object] : m_objects) {
        if (name == id)
            return object;
    }
    return nullptr;
}

QStringList CompositionRoot::ids() const
{
    QStringList result;
    for (const auto &entry : m_objects)
        result << entry.first;
    return result;
}

} // namespace plunio
