#pragma once

#include "engine/promise.h"
#include "game/gameparts.h"
#include "game/levelsession.h"
#include "game/outcomefollowups.h"
#include "game/programediting.h"
#include "game/progresskeeper.h"
#include "game/runcontrol.h"
#include "game/runstate.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace plunio {

class Progress;

// The game controller (`game`), as QML, the tutorial and a hosting root see it: its properties,
// invokables and signals, each handed to the part whose job it is. The level session loads a
// level into every model; run control starts and stops a run of the child's program and drives
// it tick by tick; the outcome follow-ups judge every record of a run (the outcome rules) and
// route each outcome to its end-of-run dialog and what follows it (one outcome per run); the
// program editing rebuilds the editor from the engine and makes the edits in it; the progress
// keeper keeps the child's programs, coins and finished levels. What is the game's own are the
// flags a hosting root sets and the scale of a two-player client's frame.
class Game : public QObject
{
    Q_OBJECT
    // The program in the engine is the child's own (saved or host code), not the level's.
    Q_PROPERTY(bool playerCode READ playerCode NOTIFY playerCodeChanged)
    // The level's reference solution as program-document JSON text ("" until a level is loaded).
    Q_PROPERTY(QString validCode READ validCode NOTIFY validCodeChanged)
    // The level's starting program as program-document JSON text ("" until a level is loaded).
    Q_PROPERTY(QString engineCode READ engineCode NOTIFY engineCodeChanged)
    // The program of a win (JSON text) while its dialog is open: the engine is stopped then, and
    // the dialog's close or level list puts it back. Empty otherwise.
    Q_PROPERTY(QString backupCode READ backupCode NOTIFY backupCodeChanged)
    // The program a two-player client received from the host (JSON text), read at the next
    // rebuild of the editor.
    Q_PROPERTY(QString codeFromServer READ codeFromServer NOTIFY codeFromServerChanged)
    // The level last opened in the level editor.
    Q_PROPERTY(int editedLevelIndex READ editedLevelIndex NOTIFY editedLevelIndexChanged)
    // Row of the open level (-1: none).
    Q_PROPERTY(int levelIndex READ levelIndex NOTIFY levelIndexChanged)
    // The progress's coins earned in this application and in the whole package, its finished
    // level positions and its per-level programs, for a hosting root.
    Q_PROPERTY(int coinsEarned READ coinsEarned NOTIFY coinsEarnedChanged)
    Q_PROPERTY(int coinsEarnedAtPackage READ coinsEarnedAtPackage NOTIFY coinsEarnedAtPackageChanged)
    Q_PROPERTY(QVariantList doneLevelsArray READ doneLevelsArray NOTIFY doneLevelsArrayChanged)
    Q_PROPERTY(QVariantList playerCodes READ playerCodes NOTIFY playerCodesChanged)
    // The level's battery and ghost settings.
    Q_PROPERTY(bool batteryMode READ batteryMode WRITE setBatteryMode NOTIFY batteryModeChanged)
    Q_PROPERTY(bool ghostMode READ ghostMode WRITE setGhostMode NOTIFY ghostModeChanged)
    // Flags a hosting root may set; all off here except the two first-visit offers. The two
    // editions' flags are written as well as read, as the layers below follow them.
    Q_PROPERTY(bool mobileVersion READ mobileVersion WRITE setMobileVersion NOTIFY mobileVersionChanged)
    Q_PROPERTY(bool showFirstStep READ showFirstStep NOTIFY showFirstStepChanged)
    Q_PROPERTY(bool showAppDownload READ showAppDownload NOTIFY showAppDownloadChanged)
    Q_PROPERTY(bool floorVersion READ floorVersion WRITE setFloorVersion NOTIFY floorVersionChanged)
    // Scale of a two-player client's frame: follows ceil(100 * window height / 768) / 100 until
    // it is set (init sets 1), then stays.
    Q_PROPERTY(qreal scaleClient READ scaleClient WRITE setScaleClient NOTIFY scaleClientChanged)
    // The screen switcher, the editor controller and the step timer.
    Q_PROPERTY(QObject *view READ view CONSTANT)
    Q_PROPERTY(QObject *gameController READ gameController CONSTANT)
    Q_PROPERTY(QObject *runner READ runner CONSTANT)
    // The welcome screen once it exists (null at start).
    Q_PROPERTY(QObject *viewWelcomeObj READ viewWelcomeObj NOTIFY viewWelcomeObjChanged)
    // The outcome of the last run in short ("win", "wrong-code:WATER", "unfinished:CODE END",
    // "too-long-code", ...); empty while none has been decided since the last load.
    Q_PROPERTY(QString lastOutcome READ lastOutcome NOTIFY outcomeDecided)
public:
    // Longest a tick may take to settle before the run is stopped as interrupted (ms).
    static constexpr int kStepTimeoutMs = RunControl::kStepTimeoutMs;
    explicit Game(const GameParts &parts, QObject *parent = nullptr);
    ~Game() override;

    qreal scaleClient() const { return m_scaleClient; }
    void setScaleClient(qreal scale);
    Q_INVOKABLE void setWindowHeight(int height);

    QObject *view() const;
    QObject *gameController() const;
    QObject *runner() const;
    QObject *viewWelcomeObj() const { return m_viewWelcomeObj; }
    int levelIndex() const;
    bool playerCode() const { return m_editing.playerCode(); }
    QString validCode() const { return m_session.validCode(); }
    QString engineCode() const { return m_session.engineCode(); }
    QString backupCode() const { return m_session.backupCode(); }
    QString codeFromServer() const { return m_editing.codeFromServer(); }
    int editedLevelIndex() const { return m_session.editedLevelIndex(); }
    QString lastOutcome() const { return m_run.lastOutcome(); }
    // Why the last level load failed ("" after a successful one).
    QString loadError() const { return m_session.loadError(); }
    // The level file of the open level.
    QString levelUrl() const { return m_session.levelUrl(); }

    // Level-file "validCode": the reference solution (a program document) kept as JSON text.
    Q_INVOKABLE QVariant serialize() const { return m_session.serialize(); }
    Q_INVOKABLE void deserialize(const QVariant &validCode) { m_session.deserialize(validCode); }

    bool batteryMode() const { return m_session.batteryMode(); }
    void setBatteryMode(bool on) { m_session.setBatteryMode(on); }
    bool ghostMode() const { return m_session.ghostMode(); }
    // Also the heroes' environment's, which decides whether a save keeps the ghost paths.
    void setGhostMode(bool on) { m_session.setGhostMode(on); }

    // Put the reference solution / the starting program into the engine and the mode bar on the
    // event view. Answer why the program was not loaded ("" when it was); the engine then keeps
    // what it held.
    Q_INVOKABLE QString codeLoad() { return m_session.codeLoad(); }
    Q_INVOKABLE QString codeUnload() { return m_session.codeUnload(); }
    Q_INVOKABLE void loadCodeFromDB(const QVariant &code) { m_session.loadCodeFromDB(code); }
    // Two-player client: the program the host kept for it, loaded at the next editor rebuild.
    void setCodeFromServer(const QString &program) { m_editing.setCodeFromServer(program); }
    // Rebuilds the editor's rows and block lists from the engine's program.
    Q_INVOKABLE void initBlocks(bool secondList = false) { m_editing.initBlocks(secondList); }
    // Two-player host: the players' programs merged and loaded a part at a time (ProgramEditing).
    void loadMergedProgram(std::function<QJsonObject(QString *why)> merge,
                           std::function<void(const QString &why)> refused)
    {
        m_editing.loadMergedProgram(std::move(merge), std::move(refused));
    }
    // Does at once what is left of a merged program's load (before a run starts).
    void settleMergedProgram() { m_editing.settleMergedProgram(); }

    // --- level load (LevelSession) ---
    Q_INVOKABLE bool initLevelAndBoard(int levelIndex, bool restartLvl = false, bool backToEditor = false,
                                       bool levelHelp = false, bool loadScreen = true)
    {
        return m_session.initLevelAndBoard(levelIndex, restartLvl, backToEditor, levelHelp, loadScreen);
    }
    bool loadLevel(const QString &url, int levelIndex, bool restartLvl = false, bool levelHelp = false,
                   bool backToEditor = false)
    {
        return m_session.loadLevel(url, levelIndex, restartLvl, levelHelp, backToEditor);
    }
    bool loadDocument(const QJsonObject &document, int levelIndex, bool restartLvl = false)
    {
        return m_session.loadDocument(document, levelIndex, restartLvl);
    }
    bool openEditedDocument(const QJsonObject &document) { return m_session.openEditedDocument(document); }
    Q_INVOKABLE void levelSelected(int levelIndex, bool restartLvl, bool levelHelp = false, bool loadScreen = true)
    {
        m_session.levelSelected(levelIndex, restartLvl, levelHelp, loadScreen);
    }
    void startLesson(int levelIndex) { m_session.startLesson(levelIndex); }
    void endLesson(bool skipped) { m_session.endLesson(skipped); }
    Q_INVOKABLE void runFromEditorClicked() { m_session.runFromEditorClicked(); }
    Q_INVOKABLE void editLevel(int levelIndex, bool restartLvl = false) { m_session.editLevel(levelIndex, restartLvl); }
    Q_INVOKABLE void editorClicked() { m_session.editorClicked(); }

    // --- run control (RunControl) ---
    Q_INVOKABLE bool play() { return m_runControl.play(); }
    Q_INVOKABLE void runClicked() { m_runControl.runClicked(); }
    Q_INVOKABLE void boardClicked() { m_runControl.boardClicked(); }
    Q_INVOKABLE void run() { m_runControl.run(); }
    bool isRunning() const { return m_run.isRunning(); }
    void setLevelCovered(bool covered) { m_runControl.setLevelCovered(covered); }
    void levelLeft() { m_runControl.levelLeft(); }
    Promise makeStep() { return m_runControl.makeStep(); }
    void sendMessageEvent(const QString &messageType, const QString &note = QString())
    {
        m_runControl.sendMessageEvent(messageType, note);
    }
    Q_INVOKABLE void startEventsOnBoardClick() { m_runControl.startEventsOnBoardClick(); }
    void sendCollisionMessage(const QString &character, const QVariantMap &field)
    {
        m_runControl.sendCollisionMessage(character, field);
    }
    // The engine's only middleware: outcome rules, code end, running-block display, inventories.
    void normalGameMiddleware(const QVariant &record) { m_followUps.normalGameMiddleware(record); }

    // --- editing (ProgramEditing) ---
    Q_INVOKABLE int blockAdded(const QVariantMap &descriptor) { return m_editing.blockAdded(descriptor); }
    Q_INVOKABLE void eventAdded(const QVariantMap &action) { m_editing.eventAdded(action); }
    Q_INVOKABLE void eventEdited(const QVariantMap &action, int index) { m_editing.eventEdited(action, index); }
    Q_INVOKABLE QString functionAdded(const QVariantList &parameters, bool switchState = false)
    {
        return m_editing.functionAdded(parameters, switchState);
    }
    Q_INVOKABLE bool functionEdited(int index, const QVariantList &parameters)
    {
        return m_editing.functionEdited(index, parameters);
    }
    Q_INVOKABLE void removeBlock(const QString &blockId, bool replaceWithEmpty)
    {
        m_editing.removeBlock(blockId, replaceWithEmpty);
    }

    // --- progress (Progress, ProgressKeeper) ---
    Q_INVOKABLE void resetProgress() { m_keeper.resetProgress(); }
    // The child's progress, which the level list reads too.
    Progress &progress() const { return m_parts.progress; }
    // A hosting root restores the stored progress and flags; each write that changes a value
    // announces it.
    void setDoneLevelsArray(const QVariantList &levels);
    void setPlayerCodes(const QVariantList &codes);
    void setShowFirstStep(bool on);
    void setShowAppDownload(bool on);
    void setFloorVersion(bool on);
    void setMobileVersion(bool on);
    void setCoinsEarned(int coins);
    void setCoinsEarnedAtPackage(int coins);
    bool showFirstStep() const { return m_showFirstStep; }
    bool showAppDownload() const { return m_showAppDownload; }
    bool floorVersion() const { return m_floorVersion; }
    bool mobileVersion() const { return m_mobileVersion; }
    int coinsEarned() const;
    int coinsEarnedAtPackage() const;
    QVariantList doneLevelsArray() const;
    QVariantList playerCodes() const;
    // Keeps the program the child sees in the level as the child's program of that level.
    void saveLevelProgram() { m_keeper.saveLevelProgram(); }
    // The hosting player's state functions (none in this edition).
    void setHost(HostServices *host);
    // Merges program documents (JSON texts, two or more) into one document; an empty record,
    // with the reason in *error when given, for texts that cannot be merged.
    static QVariantMap mergeCodes(const QStringList &texts, QString *error = nullptr);

signals:
    void playerCodeChanged();
    void validCodeChanged();
    void engineCodeChanged();
    void backupCodeChanged();
    void levelIndexChanged();
    void coinsEarnedChanged();
    void coinsEarnedAtPackageChanged();
    void doneLevelsArrayChanged();
    void playerCodesChanged();
    void batteryModeChanged();
    void ghostModeChanged();
    void mobileVersionChanged();
    void showFirstStepChanged();
    void showAppDownloadChanged();
    void floorVersionChanged();
    void scaleClientChanged();
    void viewWelcomeObjChanged();
    // The editor is to be rebuilt from the engine's program.
    void blocksRebuildRequested(bool secondList);
    // A level was loaded (retry or not).
    void levelLoaded(int levelIndex, bool restartLvl);
    // The run's outcome was decided (before its dialog opens).
    void outcomeDecided(const QString &outcome);
    void codeFromServerChanged();
    void editedLevelIndexChanged();
    // The level editor holds a level read afresh from its level-list file, which has no file
    // of the designer's to be saved into.
    void editingLevelListFile();

private:
    // Forwards every signal of the parts that the game announces under its own name.
    void forwardSignals();

    GameParts m_parts;
    // The parts, each given the ones it works with (made in this order).
    RunState m_run;
    ProgramEditing m_editing;
    LevelSession m_session;
    ProgressKeeper m_keeper;
    OutcomeFollowUps m_followUps;
    RunControl m_runControl;

    bool m_mobileVersion = false;
    bool m_showFirstStep = true;
    bool m_showAppDownload = true;
    bool m_floorVersion = false;
    qreal m_scaleClient = 1.0;
    bool m_scaleFollowsWindow = true;
    QObject *m_viewWelcomeObj = nullptr;
};

} // namespace plunio
