#include "shell/compositionroot.h"

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/globallevellist.h"
#include "board/instructionmodel.h"
#include "board/levelmodels.h"
#include "board/programsmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"
#include "characters/charactersmodel.h"
#include "dialogs/gamedialogenvironment.h"
#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "game/gameparts.h"
#include "game/playfield.h"
#include "editor/programstrips.h"
#include "gameplay/gameplayassembly.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/playbutton.h"
#include "board/boardscene.h"
#include "board/grid.h"
#include "board/movingthings.h"
#include "characters/boardpanel.h"
#include "screens/viewrootnavigation.h"
#include "shell/sound/audioactionsounds.h"
#include "shell/sound/gameaudioplayer.h"
#include "shell/sound/qtsoundoutput.h"
#include "uikit/appfontloader.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programlistglue.h"
#include "editor/runningblockdisplay.h"
#include "game/game.h"
#include "game/screenrequests.h"
#include "editor/playercontroller.h"
#include "game/steprunner.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "popups/popupmodels.h"
#include "popups/popupsources.h"
#include "board/recordlistmodel.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/hiddenkeysequence.h"
#include "shell/rootstart.h"
#include "engine/dottedkey.h"
#include "shell/translations.h"
#include "tutorial/tutorial.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The board's models read texts through the root's loaded translation table.
class TranslationLookup : public TextLookup
{
public:
    explicit TranslationLookup(const Translations &translations) : m_translations(translations) {}
    QVariant lookup(const QString &dottedKey) const override
    {
        VariantTextLookup table(m_translations.table().toMap());
        return table.lookup(dottedKey);
    }

private:
    const Translations &m_translations;
};

// The popups read the editor controller's lists and item table.
class EditorPopupSources : public PopupSources
{
public:
    EditorPopupSources(const EditorController &editor, QObject *parent)
        : PopupSources(parent)
        , m_editor(editor)
    {
        connect(&editor, &EditorController::variablesChanged, this, &PopupSources::variablesChanged);
    }
    QStringList variables() const override { return m_editor.availableVariables(); }
    QVariantList itemData(const QString &name) const override { return m_editor.getItemData(name).toList(); }
    QStringList itemDirections(const QString &item) const override
    {
        return m_editor.getAvailableGameDirections(item).toStringList();
    }
    QVariantMap eventRow(int index) const override { return m_editor.events()->get(index); }
    QStringList gameDirections() const override { return EditorController::availableGameDirections(); }
    QStringList pushDirections() const override { return EditorController::pushActionDirections(); }
    QStringList envelopes() const override { return EditorController::availableEnvelope(); }
    QStringList notes() const override { return EditorController::availableNoteItems(); }
    QStringList heroes() const override { return EditorController::availableHero(); }
    QStringList collisionItems() const override { return EditorController::availableInvertoryItems(); }

private:
    const EditorController &m_editor;
};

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
                                 QObject *parent)
    : CompositionRoot(scheduler, sounds, parent)
{
    publish(*engine.rootContext());
}

CompositionRoot::CompositionRoot(Scheduler &scheduler, SoundOutputFactory *sounds, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
    m_translations = new Translations(this);
    m_appsModel = new AppsModel(this);
    m_appState = new AppState(this);
    m_keySequence = new HiddenKeySequence(this);
    m_rootStart = new RootStart(this);
    add(u"shellTranslations"_s, m_translations);
    add(u"shellAppsModel"_s, m_appsModel);
    add(u"shellAppState"_s, m_appState);
    add(u"shellKeySequence"_s, m_keySequence);
    add(u"shellStart"_s, m_rootStart);

    m_textLookup = std::make_unique<TranslationLookup>(*m_translations);
    m_queueEngine = new QueueEngine(m_scheduler, this);
    m_layoutSystem = new LayoutSystem(this);
    {
        AppFontLoader fonts;
        m_style = new Style(m_layoutSystem, &fonts, this);
    }
    m_levelModels = std::make_unique<LevelModels>(
        *this, *m_textLookup, [this](const QString &name) { return stylePicture(name); },
        [this] { return m_queueEngine->isAnyEmptyBlock(); }, levelNameTableIds(*m_appsModel));
    m_programsModel = m_levelModels->programs;
    m_functionsModel = m_levelModels->functions;
    m_toolsModel = m_levelModels->tools;
    m_settingsModel = m_levelModels->settings;
    m_instructionModel = m_levelModels->instructions;
    m_boardModel = m_levelModels->board;
    m_templateBoardModel = m_levelModels->templateBoard;
    m_globalLevelList = m_levelModels->levels;
    m_serializator = m_levelModels->serializator;
    m_charactersModel = new CharactersModel(this);
    if (sounds) {
        m_audioPlayer = new GameAudioPlayer(*sounds, this);
    } else {
        QtSoundOutputFactory outputs;
        m_audioPlayer = new GameAudioPlayer(outputs, this);
    }
    // Follow the loaded language in the style's localised pictures.
    connect(m_translations, &Translations::tableChanged, m_style,
            [this] { m_style->setCurrentLanguage(m_translations->currentLanguage()); });

    m_webSocketController = new WebSocketController(this);
    m_webCharactersModel = new WebCharactersModel(this);
    {
        GameDialogsParts dialogParts;
        dialogParts.network = m_webSocketController;
        dialogParts.webCharacters = m_webCharactersModel;
        dialogParts.engine = m_queueEngine;
        dialogParts.board = m_boardModel;
        dialogParts.characters = m_charactersModel;
        GameDialogEnvironmentParts look;
        look.translations = m_translations;
        look.style = m_style;
        look.sounds = m_audioPlayer;
        look.network = m_webSocketController;
        look.levels = m_globalLevelList;
        look.settings = m_settingsModel;
        look.levelIndex = [this] { return m_viewRoot ? m_viewRoot->levelIndex() : 0; };
        look.ownHero = [this] { return m_navigation ? m_navigation->currentCharacter() : u"main"_s; };
        dialogParts.environment = new GameDialogEnvironment(look, this);
        m_gameDialogs = new GameDialogs(m_scheduler, dialogParts, this);
    }
    // The board's rule book and the heroes on it.
    m_actionSounds = std::make_unique<AudioActionSounds>(*m_audioPlayer);
    m_playField = std::make_unique<PlayField>(
        m_boardModel, m_toolsModel, *m_queueEngine, m_scheduler, [this] { m_audioPlayer->metaSoundPlay(); },
        [this] { m_audioPlayer->stopMetaSound(); }, m_actionSounds.get());
    // What the board view draws besides the cells: sliding boxes, the ruler, the field tips.
    m_boardScene = new BoardScene(m_boardModel, &m_scheduler, [this] { m_audioPlayer->metaSoundPlay(); },
                                  [this] { m_audioPlayer->stopMetaSound(); }, this);
    m_playField->grid->setScene(m_boardScene);
    m_blocksController = new BlocksController(this);
    m_modeBar = new ModeBar(*m_blocksController, this);
    m_viewRoot = new ViewRoot(*m_textLookup, *m_gameDialogs, *m_modeBar, m_scheduler, *m_appState, screenParts(), this);
    m_navigation = new ViewRootNavigation(*m_viewRoot, m_scheduler, this);
    m_editorController = new EditorController(
        EditorControllerParts{m_queueEngine, m_toolsModel, m_textLookup.get(), m_style, m_blocksController}, this);
    // The code editor: the mode bar, the program model, the strips, the palette and the glue.
    m_modeBar->setSources(m_toolsModel, m_editorController, m_webSocketController);
    {
        CodeEditorParts code{*m_queueEngine, *m_editorController, *m_blocksController, *m_modeBar};
        code.style = m_style;
        code.tools = m_toolsModel;
        code.network = m_webSocketController;
        code.isEditMode = [this] { return m_navigation->isEditMode(); };
        code.restoreStartingProgram = [this] { m_game->codeUnload(); };
        m_codeEditor = std::make_unique<CodeEditor>(code);
    }

    // The entry rules of the block-parameter popups, over the editor's lists.
    m_popupModels = new PopupModels(new EditorPopupSources(*m_editorController, this), this);

    m_playerMain = m_playField->players[0].get();
    m_playerB1 = m_playField->players[1].get();
    m_playerB2 = m_playField->players[2].get();
    m_runner = new StepRunner(m_scheduler, this);

    GameParts parts{.scheduler = m_scheduler,
                    .engine = *m_queueEngine,
                    .serializator = *m_serializator,
                    .board = *m_boardModel,
                    .settings = *m_settingsModel,
                    .field = *m_playField,
                    .editor = *m_editorController,
                    .blocks = *m_blocksController,
                    .modeBar = *m_modeBar,
                    .runner = *m_runner,
                    .dialogs = *m_gameDialogs,
                    .navigation = *m_navigation};
    parts.tools = m_toolsModel;
    parts.instructions = m_instructionModel;
    parts.network = m_webSocketController;
    parts.texts = m_textLookup.get();
    parts.view = m_viewRoot;
    parts.code = m_codeEditor.get();
    parts.blockPath = [this](const QVariantMap &record) { m_viewRoot->blockPathMiddleware(record); };
    parts.levelUrl = [this](int levelIndex) {
        return m_globalLevelList->get(levelIndex).value(u"levelURL"_s).toString();
    };
    // The game controller registers the owners of "engineCode", "validCode" and "variables" and
    // becomes the engine's dispatcher and middleware.
    m_game = new Game(parts, this);
    // The gameplay screen's state, layout and run controls.
    m_gameplay = std::make_unique<GameplayAssembly>(m_scheduler, *m_style, *m_settingsModel, *m_runner,
                                                    *m_webSocketController, *m_blocksController, *m_editorController,
                                                    *m_textLookup);
    connect(m_game, &Game::outcomeDecided, m_gameplay->playButton.get(), &PlayButton::outcomeDecided);
    connect(m_gameplay->screen.get(), &GameplayScreen::modeBarSwitchRequested, m_modeBar, &ModeBar::switchStateTo);
    // Back in the edit view, the strips the screen names lose their program and their block.
    connect(m_gameplay->screen.get(), &GameplayScreen::stripsCleared, m_blocksController,
            [this](bool main, bool second, bool third) {
                const bool cleared[3] = {main, second, third};
                for (int strip = 0; strip < 3; ++strip) {
                    if (!cleared[strip])
                        continue;
                    m_codeEditor->strips().setStrip(strip, nullptr);
                    if (strip == 0)
                        m_blocksController->clearSelection();
                    else
                        m_blocksController->setRunningBlock(strip, nullptr);
                }
            });
    connect(m_modeBar, &ModeBar::stateChanged, m_gameplay->screen.get(),
            [this] { m_gameplay->screen->setModeBarState(m_modeBar->state()); });
    connect(m_modeBar, &ModeBar::repairVisibleChanged, m_gameplay->playButton.get(),
            [this] { m_gameplay->playButton->setRepairCodeVisible(m_modeBar->repairVisible()); });
    connect(m_viewRoot, &ViewRoot::switchGameplayState, m_gameplay->screen.get(), [this](int state, bool afterFail) {
        if (state == 1)
            m_gameplay->screen->switchToGameRun();
        else
            m_gameplay->screen->switchToGameplay(state == 0 && afterFail);
    });
    connect(m_navigation, &ViewRootNavigation::inventoriesChanged, m_gameplay->screen.get(), [this] {
        for (const QString &hero : {u"main"_s, u"b1"_s, u"b2"_s})
            m_gameplay->screen->setInventoryVisible(hero, m_navigation->inventoryVisible(hero));
    });

    // The game's level index is the screen switcher's; the switcher's requests reach the game.
    m_viewRoot->setNetwork(m_webSocketController);
    connectScreenRequests(*m_viewRoot, *m_game);

    // The running-block display hears every record the screen switcher is given during a run.
    connect(m_viewRoot, &ViewRoot::blockPathRecord, &m_codeEditor->running(), &RunningBlockDisplay::handle);
    // The glue's answers reach the game controller as the screen switcher's requests.
    connect(&m_codeEditor->lists(), &ProgramListGlue::eventAdded, m_viewRoot, &ViewRoot::eventAdded);
    connect(&m_codeEditor->lists(), &ProgramListGlue::eventEdited, m_viewRoot, &ViewRoot::eventEdited);
    connect(&m_codeEditor->lists(), &ProgramListGlue::functionAdded, m_viewRoot,
            [this](const QVariantList &parameters, bool switchState) {
                emit m_viewRoot->functionAdded(parameters, switchState);
            });
    connect(&m_codeEditor->lists(), &ProgramListGlue::functionEdited, m_viewRoot,
            [this](int index, const QVariantList &parameters) { emit m_viewRoot->functionEdited(index, parameters); });
    connect(&m_codeEditor->lists(), &ProgramListGlue::variableAdded, m_viewRoot,
            [this](const QString &variable) { emit m_viewRoot->variableAdded(variable); });
    // The mode bar's repair overlay shows the screen switcher's repair button.
    connect(m_navigation, &ViewRootNavigation::repairButtonVisibleChanged, m_modeBar,
            [this] { m_modeBar->setRepairVisible(m_navigation->repairButtonVisible()); });
    connect(m_modeBar, &ModeBar::accepted, m_navigation, &ViewRootNavigation::repairCodePressed);

    // A click on the board panel is the screen switcher's board click.
    connect(m_playField->panel.get(), &BoardPanel::boardClicked, m_viewRoot, &ViewRoot::boardClicked);

    // What the dialog set asks of the screens.
    connect(m_gameDialogs, &GameDialogs::cleanCodesFromClientsRequested, m_viewRoot,
            &ViewRoot::cleanCodesFromClients);
    connect(m_gameDialogs, &GameDialogs::serverErrorExitRequested, m_viewRoot, &ViewRoot::leaveForServerError);
    // A new language: the level names and the learning pages are read again.
    connect(m_translations, &Translations::tableChanged, m_globalLevelList, [this] {
        QStringList urls;
        for (const QVariantMap &row : m_globalLevelList->records())
            urls << row.value(u"levelURL"_s).toString();
        if (!urls.isEmpty())
            m_globalLevelList->initFromURLs(urls);
        if (!m_viewRoot->helpPages().isEmpty())
            m_viewRoot->initHelpModel();
    });
    connect(m_gameDialogs, &GameDialogs::codeSendedResetRequested, m_modeBar,
            [this] { m_modeBar->setCodeSended(false); });

    add(u"programsModel"_s, m_programsModel);
    add(u"functionsModel"_s, m_functionsModel);
    add(u"toolsModel"_s, m_toolsModel);
    add(u"settingsModel"_s, m_settingsModel);
    add(u"instructionModel"_s, m_instructionModel);
    add(u"boardModel"_s, m_boardModel);
    add(u"templateBoardModel"_s, m_templateBoardModel);
    add(u"charactersModel"_s, m_charactersModel);
    add(u"globalLevelList"_s, m_globalLevelList);
    add(u"zr_layoutSystem"_s, m_layoutSystem);
    add(u"zr_style"_s, m_style);
    add(u"gameAudioPlayer"_s, m_audioPlayer);
    add(u"queueEngine"_s, m_queueEngine);
    add(u"serializator"_s, m_serializator);
    add(u"webSocketController"_s, m_webSocketController);
    add(u"webCharactersModel"_s, m_webCharactersModel);
    add(u"gameDialogs"_s, m_gameDialogs);
    add(u"viewRoot"_s, m_viewRoot);
    add(u"zr_gameController"_s, m_editorController);
    add(u"zr_blocksController"_s, m_blocksController);
    add(u"modeBar"_s, m_modeBar);
    m_codeEditor->publish([this](const QString &id, QObject *object) { add(id, object); });
    add(u"zr_playerControllerMain"_s, m_playerMain);
    add(u"zr_playerControllerB1"_s, m_playerB1);
    add(u"zr_playerControllerB2"_s, m_playerB2);
    add(u"runner"_s, m_runner);
    add(u"game"_s, m_game);
    add(u"popupModels"_s, m_popupModels);
    add(u"gameplayScreen"_s, m_gameplay->screen.get());
    add(u"boardScene"_s, m_boardScene);
    add(u"movingThings"_s, m_playField->moving.get());
    // The tutorial mutes the effects around its scripted steps and clicks once for each tip.
    add(u"tutorial"_s, new Tutorial(m_scheduler,
                                    {[this](bool muted) { m_audioPlayer->setGlobalMuted(muted); },
                                     [this] { m_audioPlayer->btnClickSoundPlay(); }},
                                    this));

    // Owners of a level file's keys; the serializer hands them over in its fixed order.
    m_levelModels->registerOwners(*m_playField->panel);

    // A refused or lost host connection frees both hero slots.
    connect(m_webSocketController, &WebSocketController::accessDenied, m_webCharactersModel,
            &WebCharactersModel::reset);
    connect(m_webSocketController, &WebSocketController::serverError, m_webCharactersModel,
            &WebCharactersModel::reset);
    connect(m_editorController, &EditorController::isServerEditModeChanged, m_webSocketController, [this] {
        m_webSocketController->setServerEditMode(m_editorController->isServerEditMode());
    });
}

CompositionRoot::~CompositionRoot()
{
    // The game goes first: it holds continuations on the heroes and inventories of the play
    // field, which is destroyed before the children of this object.
    delete m_game;
    m_game = nullptr;
}

ViewRootParts CompositionRoot::screenParts()
{
    ViewRootParts parts;
    parts.panel = m_playField->panel.get();
    parts.levels = m_globalLevelList;
    parts.levelPages = m_instructionModel->pages();
    parts.network = m_webSocketController;
    parts.picture = [this](const QString &name) { return stylePicture(name); };
    parts.programText = [this] {
        return QString::fromUtf8(QJsonDocument(m_queueEngine->serialize()).toJson(QJsonDocument::Compact));
    };
    parts.startsWithBlocksToComplete = [this] {
        return m_editorController && m_editorController->isBasicCodeAtLevel();
    };
    parts.hasEmptyBlock = [this] { return m_queueEngine->isAnyEmptyBlock(); };
    parts.programIsEmpty = [this] {
        for (const QVariant &entry : m_queueEngine->serialize().value(u"eventsLoop"_s).toArray().toVariantList()) {
            for (const QVariant &main : entry.toMap().value(u"events"_s).toList()) {
                if (!m_queueEngine->getBlockById(main.toInt()).toMap().value(u"queue"_s).toList().isEmpty())
                    return false;
            }
        }
        return true;
    };
    return parts;
}

QString CompositionRoot::stylePicture(const QString &dottedName) const
{
    // A dotted path into the style's picture tables, e.g. "instructions.board_temp_image".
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
