#pragma once

#include "engine/promise.h"
#include "game/editorplay.h"
#include "game/gameparts.h"
#include "game/outcomerules.h"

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

class EditorController;
class EngineCodeOwner;
class EquipmentModel;
class Hero;
class Progress;
class StepRunner;

// The game controller (`game`): loads a level into every model, starts and stops a run of the
// child's program, drives it tick by tick through the step timer, dispatches every task to its
// hero, judges every result record and engine record (the outcome rules) and routes each
// outcome to its end-of-run dialog and the follow-up (repair button, retry, next level, menu).
// One run gets at most one outcome. It owns the level file's "validCode" key.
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
    static constexpr int kStepTimeoutMs = 30000;
    explicit Game(const GameParts &parts, QObject *parent = nullptr);
    ~Game() override;

    qreal scaleClient() const { return m_scaleClient; }
    void setScaleClient(qreal scale);
    Q_INVOKABLE void setWindowHeight(int height);

    QObject *view() const;
    QObject *gameController() const;
    bool playerCode() const { return m_playerCode; }
    QString validCode() const { return m_validCode; }
    QString engineCode() const { return m_engineCode; }
    QString codeFromServer() const { return m_codeFromServer; }
    int editedLevelIndex() const { return m_editedLevelIndex; }
    bool mobileVersion() const { return m_mobileVersion; }
    QObject *viewWelcomeObj() const { return m_viewWelcomeObj; }
    QObject *runner() const;
    int levelIndex() const;
    QString lastOutcome() const { return m_lastOutcome; }
    // Why the last level load failed ("" after a successful one).
    QString loadError() const { return m_loadError; }
    // The level file of the open level.
    QString levelUrl() const { return m_levelUrl; }

    // Level-file "validCode": the reference solution (a program document) kept as JSON text.
    Q_INVOKABLE QVariant serialize() const;
    Q_INVOKABLE void deserialize(const QVariant &validCode);
    // The owner objects of "validCode" and "engineCode" for the serializer's registry.
    class ValidCodeOwner;
    ValidCodeOwner *validCodeOwner() const { return m_validCodeOwner.get(); }
    EngineCodeOwner *engineCodeOwner() const { return m_engineCodeOwner.get(); }

    // Put the reference solution / the starting program into the engine and the mode bar on the
    // event view. Answer why the program was not loaded ("" when it was); the engine then keeps
    // what it held.
    bool batteryMode() const { return m_batteryMode; }
    void setBatteryMode(bool on);
    bool ghostMode() const { return m_ghostMode; }
    // Also the heroes' environment's, which decides whether a save keeps the ghost paths.
    void setGhostMode(bool on);

    Q_INVOKABLE QString codeLoad();
    Q_INVOKABLE QString codeUnload();
    Q_INVOKABLE void loadCodeFromDB(const QVariant &code);
    // Two-player client: the program the host kept for it, loaded at the next editor rebuild.
    void setCodeFromServer(const QString &program)
    {
        if (program == m_codeFromServer)
            return;
        m_codeFromServer = program;
        emit codeFromServerChanged();
    }
    // Rebuilds the editor's rows and block lists from the engine's program.
    Q_INVOKABLE void initBlocks(bool secondList = false);
    // Two-player host: merges the players' programs, loads the result into the engine and shows
    // it in both strips, a part per pass of the event loop so that the window draws between the
    // parts of a large program: `merge` makes the merged document when its turn comes, the
    // engine reads it, the editor's lists are filled a part at a time, then both strips show
    // them. `refused` hears why the merge or the engine refused it (the engine then keeps what it
    // held, the strips stay as they were). A later load or a level load drops one under way.
    void loadMergedProgram(std::function<QJsonObject(QString *why)> merge,
                           std::function<void(const QString &why)> refused);
    // Does at once what is left of a merged program's load (before a run starts).
    void settleMergedProgram();

    // --- level load and run control ---
    // Loads level row `levelIndex` (a retry keeps the program); false when it cannot be read.
    Q_INVOKABLE bool initLevelAndBoard(int levelIndex, bool restartLvl = false, bool backToEditor = false,
                                       bool levelHelp = false, bool loadScreen = true);
    // Loads a level file as row `levelIndex`.
    bool loadLevel(const QString &url, int levelIndex, bool restartLvl = false, bool levelHelp = false,
                   bool backToEditor = false);
    // Loads a level document (the level keys, each present) as row `levelIndex`, as a level file
    // would load (a retry keeps the program); false when it cannot be loaded (the models keep
    // the level they held).
    bool loadDocument(const QJsonObject &document, int levelIndex, bool restartLvl = false);
    // Level editor: a document of the designer's (a file opened, a new level) replaces the edited
    // level, on its row.
    bool openEditedDocument(const QJsonObject &document);
    Q_INVOKABLE void levelSelected(int levelIndex, bool restartLvl, bool levelHelp = false, bool loadScreen = true);
    // A lesson of the tutorial starts on the open level: the level as it opens (its own starting
    // program, no saved one, the palette on its moves), whatever an earlier lesson or the child
    // left, since the lesson's tips speak of that. The child's own program is set aside, not
    // saved over, until the lesson is over.
    void startLesson(int levelIndex);
    // The lesson is over: gone through, its program is now the child's; skipped, the program the
    // child had when it started comes back.
    void endLesson(bool skipped);
    // Play: refused (false) while the program holds an empty block or no event has blocks.
    Q_INVOKABLE bool play();
    // Play after the screen switcher's checks: clients told, strips filled, run started, ghosts
    // readied.
    Q_INVOKABLE void runClicked();
    // The board was clicked: ghosts start their paths (no run on), click events start.
    Q_INVOKABLE void boardClicked();
    // Level editor: play the document in the editor (saved or not), open a level for editing,
    // return to the editor (to the document that was played, when there is one).
    Q_INVOKABLE void runFromEditorClicked();
    Q_INVOKABLE void editLevel(int levelIndex, bool restartLvl = false);
    Q_INVOKABLE void editorClicked();
    // Starts the run (no checks).
    Q_INVOKABLE void run();
    // A run is on (ticking).
    bool isRunning() const;
    // Something the child has to answer lies over the level: the run takes no step and its
    // outcome's dialog waits until it is gone.
    void setLevelCovered(bool covered);
    // The child left the level: a run still going, or one whose outcome is still to be shown,
    // ends as Stop ends it, without a dialog.
    void levelLeft();
    // Steps every running event loop once, then the moving things of the board.
    Promise makeStep();
    // The engine's only middleware: outcome rules, code end, running-block display, inventories.
    void normalGameMiddleware(const QVariant &record);
    // Events started during a run.
    void sendMessageEvent(const QString &messageType, const QString &note = QString());
    Q_INVOKABLE void startEventsOnBoardClick();
    void sendCollisionMessage(const QString &character, const QVariantMap &field);

    // --- editing ---
    // A block descriptor from the palette or a popup: the engine blocks are made and put next
    // to the selection (a move onto the same move raises its count instead); answers the new
    // outermost engine id, or -1 when the addition is dropped.
    Q_INVOKABLE int blockAdded(const QVariantMap &descriptor);
    // An event popup's answer {name, envelope, item, hero}: a new event / row `index` changed.
    Q_INVOKABLE void eventAdded(const QVariantMap &action);
    Q_INVOKABLE void eventEdited(const QVariantMap &action, int index);
    // A new function (parameters: records {name}); answers its name.
    Q_INVOKABLE QString functionAdded(const QVariantList &parameters, bool switchState = false);
    // Function row `index` gets a new parameter list (records {name}); false when refused.
    Q_INVOKABLE bool functionEdited(int index, const QVariantList &parameters);
    // The engine side of a block's removal; an empty placeholder keeps its place when asked.
    Q_INVOKABLE void removeBlock(const QString &blockId, bool replaceWithEmpty);
    // The progress reset: the finished levels forgotten, the package's coins lowered by those
    // earned here, which start again from 0 (every level's coins can be earned again); the
    // host keeps the package's count.
    Q_INVOKABLE void resetProgress();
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
    int coinsEarned() const;
    int coinsEarnedAtPackage() const;
    QVariantList doneLevelsArray() const;
    QVariantList playerCodes() const;
    QString backupCode() const { return m_backupCode; }
    // Keeps the program the child sees in the level as the child's program of that level (the
    // host's "savedCode" + level index), unless it is none the engine would read; the callers
    // decide when a level's program is the child's.
    void saveLevelProgram();
    // The hosting player's state functions (none in this edition).
    void setHost(HostServices *host) { m_parts.host = host; }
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
    QString loadProgramText(const QString &text);
    // Rebuilds the editor from the lists the engine read last (`secondList`: a host's two strips).
    void rebuildFromLoaded(bool secondList);
    // The same in parts: the rows begun (answers whether the host's program was read in place
    // of the engine's), their blocks made `blocks` more at a time (true once all are), the end.
    bool beginLoadedRows();
    bool moreLoadedRows(int blocks);
    void endLoadedRows(bool secondList, bool received);
    // The next part of a merged program's load, or all that is left; the next part asked for
    // a later pass of the event loop.
    void continueMergedLoad(bool all);
    void askNextMergedPart();
    void wire();
    void loadSettings();
    void readyLevel(bool restartLvl);
    // The step timer ticks: a run is going on. The timer's flag is the one place that says so.
    void setTicking(bool on);
    // An outcome's water or finish animation plays after its run; a level load ends it.
    void setEndAnimationPlaying(bool on);
    // The editor's lock (every block widget off, the stop picture on Play), derived: a run is
    // going on or its end animation plays.
    void updateEditorLock();
    // Starts the event loops of `type` during a run; they join it from the next tick.
    void startEventType(const QString &type);
    Hero *hero(const QString &id) const;
    // The inventory of hero 0..2 (main, b1, b2), or null.
    EquipmentModel *inventory(int heroIndex) const;
    QString engineProgramText() const;
    // The level load itself, from the row's file or, when `document` is given, from that
    // document (the row's file then only names the level).
    bool loadInto(const QString &url, const QJsonObject *document, int levelIndex, bool restartLvl,
                  bool levelHelp, bool backToEditor);
    void putProgram(const QString &text);

    // Network role.
    bool isServer() const;
    bool isClient() const;
    bool multiMode() const;
    void sendToClients(const QString &message);

    // Outcome rules and their follow-ups: the rules judge, `follow` opens the dialogs.
    // One outcome per run: false (and nothing is shown) when the run already has one.
    bool takeOutcome(const Outcome &outcome);
    void follow(const Verdict &verdict);
    void announce(const Verdict &verdict);
    void inventoriesMiddleware(const QVariantMap &record);
    void descriptedError(const QString &description, const QString &hero = QStringLiteral("main"));
    void darkness();
    void tooLongCode();
    void codeEndWin(const Verdict &verdict);
    // The unfinished dialog; once the level is retried, the heroes named in clearNotCollectAll
    // forget what they left behind and the inventories are cleared.
    void unfinished(const QString &reason, const QStringList &clearNotCollectAll);
    // The follow-up of a failed run's dialog: the gameplay screen back, the repair button when
    // asked for, then `beforeRetry` and the level again with the program kept.
    void afterFailure(Promise dialog, bool afterFail, bool repairButton, std::function<void()> beforeRetry = {});
    // The program of a win is restored when its dialog closes; the engine stops.
    void keepWinningProgram(const QString &program);
    // After the win dialog's close or level list: its program back in the engine, the level
    // started again with it.
    void backToTheWonLevel();
    // backupCode: the program of a win while its dialog is open, else empty.
    void setBackupCode(const QString &program);
    void win(const QString &winner);
    void winGhost(int percent);
    void draw();
    void openWinDialog(Promise dialog);
    void nextLevel();
    void lose(Promise dialog);
    void saveProgram(const QString &program);
    void addCoins();
    void resetInv();
    void markLevelFinished();
    void retry();
    void resetBoardAndRetry();
    void stepFailed(const QVariant &reason);

    GameParts m_parts;
    EditorPlay m_editorPlay;
    std::unique_ptr<ValidCodeOwner> m_validCodeOwner;
    std::unique_ptr<EngineCodeOwner> m_engineCodeOwner;
    OutcomeRules m_rules;
    // A host's merged program on its way in (null when none is); dropping one waits for the
    // part of it that runs on another thread.
    struct MergedLoad;
    std::shared_ptr<MergedLoad> m_mergedLoad;
    quint64 m_mergedLoads = 0;

    bool m_playerCode = false;
    // A level is being loaded for the level editor (to edit it, play it there or go back to it).
    bool m_loadingForEditor = false;
    // The level is loaded for a lesson: from its own starting program, not a saved one.
    bool m_loadingLesson = false;
    // A lesson's program is on the screen; the child's program of that level when it started
    // (empty when it was the level's starting program).
    bool m_lessonOnScreen = false;
    QString m_lessonSetAside;
    QString m_codeFromServer;
    int m_editedLevelIndex = 0;
    QString m_validCode;
    QString m_engineCode;
    QString m_backupCode;
    int m_levelIndex = -1;
    QString m_levelUrl;
    QString m_loadError;
    bool m_batteryMode = false;
    bool m_ghostMode = false;
    bool m_mobileVersion = false;
    bool m_showFirstStep = true;
    bool m_showAppDownload = true;
    bool m_floorVersion = false;
    qreal m_scaleClient = 1.0;
    bool m_scaleFollowsWindow = true;
    QObject *m_viewWelcomeObj = nullptr;

    // The run: on from run() until its outcome or the next load; outcomes of other runs and
    // second outcomes of one run are ignored.
    bool m_runActive = false;
    bool m_endAnimationPlaying = false;
    quint64 m_runId = 0;
    QString m_lastOutcome;
};

} // namespace plunio
