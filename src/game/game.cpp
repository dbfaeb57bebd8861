#include "game/game.h"

#include "board/boardmodel.h"
#include "board/cellanimations.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/levelserializable.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/modebar.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/programstrips.h"
#include "editor/runningblockdisplay.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "game/enginecodeowner.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "screens/navigation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const QStringList kHeroIds = {u"main"_s, u"b1"_s, u"b2"_s};

QString typeOf(const QVariantMap &record) { return record.value(u"type"_s).toString(); }

// The hero a record names: `robot`, else `data.robot`, else main.
QString robotOf(const QVariantMap &record)
{
    QString robot = record.value(u"robot"_s).toString();
    if (robot.isEmpty())
        robot = record.value(u"data"_s).toMap().value(u"robot"_s).toString();
    return robot.isEmpty() ? u"main"_s : robot;
}

int percentOf(const QVariantMap &record)
{
    return qRound(record.value(u"data"_s).toMap().value(u"percent"_s).toDouble());
}

QString compact(const QJsonObject &document)
{
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (!value.isValid() || value.isNull())
        return {};
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
}

} // namespace

// The game controller as the owner of a level file's "validCode".
class Game::ValidCodeOwner : public LevelSerializable
{
public:
    explicit ValidCodeOwner(Game &game) : m_game(game) {}
    void deserializeLevelValue(const QJsonValue &value) override
    {
        if (value.isObject())
            m_game.deserialize(value.toObject().toVariantMap());
    }
    QJsonValue serializeLevelValue() const override
    {
        return QJsonObject::fromVariantMap(m_game.serialize().toMap());
    }

private:
    Game &m_game;
};

Game::Game(const GameParts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_validCodeOwner(std::make_unique<ValidCodeOwner>(*this))
    , m_engineCodeOwner(std::make_unique<EngineCodeOwner>(parts.engine))
{
    wire();
}

Game::~Game()
{
    // The dialog set may outlive the game; its answers must not reach a destroyed one.
    m_parts.dialogs.setAnswers({});
}

void Game::wire()
{
    QueueEngine *engine = &m_parts.engine;
    m_parts.serializator.registerOwner(u"engineCode"_s, m_engineCodeOwner.get());
    m_parts.serializator.registerOwner(u"validCode"_s, m_validCodeOwner.get());
    m_parts.serializator.registerOwner(u"variables"_s, &m_parts.editor);

    const TaskDispatcher heroes = m_parts.field.panel->dispatcher();
    engine->setDispatcher([this, heroes](const QVariant &action) -> TaskRunner {
        const TaskRunner perform = heroes(action);
        return [this, perform](SettleFunction resolve, SettleFunction reject, const QVariantMap &context,
                               const QVariantMap &globals) {
            const QString id = context.value(u"character"_s).toString();
            const QString character = id.isEmpty() ? u"main"_s : id;
            if (!hero(character)) {
                // A hero block for a hero the level does not place: a wrong action, so that
                // the run ends with its dialog instead of skipping on silently.
                resolve(QVariantMap{{u"type"_s, u"WRONG_ACTION"_s}, {u"robot"_s, character},
                                    {u"data"_s, u"NO_HERO"_s}});
                return;
            }
            if (!perform) {
                reject(QVariantMap{{u"type"_s, u"WRONG_ACTION"_s}, {u"robot"_s, character}});
                return;
            }
            perform(std::move(resolve), std::move(reject), context, globals);
        };
    });
    engine->setTaskMiddlewares({[this](const QVariant &record) { normalGameMiddleware(record); }});

    connect(engine, &QueueEngine::codeEnded, this, [this] {
        if (!m_parts.runner.running())
            return;
        setRunning(false);
        m_parts.engine.clearRunningEvents();
        m_parts.runner.setEvents({});
    });

    m_parts.runner.setMakeStep([this] { return makeStep(); });
    m_parts.runner.setInterval(m_parts.editor.robotSpeed());
    connect(&m_parts.editor, &EditorController::robotSpeedChanged, this, [this] {
        m_parts.runner.setInterval(m_parts.editor.robotSpeed());
        m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    });
    connect(&m_parts.runner, &StepRunner::runningChanged, this,
            [this] { setGameRunning(m_parts.runner.running()); });
    connect(&m_parts.runner, &StepRunner::stepCounterChanged, this, [this] {
        m_parts.navigation.setStepCounter(m_parts.runner.stepCounter());
    });
    connect(&m_parts.runner, &StepRunner::clockCounterEnd, this,
            [this] { normalMovingMiddleware({{u"type"_s, u"CODE_ENDED"_s}}); });
    connect(&m_parts.runner, &StepRunner::tickRejected, this, &Game::stepFailed);

    m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    m_parts.field.environment->setMessageHook(
        [this](const QString &type, const QString &note) { sendMessageEvent(type, note); });
    m_parts.field.environment->setCollisionHook(
        [this](const QString &hero, const QVariantMap &field, QPointF) { sendCollisionMessage(hero, field); });

    if (m_parts.network) {
        // The heroes report failed actions the host's way while the role is set.
        const auto followRole = [this] { m_parts.field.environment->setIsServer(m_parts.network->isServer()); };
        followRole();
        connect(m_parts.network, &WebSocketController::typeChanged, this, followRole);
    }

    RunDialogs::Answers answers;
    answers.levelListChosen = [this] {
        markLevelFinished();
        m_parts.navigation.showLevelList();
    };
    // A host's unfinished dialog, once confirmed, starts the level again by itself.
    answers.hostLevelReload = [this] { resetBoardAndRetry(); };
    answers.winClosed = [this] {
        markLevelFinished();
        putProgram(m_backupCode);
        m_parts.field.panel->setDontRefresh(true);
        resetBoardAndRetry();
    };
    m_parts.dialogs.setAnswers(std::move(answers));
}

void Game::setScaleClient(qreal scale)
{
    m_scaleFollowsWindow = false;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

void Game::setWindowHeight(int height)
{
    if (!m_scaleFollowsWindow || height <= 0)
        return;
    const qreal scale = std::ceil(100.0 * height / 768.0) / 100.0;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

QObject *Game::view() const { return m_parts.view; }
QObject *Game::gameController() const { return &m_parts.editor; }
QObject *Game::runner() const { return &m_parts.runner; }

int Game::levelIndex() const
{
    return m_parts.navigation.levelIndex();
}

QVariant Game::serialize() const
{
    if (m_validCode.isEmpty())
        return QVariantMap();
    return QJsonDocument::fromJson(m_validCode.toUtf8()).toVariant();
}

void Game::deserialize(const QVariant &validCode)
{
    const QString text = textOf(validCode);
    if (text == m_validCode)
        return;
    m_validCode = text;
    emit validCodeChanged();
}

QString Game::loadProgramText(const QString &text)
{
    if (text.isEmpty())
        return u"no program"_s;
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parse);
    // A broken or refused program must not wipe the child's work in the engine.
    QString error = parse.error != QJsonParseError::NoError ? parse.errorString()
                    : !doc.isObject()                      ? u"not a program document"_s
                                                           : m_parts.engine.deserialize(doc.object());
    if (!error.isEmpty()) {
        qWarning().noquote() << u"Program not loaded:"_s << error;
        return error;
    }
    initBlocks();
    return {};
}

QString Game::codeLoad()
{
    const QString error = loadProgramText(m_validCode);
    m_parts.modeBar.switchStateTo(u"STATE_EVENT"_s);
    return error;
}

QString Game::codeUnload()
{
    const QString error = loadProgramText(m_engineCode);
    m_parts.modeBar.switchStateTo(u"STATE_EVENT"_s);
    return error;
}

void Game::loadCodeFromDB(const QVariant &code)
{
    if (!m_playerCode) {
        m_playerCode = true;
        emit playerCodeChanged();
    }
    m_parts.engine.deserialize(code);
}

// ---------------------------------------------------------------------------------------------
// Editor rebuild

void Game::rebuildRows(const QVariantList &blocks, const QVariantList &events, bool removable)
{
    if (m_parts.code)
        m_parts.code->program().rebuild(blocks, events, removable);
}

void Game::initBlocks(bool secondList)
{
    QueueEngine *engine = &m_parts.engine;
    EditorController *editor = &m_parts.editor;
    m_parts.blocks.clearSelection();
    if (secondList) {
        // After a merge the loaded lists must describe the merged program.
        engine->deserialize(QVariant(engine->serialize().toVariantMap()));
    }
    WebSocketController *network = m_parts.network;
    const bool received = isClient() && network->property("codeFromServerReceived").toBool();
    if (received && !m_codeFromServer.isEmpty()) {
        const QString error = engine->deserialize(QVariant(m_codeFromServer));
        if (!error.isEmpty())
            qWarning().noquote() << u"Program from the host not loaded:"_s << error;
    }
    // Blocks of a level's starting program are locked; the child's own or the host's are not.
    rebuildRows(engine->deserializedBlocks(), engine->deserializedEvents(), m_playerCode || received);
    if (editor->events()->count() > 0)
        m_parts.blocks.setSelectedEventId(editor->events()->get(0).value(u"mId"_s).toInt());
    // A host shows the players' programs only once it has merged them.
    if (isServer() && !secondList)
        m_parts.navigation.showEventStrips({-1});
    else if (secondList)
        m_parts.navigation.showEventStrips({0, 1});
    else
        m_parts.navigation.showEventStrips({0});
    if (isClient() && !received) {
        // A client's program starts with its own hero.
        m_parts.blocks.clearSelection();
        m_parts.navigation.requestCreateBlock({{u"name"_s, m_parts.navigation.currentCharacter()},
                                               {u"group"_s, u"character"_s},
                                               {u"parentBlockId"_s, QString()}});
        m_parts.blocks.clearSelection();
    }
    if (received)
        network->setProperty("codeFromServerReceived", false);
    emit m_parts.blocks.recalculate();
    if (m_playerCode) {
        m_playerCode = false;
        emit playerCodeChanged();
    }
    emit blocksRebuildRequested(secondList);
}

int Game::blockAdded(const QVariantMap &descriptor)
{
    return m_parts.code ? m_parts.code->program().addBlock(descriptor) : -1;
}

void Game::eventAdded(const QVariantMap &action)
{
        const QString name = action.value(u"name"_s).toString();
    const QVariantMap ids = BlockTranslator::addEvent(m_parts.engine, BlockTranslator::eventType(action));
    m_parts.editor.appendEvent(ids.value(u"eventLoopId"_s).toInt(), name,
                                name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"item"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"hero"_s).toString() : QString());
}

void Game::eventEdited(const QVariantMap &action, int index)
{
        const QVariantMap row = m_parts.editor.events()->get(index);
    if (row.isEmpty())
        return;
    const QString name = action.value(u"name"_s).toString();
    m_parts.engine.editEvent(BlockTranslator::eventType(action), row.value(u"mId"_s).toInt());
    m_parts.editor.events()->update(index, {
        {u"mAction"_s, name},
        {u"mEnvelope"_s, name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString()},
        {u"mItem"_s, name == u"collision"_s ? action.value(u"item"_s).toString() : QString()},
        {u"mHero"_s, name == u"collision"_s ? action.value(u"hero"_s).toString() : QString()}});
}

QString Game::functionAdded(const QVariantList &parameters, bool switchState)
{
    const int id = BlockTranslator::addFunction(m_parts.engine, parameters);
    const QString name = m_parts.editor.appendFunction(id, parameters);
    QVariantMap block = m_parts.engine.getBlockById(id).toMap();
    block.insert(u"subname"_s, name);
    m_parts.engine.updateBlockById(block, id);
    if (switchState && m_parts.code)
        m_parts.code->lists().processEditFunctionFromToolbar(id, name, m_parts.editor.functions()->count() - 1);
    return name;
}

bool Game::functionEdited(int index, const QVariantList &parameters)
{
    return m_parts.editor.editFunction(index, parameters);
}

void Game::removeBlock(const QString &blockId, bool replaceWithEmpty)
{
    bool ok = false;
    const int id = blockId.toInt(&ok);
    if (ok && m_parts.code)
        m_parts.code->program().removeBlock(id, replaceWithEmpty);
}

QVariantMap Game::mergeCodes(const QStringList &texts)
{
    QStringList rest = texts;
    if (rest.isEmpty())
        return {};
    if (rest.size() == 1)
        return QJsonDocument::fromJson(rest.first().toUtf8()).object().toVariantMap();
    const QJsonObject first = QJsonDocument::fromJson(rest.takeFirst().toUtf8()).object();
    const QJsonObject second = QJsonDocument::fromJson(rest.takeFirst().toUtf8()).object();
    const auto maxOf = [](const QJsonArray &list, const QString &key) {
        int max = -1;
        for (const QJsonValue &v : list)
            max = std::max(max, key.isEmpty() ? v.toInt() : v.toObject().value(key).toInt());
        return max;
    };
    const QJsonArray firstBlocks = first.value(u"blocks"_s).toArray();
    const QJsonArray firstLoops = first.value(u"eventsLoop"_s).toArray();
    const QJsonArray firstParallel = first.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray();
    const int b = maxOf(firstBlocks, u"id"_s) + 1;
    const int v = maxOf(firstLoops, u"id"_s) + 1;
    const int p = maxOf(firstParallel, {}) + 1;
    const auto shifted = [](const QJsonArray &list, int by) {
        QJsonArray out;
        for (const QJsonValue &x : list)
            out.append(x.toInt() + by);
        return out;
    };
    QJsonArray blocks = firstBlocks;
    for (const QJsonValue &value : second.value(u"blocks"_s).toArray()) {
        QJsonObject block = value.toObject();
        block[u"id"_s] = block.value(u"id"_s).toInt() + b;
        if (block.contains(u"parentId"_s) && !block.value(u"parentId"_s).isNull())
            block[u"parentId"_s] = block.value(u"parentId"_s).toInt() + b;
        if (block.contains(u"queue"_s))
            block[u"queue"_s] = shifted(block.value(u"queue"_s).toArray(), b);
        if (block.contains(u"ifId"_s) && !block.value(u"ifId"_s).isNull())
            block[u"ifId"_s] = block.value(u"ifId"_s).toInt() + b;
        if (block.contains(u"elseId"_s) && block.value(u"elseId"_s).toInt(-1) > -1)
            block[u"elseId"_s] = block.value(u"elseId"_s).toInt() + b;
        blocks.append(block);
    }
    QJsonArray loops = firstLoops;
    for (const QJsonValue &value : second.value(u"eventsLoop"_s).toArray()) {
        QJsonObject loop = value.toObject();
        loop[u"id"_s] = loop.value(u"id"_s).toInt() + v;
        loop[u"events"_s] = shifted(loop.value(u"events"_s).toArray(), b);
        loops.append(loop);
    }
    QJsonArray parallel = firstParallel;
    for (const QJsonValue &x : second.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray())
        parallel.append(x.toInt() + p);
    const QJsonObject merged{{u"blocks"_s, blocks}, {u"eventsLoop"_s, loops},
                             {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
    if (rest.isEmpty())
        return merged.toVariantMap();
    rest.prepend(compact(merged));
    return mergeCodes(rest);
}

// ---------------------------------------------------------------------------------------------
// Level load

QString Game::engineProgramText() const
{
    return compact(m_parts.engine.serialize());
}

void Game::putProgram(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString error = m_parts.engine.deserialize(QVariant(text));
    if (!error.isEmpty())
        qWarning().noquote() << u"Program not restored:"_s << error;
}

Hero *Game::hero(const QString &id) const
{
    return m_parts.field.panel ? m_parts.field.panel->getCharacter(id) : nullptr;
}

EquipmentModel *Game::inventory(int heroIndex) const
{
    const PlayerController *player = heroIndex >= 0 && heroIndex < 3 ? m_parts.field.players[heroIndex].get() : nullptr;
    return player ? player->inventory() : nullptr;
}

bool Game::initLevelAndBoard(int levelIndex, bool restartLvl, bool backToEditor, bool levelHelp, bool loadScreen)
{
    Q_UNUSED(loadScreen);
    const QString url = m_parts.levelUrl ? m_parts.levelUrl(levelIndex) : QString();
    if (url.isEmpty()) {
        m_loadError = u"No level at row "_s + QString::number(levelIndex);
        return false;
    }
    return loadLevel(url, levelIndex, restartLvl, levelHelp, backToEditor);
}

void Game::levelSelected(int levelIndex, bool restartLvl, bool levelHelp, bool loadScreen)
{
    m_parts.navigation.setRunFromEditor(false);
    if (isServer() && !restartLvl)
        m_parts.navigation.cleanCodesFromClients();
    initLevelAndBoard(levelIndex, restartLvl, false, levelHelp, loadScreen);
}

void Game::runFromEditorClicked()
{
    Navigation *nav = &m_parts.navigation;
    if (!nav->isEditMode())
        return;
    nav->setRunFromEditor(true);
    const QString program = engineProgramText();
    if (program != m_engineCode) {
        m_engineCode = program;
        emit engineCodeChanged();
    }
    nav->showLevelGameplay();
    initLevelAndBoard(levelIndex());
}

void Game::editLevel(int levelIndex, bool restartLvl)
{
    Q_UNUSED(restartLvl);
    if (levelIndex != m_editedLevelIndex)
        m_parts.navigation.clearEditorGrid();
    if (levelIndex != m_editedLevelIndex) {
        m_editedLevelIndex = levelIndex;
        emit editedLevelIndexChanged();
    }
    initLevelAndBoard(levelIndex, false, false, false, false);
    m_parts.navigation.showLevelEditor();
}

void Game::editorClicked()
{
    Navigation *nav = &m_parts.navigation;
    const bool back = nav->runFromEditor();
    initLevelAndBoard(m_editedLevelIndex, false, back);
    nav->showLevelEditor();
    nav->setRunFromEditor(false);
}

bool Game::loadLevel(const QString &url, int levelIndex, bool restartLvl, bool levelHelp, bool backToEditor)
{
    QueueEngine *engine = &m_parts.engine;
    EditorController *editor = &m_parts.editor;

    // What a failed read puts back.
    const QString current = engineProgramText();
    const QStringList keptVariables = editor->availableVariables();
    // What a retry or a return to the editor keeps: in two-player mode the program only while
    // the host edits it or holds both players' programs.
    QString kept = current;
    if ((restartLvl || backToEditor) && multiMode()) {
        const bool serverEdit = editor->property("isServerEditMode").toBool();
        const bool bothHeld = m_parts.network && m_parts.network->property("codes").toList().size() == 2;
        if (!serverEdit && !bothHeld)
            kept = compact(engine->getEmptyCode());
    }

    m_parts.settings.reset();
    engine->stop();
    if (!restartLvl && !backToEditor)
        editor->clearProgram();
    m_parts.blocks.clearSelection();
    m_runActive = false;
    ++m_runId;
    if (m_parts.runner.running()) {
        setRunning(false);
        engine->clearRunningEvents();
    }
    m_parts.runner.setEvents({});
    if (!restartLvl)
        deserialize(QVariant());

    if (!m_parts.serializator.loadBoard(url)) {
        m_loadError = m_parts.serializator.errorString();
        putProgram(current);
        if (restartLvl)
            editor->setVariables(keptVariables);
        qWarning().noquote() << u"Level not loaded:"_s << url << m_loadError;
        return false;
    }
    m_loadError.clear();
    m_levelUrl = url;
    m_lastOutcome.clear();
    m_parts.navigation.setLevelIndex(levelIndex);
    if (m_levelIndex != levelIndex) {
        m_levelIndex = levelIndex;
        emit levelIndexChanged();
    }

    if (levelHelp)
        m_parts.navigation.prepareImage();
    const bool single = !multiMode();
    const QString start = engineProgramText();
    if (single && start != m_engineCode) {
        m_engineCode = start;
        emit engineCodeChanged();
    }
    if (backToEditor) {
        // The program played from the editor becomes the level's solution; the level's
        // starting program goes back into the engine.
        deserialize(QVariant(kept));
        putProgram(m_engineCode);
    }
    if (engine->isAnyEmptyBlock())
        editor->setBasicCodeAtLevel(true);
    if (single && m_parts.host) {
        const QString key = u"savedCode"_s + QString::number(levelIndex);
        m_parts.host->getStateByParamKey(key);
        const QVariantMap saved = m_parts.host->saveCodesInArray() ? m_playerCodes.value(levelIndex).toMap()
                                                                   : QVariantMap();
        if (saved.contains(u"blocks"_s) && engine->deserialize(QVariant(saved)).isEmpty() && !m_playerCode) {
            m_playerCode = true;
            emit playerCodeChanged();
        }
    }
    if (restartLvl) {
        putProgram(kept);
        // The level file's variables came in again: the child's own additions stay.
        editor->setVariables(keptVariables);
    }
    loadSettings();
    if (m_parts.instructions && !single) {
        const bool coop = m_parts.settings.isCoop();
        const QString key = coop ? u"app.multiModeInstructionForCoopMode"_s
                                 : u"app.multiModeInstructionForCompetitionMode"_s;
        const QVariantList texts = m_parts.texts ? m_parts.texts->lookup(key).toList() : QVariantList();
        m_parts.instructions->fillMultiModeInstruction(m_parts.settings.getModeNumber() - 1, coop, texts);
    } else if (m_parts.instructions) {
        m_parts.instructions->updateInstruction();
        static const QRegularExpression number(u"basic-(\\d+)\\."_s);
        const QRegularExpressionMatch match = number.match(url);
        if (match.hasMatch())
            m_parts.instructions->fillFirstPageOfInstruction(match.captured(1).toInt());
    }
    readyLevel(restartLvl);
    if (!restartLvl)
        m_parts.modeBar.switchStateTo(u"STATE_EVENT"_s);
    emit levelLoaded(levelIndex, restartLvl);
    return true;
}

void Game::loadSettings()
{
    SettingsModel *settings = &m_parts.settings;
    const bool battery = settings->getSettings(u"battery"_s);
    const bool ghost = settings->getSettings(u"ghost"_s);
    if (battery != m_batteryMode) {
        m_batteryMode = battery;
        emit batteryModeChanged();
    }
    if (ghost != m_ghostMode) {
        m_ghostMode = ghost;
        emit ghostModeChanged();
    }
    const bool clock = settings->getSettings(u"clockMode"_s);
    m_parts.runner.setClockMode(clock);
    if (clock)
        m_parts.runner.setStepCounter(settings->getClockCount());
    m_parts.field.environment->setEndConditionMap(settings->getEndCondition());
    m_parts.field.environment->setModeNumber(settings->getModeNumber());
    m_parts.field.environment->setGhostMode(ghost);
}

void Game::readyLevel(bool restartLvl)
{
    for (const QString &id : kHeroIds)
        m_parts.engine.setGlobalVariable(u"hp_"_s + id, 20);
    QStringList usable, condition;
    for (const QVariant &entry : m_parts.board.usefulTools())
        usable << entry.toMap().value(u"item"_s).toString();
    for (const QVariant &entry : m_parts.board.conditionItems())
        condition << entry.toMap().value(u"item"_s).toString();
    m_parts.editor.setItems(usable, condition);
    m_parts.field.panel->refresh();
    const QStringList onBoard = m_parts.board.getCharacters();
    for (int i = 0; i < 3; ++i) {
        const bool present = onBoard.contains(kHeroIds.at(i));
        m_parts.navigation.setInventoryVisible(kHeroIds.at(i), present);
        if (EquipmentModel *carried = inventory(i)) {
            if (present)
                carried->init();
            else
                carried->clear();
        }
    }
    for (Hero *h : m_parts.field.panel->getRobots())
        h->setBatteryMode(m_batteryMode);
    // A host rebuilds only from the players' merged programs (or under the test switch).
    const bool testMode = m_parts.network && m_parts.network->property("testMode").toBool();
    if (testMode || (!restartLvl && !isServer()))
        initBlocks();
}

// ---------------------------------------------------------------------------------------------
// Run control

bool Game::isRunning() const { return m_parts.runner.running(); }

void Game::setRunning(bool on)
{
    m_parts.runner.setRunning(on);
}

void Game::setGameRunning(bool on)
{
    m_parts.blocks.setGameRunning(on);
}

bool Game::play()
{
    QueueEngine *engine = &m_parts.engine;
    if (m_parts.runner.running())
        return false;
    if (engine->isAnyEmptyBlock())
        return false;
    bool anyBlocks = false;
    for (const QVariant &entry : engine->serialize().value(u"eventsLoop"_s).toArray().toVariantList()) {
        for (const QVariant &main : entry.toMap().value(u"events"_s).toList())
            anyBlocks = anyBlocks || !engine->getBlockById(main.toInt()).toMap().value(u"queue"_s).toList().isEmpty();
    }
    if (!anyBlocks)
        return false;
    runClicked();
    return true;
}

void Game::runClicked()
{
    if (isServer())
        sendToClients(m_parts.network->getSwitchToGameplayScreenMessage());
    QList<int> strips;
    for (int row = 0; row < std::min(3, m_parts.editor.events()->count()); ++row)
        strips << row;
    m_parts.navigation.showEventStrips(strips);
    if (m_parts.code) {
        // The strips show the first three programs; no call is followed and no strip is handed on.
        m_parts.code->running().startRun();
        for (int row = 0; row < 3; ++row)
            m_parts.code->strips().setStrip(row, m_parts.editor.eventLists()->list(row));
    }
    run();
    if (m_ghostMode && !isClient()) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->initProperty(ghost->id());
    }
}

void Game::boardClicked()
{
    if (m_ghostMode && !isClient() && !m_parts.runner.running()) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->start(ghost->id());
    }
    startEventsOnBoardClick();
}

void Game::run()
{
    QueueEngine *engine = &m_parts.engine;
    m_parts.board.prepareRandomFields();
    QStringList events;
    for (const QString &id : kHeroIds)
        events << u"RUN_"_s + id;
    m_parts.runner.setEvents(events);
    engine->prepareEventLoops();
    for (const QString &type : events)
        engine->runEventType(type);
    m_lastOutcome.clear();
    m_runActive = true;
    ++m_runId;
    setRunning(true);
}

Promise Game::makeStep()
{
    BoardPanel *panel = m_parts.field.panel.get();
    panel->updateOpponents();
    Promise tick = m_parts.engine.runEventsLoops(m_parts.runner.events()).thenAsync([panel](const QVariant &) {
        return panel->updateFields();
    });
    // A step that never settles would leave the child before a frozen board: after a generous
    // bound the run ends with the wrong-code dialog.
    const quint64 run = m_runId;
    Scheduler *scheduler = &m_parts.scheduler;
    const auto watchdog = scheduler->after(kStepTimeoutMs, [this, tick, run] {
        if (tick.isPending() && run == m_runId && takeOutcome(u"wrong-code:STEP_TIMEOUT"_s))
            descriptedError(u"STEP_TIMEOUT"_s, u"main"_s);
    });
    return tick.finally([scheduler, watchdog] { scheduler->cancel(watchdog); });
}

void Game::stepFailed(const QVariant &reason)
{
    // A rejected tick without a reason is the program's end, already judged by its record.
    if (!reason.isValid() || reason.isNull())
        return;
    const QVariantMap record = reason.toMap();
    const QString type = record.isEmpty() ? reason.toString() : typeOf(record);
    if (takeOutcome(u"wrong-code:"_s + type))
        descriptedError(type, robotOf(record));
}

void Game::startEventType(const QString &type)
{
    m_parts.engine.runEventType(type);
    m_parts.engine.restartType(type);
    m_parts.runner.appendEvent(type);
}

void Game::sendMessageEvent(const QString &messageType, const QString &note)
{
    for (int i = 0; i < 3; ++i) {
        const QString type = u"MESSAGE_"_s + messageType + u"_"_s + kHeroIds.at(i);
        if (!m_parts.engine.hasEventType(type))
            continue;
        if (EquipmentModel *carried = inventory(i); carried && !note.isEmpty())
            carried->equipmentMiddleware({{u"type"_s, u"ITEM_TAKEN"_s}, {u"data"_s, note}});
        startEventType(type);
    }
}

void Game::startEventsOnBoardClick()
{
    for (const QString &id : kHeroIds) {
        const QString type = u"CLICK_"_s + id;
        if (m_parts.engine.hasEventType(type))
            startEventType(type);
    }
}

void Game::sendCollisionMessage(const QString &character, const QVariantMap &field)
{
    const QString type = u"COLLISION_"_s + field.value(u"item"_s).toString() + u"_"_s + character;
    if (m_parts.engine.hasEventType(type))
        startEventType(type);
}

// ---------------------------------------------------------------------------------------------
// Middleware chain and outcome rules

void Game::normalGameMiddleware(const QVariant &value)
{
    const QVariantMap record = value.toMap();
    communicatsMiddleware(record);
    normalGameComunicationsMiddleware(record);
    normalMovingMiddleware(record);
    if (m_parts.blocks.gameRunning() && m_parts.blockPath)
        m_parts.blockPath(record);
    inventoriesMiddleware(record);
}

bool Game::isServer() const { return m_parts.network && m_parts.network->isServer(); }
bool Game::isClient() const { return m_parts.network && m_parts.network->isClient(); }
bool Game::multiMode() const { return m_parts.network && m_parts.network->multiMode(); }

void Game::sendToClients(const QString &message)
{
    if (!isServer())
        return;
    m_parts.network->sendMessageToAllClients(message);
}

int Game::modeNumber() const { return m_parts.settings.getModeNumber(); }

bool Game::onFinish(const Hero *h) const
{
    return h && m_parts.field.panel->grid()->isEndFieldByIndex(h->currentPosition());
}

bool Game::takeOutcome(const QString &outcome)
{
    if (!m_runActive)
        return false;
    m_runActive = false;
    setRunning(false);
    m_lastOutcome = outcome;
    emit outcomeDecided(outcome);
    return true;
}

bool Game::isAnyChanceToFinishGame(const QString &robot, const QString &action)
{
    const QList<Hero *> heroes = m_parts.field.panel->getRobots();
    if (heroes.size() <= 1)
        return false;
    const QVariantMap end = m_parts.settings.getEndCondition();
    const QString state = end.value(u"state"_s).toString();
    const bool hero1 = end.value(u"hero1"_s).toBool();
    const bool hero2 = end.value(u"hero2"_s).toBool();
    const int mode = m_parts.settings.getModeNumber();
    const bool teamMode = mode == 3 || mode == 4 || mode == 6;
    const bool all = state == u"all"_s || state == u"all-same-time"_s;
    const bool specific = state == u"specific"_s;
    if ((all && !teamMode) || (specific && hero1 && robot == u"main"_s) || (specific && hero2 && robot == u"b1"_s))
        return false;
    const bool dies = state == u"any"_s || (state == u"all"_s && teamMode)
                      || (specific && ((robot == u"main"_s && hero2) || (robot == u"b1"_s && hero1)
                                       || (robot == u"b2"_s && (hero1 || hero2))));
    if (!dies)
        return true;
    if (action == u"collect"_s || action == u"use"_s || action == u"click"_s)
        return true;
    m_parts.field.panel->killRobot(robot, action);
    for (Hero *h : heroes) {
        if (!h->death())
            return true;
    }
    return false;
}

void Game::communicatsMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    const QVariantMap data = record.value(u"data"_s).toMap();
    if (type == u"IN_TRAP"_s) {
        const QString robot = robotOf(record);
        const QString cause = data.value(u"trap"_s).toString();
        accident(robot, cause, cause, cause == u"WATER"_s);
    } else if (type == u"EXPLOSION"_s || type == u"EXPLOSION_SELF"_s) {
        accident(robotOf(record), u"bomb"_s, type, false);
    } else if (type == u"NO_ENERGY"_s) {
        accident(robotOf(record), u"energy"_s, u"NO_ENERGY"_s, false);
    } else if (type == u"IN_DARKNESS"_s) {
        if (takeOutcome(u"unfinished:DARKENSS"_s))
            darkness();
    } else if (type == u"WIN"_s) {
        if (takeOutcome(u"win"_s))
            win(data.value(u"winner"_s).toString());
    } else if (type == u"FORCED_ERROR"_s) {
        const QString description = textOf(record.value(u"data"_s));
        if (takeOutcome(u"wrong-code:FORCED_ERROR"_s))
            descriptedError(description, u"main"_s);
    } else if (type == u"WIN_GHOST"_s) {
        if (takeOutcome(u"win-ghost"_s))
            winGhost(percentOf(record));
    } else if (type == u"DRAW"_s) {
        // Only while the run is on; a second draw finds the outcome taken.
        if (m_parts.runner.running() && takeOutcome(u"draw"_s))
            draw();
    } else if (type == u"LOSE_NO_SYNCHRO"_s || type == u"LOSE_COLLECT"_s) {
        if (takeOutcome(u"lose"_s))
            lose(m_parts.dialogs.showLose());
    } else if (type == u"LOSE_NO_MONEY"_s) {
        if (takeOutcome(u"lose-collect"_s))
            lose(m_parts.dialogs.showLoseCollectMode());
    } else if (type == u"LOSE_GHOST"_s) {
        const int percent = percentOf(record);
        if (takeOutcome(u"lose-ghost"_s))
            lose(m_parts.dialogs.showLoseGhost(percent));
    }
}

void Game::accident(const QString &robot, const QString &cause, const QString &description, bool water)
{
    if (!m_runActive)
        return;
    if (isAnyChanceToFinishGame(robot, cause)) {
        announceAccident(robot, cause, description, water);
        return;
    }
    if (!takeOutcome(u"wrong-code:"_s + description))
        return;
    Hero *h = hero(robot);
    if (water && h) {
        setGameRunning(true);
        const quint64 run = m_runId;
        m_parts.field.animations->waterFieldAnimation(h->currentPosition(), robot).then([this, run, description, robot](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            setGameRunning(false);
            descriptedError(description, robot);
            return QVariant();
        });
        return;
    }
    descriptedError(description, robot);
}

void Game::announceAccident(const QString &robot, const QString &cause, const QString &type, bool water)
{
    if (!isServer())
        return;
    WebSocketController *network = m_parts.network;
    if (cause == u"energy"_s) {
        if (modeNumber() == 3) {
            // Resources: the other hero standing on the finish wins when one runs dry.
            if (robot == u"b1"_s && onFinish(hero(u"main"_s))) {
                if (takeOutcome(u"win"_s))
                    win(u"main"_s);
                return;
            }
            if (robot == u"main"_s && onFinish(hero(u"b1"_s))) {
                if (takeOutcome(u"win"_s))
                    win(u"b1"_s);
                return;
            }
        }
        sendToClients(network->getNoEnergyMessage(robot));
    } else if (cause == u"bomb"_s) {
        sendToClients(network->getExplosionMessage(type, robot));
    } else {
        const QString message = network->getTrapMessage(robot);
        Hero *h = hero(robot);
        if (water && h) {
            const quint64 run = m_runId;
            m_parts.field.animations->waterFieldAnimation(h->currentPosition(), robot).then([this, run, message](const QVariant &) {
                if (run == m_runId)
                    sendToClients(message);
                return QVariant();
            });
            return;
        }
        sendToClients(message);
    }
}

void Game::failedHostAction(const QString &type, const QString &robot)
{
    WebSocketController *network = m_parts.network;
    const bool move = type == u"MOVE_ERROR"_s;
    const QString cause = type == u"WRONG_COLLECT"_s ? u"collect"_s
                          : type == u"WRONG_USE"_s   ? u"use"_s
                          : type == u"WRONG_CLICK"_s ? u"click"_s
                                                     : QString();
    sendToClients(move                     ? network->getMoveErrorMessage(robot)
                  : cause == u"collect"_s ? network->getCollectErrorMessage(robot)
                  : cause == u"use"_s     ? network->getUseErrorMessage(robot)
                                          : network->getClickErrorMessage(robot));
    if (!m_runActive || isAnyChanceToFinishGame(robot, cause))
        return;
    if (move)
        normalMovingMiddleware({{u"type"_s, u"UNVALID_MOVE"_s}, {u"robot"_s, robot}});
    else
        normalMovingMiddleware({{u"type"_s, u"CODE_ENDED"_s}});
}

void Game::normalGameComunicationsMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    if (type == u"WRONG_ACTION"_s) {
        if (takeOutcome(u"wrong-code:WRONG_ACTION"_s))
            descriptedError(u"WRONG_ACTION"_s, robotOf(record));
    } else if (type == u"TOO_LONG_CODE"_s) {
        if (takeOutcome(u"too-long-code"_s))
            tooLongCode();
    } else if (type == u"NO_HP"_s) {
        const QString description = textOf(record.value(u"data"_s));
        if (takeOutcome(u"wrong-code:NO_HP"_s))
            descriptedError(description.isEmpty() ? u"NO_HP"_s : description, robotOf(record));
    } else if (isServer() && (type == u"WRONG_COLLECT"_s || type == u"WRONG_USE"_s || type == u"WRONG_CLICK"_s
                              || type == u"MOVE_ERROR"_s)) {
        failedHostAction(type, robotOf(record));
    }
}

void Game::normalMovingMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    if (type == u"UNVALID_MOVE"_s) {
        if (!takeOutcome(u"wrong-code:UNVALID_MOVE"_s))
            return;
        resetInv();
        descriptedError(type, robotOf(record));
    } else if (type == u"CODE_ENDED"_s) {
        if (modeNumber() > 0 && checkResult())
            return;
        codeEnd();
    }
}

bool Game::checkResult()
{
    const int mode = modeNumber();
    if (mode != 3 && mode != 4 && mode != 6)
        return false;
    for (const QString &id : {u"main"_s, u"b1"_s}) {
        Hero *h = hero(id);
        if (h && !h->death() && onFinish(h)) {
            if (takeOutcome(u"win"_s))
                win(id);
            return true;
        }
    }
    return false;
}

void Game::inventoriesMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    const auto inventoryOf = [this](const QString &id) { return inventory(int(kHeroIds.indexOf(id))); };
    if (type == u"EQUIPMENT_UPDATED"_s || type == u"ITEM_TAKEN"_s) {
        if (EquipmentModel *inventory = inventoryOf(record.value(u"robot"_s).toString()))
            inventory->equipmentMiddleware(record);
    } else if (type == u"EQUIPMENT_TRANSFER"_s) {
        const QString item = record.value(u"item"_s).toString();
        if (EquipmentModel *from = inventoryOf(record.value(u"robotFrom"_s).toString()))
            from->equipmentMiddleware({{u"type"_s, u"EQUIPMENT_UPDATED"_s},
                                       {u"data"_s, QVariantList{QVariantMap{{u"item"_s, item}, {u"count"_s, 0}}}}});
        if (EquipmentModel *to = inventoryOf(record.value(u"robotTo"_s).toString()))
            to->equipmentMiddleware({{u"type"_s, u"EQUIPMENT_UPDATED"_s},
                                     {u"data"_s, QVariantList{QVariantMap{{u"item"_s, item},
                                                                          {u"count"_s, record.value(u"count"_s)}}}}});
    }
}

void Game::retry()
{
    m_parts.navigation.reloadLevel();
}

void Game::resetBoardAndRetry()
{
    // The heroes back on their start fields, then the level again with the program kept.
    m_parts.field.panel->refresh();
    m_parts.field.panel->reset();
    retry();
}

void Game::afterFailure(Promise dialog, bool afterFail, bool repairButton, std::function<void()> beforeRetry)
{
    const quint64 run = m_runId;
    const auto retryThisRun = [this, run, beforeRetry](const QVariant &) {
        if (run != m_runId)
            return QVariant();
        if (beforeRetry)
            beforeRetry();
        resetBoardAndRetry();
        return QVariant();
    };
    dialog.then([this, run, afterFail, repairButton, retryThisRun](const QVariant &answer) {
        if (run != m_runId)
            return QVariant();
        m_parts.navigation.switchGameplayState(0, afterFail);
        if (repairButton)
            m_parts.navigation.showRepairCodeButton().then(retryThisRun);
        else
            retryThisRun(answer);
        return QVariant();
    });
}

void Game::descriptedError(const QString &description, const QString &heroId)
{
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showError(description, heroId), true, true);
}

void Game::darkness()
{
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showGameOver(u"DARKENSS"_s), true, false);
}

void Game::tooLongCode()
{
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showErrorTooLongCode(), false, false);
}

QString Game::finishingHero() const
{
    // The end condition names the hero whose finish the program's end judges: b1 when only
    // the second hero must finish, else Plunio.
    const QVariantMap end = m_parts.settings.getEndCondition();
    const bool secondOnly = end.value(u"state"_s).toString() == u"specific"_s && !end.value(u"hero1"_s).toBool()
                            && end.value(u"hero2"_s).toBool();
    return secondOnly ? u"b1"_s : u"main"_s;
}

void Game::codeEnd()
{
    const QString finishing = finishingHero();
    Hero *finisher = hero(finishing);
    const bool onEnd = onFinish(finisher);
    if (onEnd && finisher->isAtEndField()) {
        if (!takeOutcome(u"win"_s))
            return;
        addCoins();
        resetInv();
        finisher->setIsAtEndField(false);
        if (!multiMode() && modeNumber() == 0) {
            setGameRunning(true);
            const quint64 run = m_runId;
            m_parts.field.animations->metaFieldAnimation(finisher->currentPosition()).then([this, run](const QVariant &) {
                if (run != m_runId)
                    return QVariant();
                setGameRunning(false);
                win(QString());
                return QVariant();
            });
        } else {
            win(QString());
        }
    } else if (onEnd && finisher->notCollectAll()) {
        if (takeOutcome(u"unfinished:NOT COLLECT COIN"_s))
            unfinished(u"NOT COLLECT COIN"_s, finishing);
    } else if (takeOutcome(u"unfinished:CODE END"_s)) {
        unfinished(u"CODE END"_s, QString());
    }
}

void Game::unfinished(const QString &reason, const QString &clearNotCollectAll)
{
    m_parts.field.panel->setDontRefresh(true);
    std::function<void()> clear;
    if (!clearNotCollectAll.isEmpty()) {
        clear = [this, clearNotCollectAll] {
            if (Hero *h = hero(clearNotCollectAll))
                h->setNotCollectAll(false);
            resetInv();
        };
    }
    afterFailure(m_parts.dialogs.showGameOver(reason), true, true, std::move(clear));
}

void Game::win(const QString &winner)
{
    m_parts.blocks.clearSelection();
    Navigation *nav = &m_parts.navigation;
    const quint64 run = m_runId;
    if (nav->runFromEditor()) {
        m_parts.dialogs.showWinOnlyReturn().then([this, nav, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            resetBoardAndRetry();
            nav->switchGameplayState(0, false);
            return QVariant();
        });
        return;
    }
    const QString program = engineProgramText();
    if (!multiMode())
        saveProgram(program);
    keepWinningProgram(program);
    openWinDialog(m_parts.dialogs.showWin(winner));
}

void Game::winGhost(int percent)
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(engineProgramText());
    openWinDialog(m_parts.dialogs.showWinGhost(percent));
}

void Game::draw()
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(engineProgramText());
    openWinDialog(m_parts.dialogs.showDraw());
}

void Game::keepWinningProgram(const QString &program)
{
    m_backupCode = program;
    emit backupCodeChanged();
    m_parts.engine.stop();
}

void Game::openWinDialog(Promise dialog)
{
    const quint64 run = m_runId;
    dialog.then(
        [this, run](const QVariant &next) {
            if (run == m_runId && next.toBool())
                nextLevel();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            m_parts.engine.stop();
            m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

void Game::nextLevel()
{
    Navigation *nav = &m_parts.navigation;
    markLevelFinished();
    m_backupCode.clear();
    emit backupCodeChanged();
    const int following = nav->levelIndex() + 1;
    nav->setLevelIndex(following);
    nav->showLoading(following, true);
    m_parts.field.panel->refresh();
    nav->switchGameplayState(0, false);
}

void Game::lose(Promise dialog)
{
    m_parts.blocks.clearSelection();
    m_parts.engine.stop();
    const quint64 run = m_runId;
    dialog.then(
        [this, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            resetBoardAndRetry();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run == m_runId)
                m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

void Game::saveProgram(const QString &program)
{
    if (!m_parts.host)
        return;
    const int level = levelIndex();
    m_parts.host->saveStateByParamKey(u"savedCode"_s + QString::number(level), program);
    if (!m_parts.host->saveCodesInArray() || level < 0)
        return;
    while (m_playerCodes.size() <= level)
        m_playerCodes.append(QVariant());
    m_playerCodes[level] = QJsonDocument::fromJson(program.toUtf8()).object().toVariantMap();
    emit playerCodesChanged();
}

void Game::addCoins()
{
    const int level = levelIndex();
    // A level's coins count once: not after it is finished, nor twice before.
    if (m_parts.navigation.levelDoneIndex().contains(level) || m_coinsCounted.contains(level))
        return;
    int coins = 0;
    for (int i = 0; i < 3; ++i) {
        if (const EquipmentModel *carried = inventory(i))
            coins += carried->coins();
    }
    if (coins <= 0)
        return;
    m_coinsCounted.insert(level);
    m_coinsEarned += coins;
    m_coinsEarnedAtPackage += coins;
    emit coinsEarnedChanged();
    emit coinsEarnedAtPackageChanged();
    if (m_parts.host) {
        m_parts.host->saveStateByParamKey(u"coinsEarned"_s, m_coinsEarned);
        m_parts.host->savePackageStateByParamKey(u"coinsEarned"_s, m_coinsEarnedAtPackage);
    }
}

void Game::resetInv()
{
    for (int i = 0; i < 3; ++i) {
        m_parts.navigation.setInventoryVisible(kHeroIds.at(i), false);
        if (EquipmentModel *carried = inventory(i))
            carried->clear();
    }
}

void Game::markLevelFinished()
{
    const int level = levelIndex();
    QVariantList done = m_parts.navigation.levelDoneIndex();
    if (done.contains(level))
        return;
    done.append(level);
    m_parts.navigation.setLevelDoneIndex(done);
    m_doneLevelsArray = done;
    emit doneLevelsArrayChanged();
}

} // namespace plunio
