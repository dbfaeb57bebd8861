// Level session: loading a level into every model, and the developer loads of its programs.
#include "game/levelsession.h"

#include "board/instructionmodel.h"
#include "board/serializator.h"
#include "board/settingskeys.h"
#include "board/settingsmodel.h"
#include "board/boardmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/palette.h"
#include "editor/twoplayerlink.h"
#include "engine/queueengine.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/networkrole.h"
#include "game/playfield.h"
#include "game/programediting.h"
#include "game/runstate.h"
#include "game/steprunner.h"
#include "game/validcodeowner.h"
#include "screens/navigation.h"
#include "screens/progress.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QtDebug>

#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

LevelSession::LevelSession(const GameParts &parts, ProgramEditing &editing, RunState &run, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_editing(editing)
    , m_run(run)
    , m_validCodeOwner(std::make_unique<ValidCodeOwner>(*this))
    , m_engineCodeOwner(std::make_unique<EngineCodeOwner>(parts.engine))
{
    m_parts.serializator.registerOwner(u"engineCode"_s, m_engineCodeOwner.get());
    m_parts.serializator.registerOwner(u"validCode"_s, m_validCodeOwner.get());
    m_parts.serializator.registerOwner(u"variables"_s, &m_parts.editor);
}

LevelSession::~LevelSession() = default;

QVariant LevelSession::serialize() const
{
    if (m_validCode.isEmpty())
        return QVariantMap();
    return QJsonDocument::fromJson(m_validCode.toUtf8()).toVariant();
}

void LevelSession::deserialize(const QVariant &validCode)
{
    const QString text = textOf(validCode);
    if (text == m_validCode)
        return;
    m_validCode = text;
    emit validCodeChanged();
}

void LevelSession::setBackupCode(const QString &program)
{
    if (program == m_backupCode)
        return;
    m_backupCode = program;
    emit backupCodeChanged();
}

QString LevelSession::loadProgramText(const QString &text)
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
    m_editing.initBlocks();
    return {};
}

QString LevelSession::codeLoad()
{
    const QString error = loadProgramText(m_validCode);
    m_parts.modeBar.switchTo(ModeBarView::Event);
    return error;
}

QString LevelSession::codeUnload()
{
    const QString error = loadProgramText(m_engineCode);
    m_parts.modeBar.switchTo(ModeBarView::Event);
    return error;
}

void LevelSession::loadCodeFromDB(const QVariant &code)
{
    m_editing.setPlayerCode(true);
    m_parts.engine.deserialize(code);
}

QString LevelSession::engineProgramText() const
{
    return compact(m_parts.engine.serialize());
}

void LevelSession::putProgram(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString error = m_parts.engine.deserialize(QVariant(text));
    if (!error.isEmpty())
        qWarning().noquote() << u"Program not restored:"_s << error;
}

bool LevelSession::initLevelAndBoard(int levelIndex, bool restartLvl, bool backToEditor, bool levelHelp, bool loadScreen)
{
    Q_UNUSED(loadScreen);
    const QString url = m_parts.levelUrl ? m_parts.levelUrl(levelIndex) : QString();
    // While the editor's document is played, every load of its row (a retry, Stop) reads it.
    const QJsonObject *document = m_editorPlay.documentFor(levelIndex);
    if (url.isEmpty() && !document) {
        m_loadError = u"No level at row "_s + QString::number(levelIndex);
        return false;
    }
    return loadInto(url, document, levelIndex, restartLvl, levelHelp, backToEditor);
}

void LevelSession::levelSelected(int levelIndex, bool restartLvl, bool levelHelp, bool loadScreen)
{
    // A retry of the editor's document is still a play from the editor: its win offers only
    // the way back, and the level-list row it was opened from is never marked finished.
    if (!restartLvl)
        m_editorPlay.leave();
    if (!m_editorPlay.documentFor(levelIndex))
        m_parts.navigation.setRunFromEditor(false);
    if (networkrole::isServer(m_parts.network) && !restartLvl)
        m_parts.navigation.cleanCodesFromClients();
    initLevelAndBoard(levelIndex, restartLvl, false, levelHelp, loadScreen);
}

void LevelSession::startLesson(int levelIndex)
{
    if (levelIndex != m_levelIndex || m_run.isRunning())
        return;
    // A lesson started again over one cut off keeps what was set aside before it.
    const bool again = m_lessonOnScreen;
    const QString before = engineProgramText();
    {
        const QScopedValueRollback<bool> lesson(m_loadingLesson, true);
        if (m_parts.code)
            m_parts.code->palette().clear(QString());
        initLevelAndBoard(levelIndex);
    }
    m_parts.navigation.switchGameplayState(0, false);
    if (!again)
        m_lessonSetAside = before != engineProgramText() ? before : QString();
    m_lessonOnScreen = true;
}

void LevelSession::endLesson(bool skipped)
{
    if (!std::exchange(m_lessonOnScreen, false))
        return;
    const QString aside = std::exchange(m_lessonSetAside, QString());
    if (!skipped || aside.isEmpty() || m_run.isRunning())
        return;
    // The child's own program, editable as when it was loaded, on its level's first program.
    m_editing.setPlayerCode(true);
    if (loadProgramText(aside).isEmpty())
        m_parts.modeBar.newLevel();
}

void LevelSession::runFromEditorClicked()
{
    Navigation *nav = &m_parts.navigation;
    if (!nav->isEditMode())
        return;
    // The document as the editor holds it, saved or not: its board, settings, toolbox, help
    // pages, ghosts, starting program (the program in the engine) and reference solution.
    const QJsonObject document = m_parts.serializator.serializeLevel();
    const int row = m_parts.navigation.levelIndex();
    m_editorPlay.start(document, row);
    nav->setRunFromEditor(true);
    nav->showLevelGameplay();
    const QScopedValueRollback<bool> forEditor(m_loadingForEditor, true);
    initLevelAndBoard(row);
}

void LevelSession::editLevel(int levelIndex, bool restartLvl)
{
    Q_UNUSED(restartLvl);
    if (levelIndex != m_editedLevelIndex)
        m_parts.navigation.clearEditorGrid();
    if (levelIndex != m_editedLevelIndex) {
        m_editedLevelIndex = levelIndex;
        emit editedLevelIndexChanged();
    }
    m_editorPlay.forget();
    const QScopedValueRollback<bool> forEditor(m_loadingForEditor, true);
    initLevelAndBoard(levelIndex, false, false, false, false);
    emit editingLevelListFile();
    m_parts.navigation.showLevelEditor();
}

void LevelSession::editorClicked()
{
    Navigation *nav = &m_parts.navigation;
    const QScopedValueRollback<bool> forEditor(m_loadingForEditor, true);
    if (m_editorPlay.hasDocument()) {
        // Back to the document that was played, as it was, with the program written while
        // playing as its reference solution.
        const QJsonObject played = m_parts.engine.serialize();
        const QJsonObject starting = QJsonDocument::fromJson(m_engineCode.toUtf8()).object();
        const QJsonObject document = m_editorPlay.documentOnReturn(played, starting);
        const int row = m_editorPlay.levelIndex();
        m_editorPlay.forget();
        const QString url = m_parts.levelUrl ? m_parts.levelUrl(row) : QString();
        loadInto(url, &document, row, false, false, false);
    } else {
        initLevelAndBoard(m_editedLevelIndex, false, nav->runFromEditor());
        emit editingLevelListFile();
    }
    nav->showLevelEditor();
    nav->setRunFromEditor(false);
}

bool LevelSession::loadLevel(const QString &url, int levelIndex, bool restartLvl, bool levelHelp, bool backToEditor)
{
    return loadInto(url, nullptr, levelIndex, restartLvl, levelHelp, backToEditor);
}

bool LevelSession::loadDocument(const QJsonObject &document, int levelIndex, bool restartLvl)
{
    return loadInto(QString(), &document, levelIndex, restartLvl, false, false);
}

bool LevelSession::openEditedDocument(const QJsonObject &document)
{
    // The document played from the editor before is not the one edited now.
    m_editorPlay.forget();
    const QScopedValueRollback<bool> forEditor(m_loadingForEditor, true);
    return loadInto(QString(), &document, m_parts.navigation.levelIndex(), false, false, false);
}

bool LevelSession::loadInto(const QString &url, const QJsonObject *document, int levelIndex, bool restartLvl, bool levelHelp,
                    bool backToEditor)
{
    QueueEngine *engine = &m_parts.engine;
    EditorController *editor = &m_parts.editor;
    // A merged program still on its way in belongs to the level left.
    m_editing.dropMergedProgram();

    // What a failed read puts back.
    const QString current = engineProgramText();
    const QStringList keptVariables = editor->availableVariables();
    // What a retry or a return to the editor keeps: in two-player mode the program only while
    // the host edits it or holds both players' programs.
    QString kept = current;
    if ((restartLvl || backToEditor) && networkrole::multiMode(m_parts.network)) {
        const bool serverEdit = editor->isServerEditMode();
        const bool bothHeld = m_parts.network && m_parts.network->codes().size() == 2;
        if (!serverEdit && !bothHeld)
            kept = compact(engine->getEmptyCode());
    }

    m_parts.settings.reset();
    engine->stop();
    if (!restartLvl && !backToEditor)
        editor->clearProgram();
    // Another level, or this one opened anew: no lesson's program is on the screen any more.
    if (!restartLvl && !m_loadingLesson) {
        m_lessonOnScreen = false;
        m_lessonSetAside.clear();
    }
    m_parts.blocks.clearSelection();
    // The last run ends; an end animation of it is cut off: its continuation ends nothing any more.
    m_run.end();
    if (!restartLvl)
        deserialize(QVariant());

    const bool read = document ? m_parts.serializator.deserialize(QJsonValue(*document))
                               : m_parts.serializator.loadBoard(url);
    if (!read) {
        m_loadError = m_parts.serializator.errorString();
        putProgram(current);
        if (restartLvl)
            editor->setVariables(keptVariables);
        qWarning().noquote() << u"Level not loaded:"_s << (document ? u"the edited document"_s : url) << m_loadError;
        return false;
    }
    m_loadError.clear();
    m_levelUrl = url;
    m_run.clearOutcome();
    // The repair button of a failed run belongs to its level: left shown, it would keep Play of
    // the next level refused. A retry keeps it until it is pressed.
    if (!restartLvl) {
        m_parts.navigation.dropRepairCodeButton();
        // A win's program belongs to the level it was won in.
        setBackupCode({});
    }
    m_parts.navigation.setLevelIndex(levelIndex);
    if (m_levelIndex != levelIndex) {
        m_levelIndex = levelIndex;
        emit levelIndexChanged();
    }

    if (levelHelp)
        m_parts.navigation.prepareImage();
    const bool single = !networkrole::multiMode(m_parts.network);
    const QString start = engineProgramText();
    if (single && start != m_engineCode) {
        m_engineCode = start;
        emit engineCodeChanged();
    }
    if (backToEditor) {
        // The program played from the editor becomes the level's solution, unless it is empty
        // and the level has one; the level's starting program goes back into the engine.
        const auto program = [](const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); };
        if (EditorPlay::holdsBlocks(program(kept)) || !EditorPlay::holdsBlocks(program(m_validCode)))
            deserialize(QVariant(kept));
        putProgram(m_engineCode);
    }
    // The flag belongs to the level loaded now, whichever road led here: a level whose starting
    // program has blocks to complete keeps no program of the child's, any other level does.
    editor->setBasicCodeAtLevel(engine->isAnyEmptyBlock());
    // What the child played before is asked for, but not on a retry, which keeps the program on
    // the screen (a later answer would replace it), nor for the level editor, whose levels are
    // never the child's.
    if (single && m_parts.host && !restartLvl && !m_loadingForEditor && !m_loadingLesson && !document) {
        const QString key = u"savedCode"_s + QString::number(levelIndex);
        m_parts.host->getStateByParamKey(key);
        const QVariantMap saved = m_parts.host->saveCodesInArray() ? m_parts.progress.playerCodes().value(levelIndex).toMap()
                                                                   : QVariantMap();
        if (saved.contains(u"blocks"_s) && engine->deserialize(QVariant(saved)).isEmpty())
            m_editing.setPlayerCode(true);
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
    // A new level opens its first program, its title without the last level's number.
    if (!restartLvl)
        m_parts.modeBar.newLevel();
    emit levelLoaded(levelIndex, restartLvl);
    return true;
}

void LevelSession::setBatteryMode(bool on)
{
    if (on == m_batteryMode)
        return;
    m_batteryMode = on;
    emit batteryModeChanged();
}

void LevelSession::setGhostMode(bool on)
{
    m_parts.field.environment->setGhostMode(on);
    if (on == m_ghostMode)
        return;
    m_ghostMode = on;
    emit ghostModeChanged();
}

void LevelSession::loadSettings()
{
    SettingsModel *settings = &m_parts.settings;
    const bool battery = settings->getSettings(SettingsKeys::battery);
    const bool ghost = settings->getSettings(SettingsKeys::ghost);
    setBatteryMode(battery);
    setGhostMode(ghost);
    const bool clock = settings->getSettings(SettingsKeys::clockMode);
    m_parts.runner.setClockMode(clock);
    if (clock)
        m_parts.runner.setStepCounter(settings->getClockCount());
    m_parts.field.environment->setEndConditionMap(settings->getEndCondition());
    m_parts.field.environment->setModeNumber(settings->getModeNumber());
    m_parts.field.environment->setCoop(settings->isCoop());
}

void LevelSession::readyLevel(bool restartLvl)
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
        if (EquipmentModel *carried = m_parts.field.inventory(i)) {
            if (present)
                carried->init();
            else
                carried->clear();
        }
    }
    for (Hero *h : m_parts.field.panel->getRobots())
        h->setBatteryMode(m_batteryMode);
    // A host rebuilds only from the players' merged programs (or under the test switch).
    const bool testMode = m_parts.network && m_parts.network->testMode();
    if (testMode || (!restartLvl && !networkrole::isServer(m_parts.network)))
        m_editing.initBlocks();
}

} // namespace plunio
