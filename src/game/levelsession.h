#pragma once

#include "game/editorplay.h"
#include "game/gameparts.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

namespace plunio {

class EngineCodeOwner;
class ProgramEditing;
class RunState;
class ValidCodeOwner;

// The level that is loaded: its load into every model (from a level-list row, a level file or
// a document of the level editor's), a retry that keeps the program, the lessons of the
// tutorial on it, the roads between playing and editing it, and what the loaded level holds:
// its reference solution and starting program, its battery and ghost settings, the program of
// a win while its dialog is open. It owns the level file's "validCode" key.
class LevelSession : public QObject
{
    Q_OBJECT
public:
    LevelSession(const GameParts &parts, ProgramEditing &editing, RunState &run, QObject *parent = nullptr);
    ~LevelSession() override;

    // The hosting player's state functions (none in this edition).
    void setHost(HostServices *host) { m_parts.host = host; }

    // The level's reference solution / starting program as program-document JSON text ("" until
    // a level is loaded).
    QString validCode() const { return m_validCode; }
    QString engineCode() const { return m_engineCode; }
    // Level-file "validCode": the reference solution (a program document) kept as JSON text.
    QVariant serialize() const;
    void deserialize(const QVariant &validCode);
    // The program of a win (JSON text) while its dialog is open, else empty.
    QString backupCode() const { return m_backupCode; }
    void setBackupCode(const QString &program);
    // The level last opened in the level editor.
    int editedLevelIndex() const { return m_editedLevelIndex; }
    // Why the last level load failed ("" after a successful one).
    QString loadError() const { return m_loadError; }
    // The level file of the open level.
    QString levelUrl() const { return m_levelUrl; }
    // A lesson's program is on the screen.
    bool lessonOnScreen() const { return m_lessonOnScreen; }

    bool batteryMode() const { return m_batteryMode; }
    void setBatteryMode(bool on);
    bool ghostMode() const { return m_ghostMode; }
    // Also the heroes' environment's, which decides whether a save keeps the ghost paths.
    void setGhostMode(bool on);

    // Put the reference solution / the starting program into the engine and the mode bar on the
    // event view. Answer why the program was not loaded ("" when it was); the engine then keeps
    // what it held.
    QString codeLoad();
    QString codeUnload();
    void loadCodeFromDB(const QVariant &code);
    // The engine's program as compact JSON text.
    QString engineProgramText() const;
    // A program text back into the engine (nothing for an empty one).
    void putProgram(const QString &text);

    // Loads level row `levelIndex` (a retry keeps the program); false when it cannot be read.
    bool initLevelAndBoard(int levelIndex, bool restartLvl = false, bool backToEditor = false,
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
    void levelSelected(int levelIndex, bool restartLvl, bool levelHelp = false, bool loadScreen = true);
    // A lesson of the tutorial starts on the open level: the level as it opens (its own starting
    // program, no saved one, the palette on its moves), whatever an earlier lesson or the child
    // left, since the lesson's tips speak of that. The child's own program is set aside, not
    // saved over, until the lesson is over.
    void startLesson(int levelIndex);
    // The lesson is over: gone through, its program is now the child's; skipped, the program the
    // child had when it started comes back.
    void endLesson(bool skipped);
    // Level editor: play the document in the editor (saved or not), open a level for editing,
    // return to the editor (to the document that was played, when there is one).
    void runFromEditorClicked();
    void editLevel(int levelIndex, bool restartLvl = false);
    void editorClicked();

signals:
    void validCodeChanged();
    void engineCodeChanged();
    void backupCodeChanged();
    void levelIndexChanged();
    void batteryModeChanged();
    void ghostModeChanged();
    void editedLevelIndexChanged();
    // A level was loaded (retry or not).
    void levelLoaded(int levelIndex, bool restartLvl);
    // The level editor holds a level read afresh from its level-list file, which has no file
    // of the designer's to be saved into.
    void editingLevelListFile();

private:
    QString loadProgramText(const QString &text);
    void loadSettings();
    void readyLevel(bool restartLvl);
    // The level load itself, from the row's file or, when `document` is given, from that
    // document (the row's file then only names the level).
    bool loadInto(const QString &url, const QJsonObject *document, int levelIndex, bool restartLvl,
                  bool levelHelp, bool backToEditor);

    GameParts m_parts;
    ProgramEditing &m_editing;
    RunState &m_run;
    EditorPlay m_editorPlay;
    std::unique_ptr<ValidCodeOwner> m_validCodeOwner;
    std::unique_ptr<EngineCodeOwner> m_engineCodeOwner;

    // A level is being loaded for the level editor (to edit it, play it there or go back to it).
    bool m_loadingForEditor = false;
    // The level is loaded for a lesson: from its own starting program, not a saved one.
    bool m_loadingLesson = false;
    // A lesson's program is on the screen; the child's program of that level when it started
    // (empty when it was the level's starting program).
    bool m_lessonOnScreen = false;
    QString m_lessonSetAside;
    int m_editedLevelIndex = 0;
    QString m_validCode;
    QString m_engineCode;
    QString m_backupCode;
    int m_levelIndex = -1;
    QString m_levelUrl;
    QString m_loadError;
    bool m_batteryMode = false;
    bool m_ghostMode = false;
};

} // namespace plunio
