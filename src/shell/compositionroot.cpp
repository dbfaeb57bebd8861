#include "shell/compositionroot.h"

#include "dialogs/gamedialogs.h"
#include "engine/scheduler.h"
#include "game/blockscontroller.h"
#include "game/editorcontroller.h"
#include "game/game.h"
#include "game/playercontroller.h"
#include "game/steprunner.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/gridpanel.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/hiddenkeysequence.h"
#include "shell/standins/standins.h"
#include "shell/translations.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace plunio {

CompositionRoot::CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, QObject *parent)
    : CompositionRoot(scheduler, parent)
{
    publish(*engine.rootContext());
}

CompositionRoot::CompositionRoot(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
    m_translations = new Translations(this);
    m_appsModel = new AppsModel(this);
    m_appState = new AppState(this);
    m_keySequence = new HiddenKeySequence(this);
    add(u"shellTranslations"_s, m_translations);
    add(u"shellAppsModel"_s, m_appsModel);
    add(u"shellAppState"_s, m_appState);
    add(u"shellKeySequence"_s, m_keySequence);

    // Stand-ins: each line becomes `new <RealClass>(<collaborators>, this)` when it lands.
    m_programsModel = new standin::ProgramsModelStandin(this);
    m_functionsModel = new standin::FunctionsModelStandin(this);
    m_toolsModel = new standin::ToolsModelStandin(this);
    m_settingsModel = new standin::SettingsModelStandin(this);
    m_instructionModel = new standin::InstructionModelStandin(this);
    m_boardModel = new standin::BoardModelStandin(this);
    m_templateBoardModel = new standin::BoardModelStandin(this);
    m_charactersModel = new standin::CharactersModelStandin(this);
    m_globalLevelList = new standin::LevelListStandin(this);
    m_layoutSystem = new standin::LayoutSystemStandin(this);
    m_style = new standin::StyleStandin(this);
    m_audioPlayer = new standin::AudioPlayerStandin(this);
    m_queueEngine = new standin::EngineStandin(this);
    m_serializator = new standin::SerializatorStandin(this);

    m_webSocketController = new WebSocketController(this);
    m_webCharactersModel = new WebCharactersModel(this);
    m_gameDialogs = new GameDialogs(this);
    m_viewRoot = new ViewRoot(*m_translations, *m_gameDialogs, this);
    m_editorController = new EditorController(this);
    m_blocksController = new BlocksController(this);
    m_playerMain = new PlayerController(u"main"_s, this);
    m_playerB1 = new PlayerController(u"b1"_s, this);
    m_playerB2 = new PlayerController(u"b2"_s, this);
    m_runner = new StepRunner(this);
    m_game = new Game(m_queueEngine, m_viewRoot, m_editorController, m_runner, this);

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
    add(u"zr_playerControllerMain"_s, m_playerMain);
    add(u"zr_playerControllerB1"_s, m_playerB1);
    add(u"zr_playerControllerB2"_s, m_playerB2);
    add(u"runner"_s, m_runner);
    add(u"game"_s, m_game);

    m_serializator->setProperty("serializablesObject", serializables());

    // A refused or lost host connection frees both hero slots.
    connect(m_webSocketController, &WebSocketController::accessDenied, m_webCharactersModel,
            &WebCharactersModel::reset);
    connect(m_webSocketController, &WebSocketController::serverError, m_webCharactersModel,
            &WebCharactersModel::reset);
    connect(m_editorController, &EditorController::isServerEditModeChanged, m_webSocketController, [this] {
        m_webSocketController->setServerEditMode(m_editorController->property("isServerEditMode").toBool());
    });
}

CompositionRoot::~CompositionRoot() = default;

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

QVariantList CompositionRoot::serializables() const
{
    const auto entry = [](const QString &name, QObject *owner) {
        return QVariantMap{{u"name"_s, name}, {u"serializator"_s, QVariant::fromValue(owner)}};
    };
    return {entry(u"instruction"_s, m_instructionModel),
            entry(u"board"_s, m_boardModel),
            entry(u"programsQueue"_s, m_programsModel),
            entry(u"functionsQueue"_s, m_functionsModel),
            entry(u"engineCode"_s, m_queueEngine),
            entry(u"validCode"_s, m_game),
            entry(u"availableTools"_s, m_toolsModel),
            entry(u"ghosts"_s, m_viewRoot->gridPanel()),
            entry(u"settings"_s, m_settingsModel),
            entry(u"variables"_s, m_editorController)};
}

} // namespace plunio
