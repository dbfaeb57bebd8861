#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "screens/viewroot.h"

#include <memory>

class QQmlContext;
class QQmlEngine;

namespace plunio {

class AudioActionSounds;
class BoardModel;
class BoardScene;
struct GameplayAssembly;
class CharactersModel;
class ViewRootNavigation;
struct PlayField;
class FunctionsModel;
class GameAudioPlayer;
class GlobalLevelList;
class InstructionModel;
struct LevelModels;
class LayoutSystem;
class ProgramsModel;
class QueueEngine;
class Serializator;
class SettingsModel;
class SoundOutputFactory;
class Style;
class TextLookup;
class ToolsModel;

class AppState;
class AppsModel;
class BlocksController;
class CodeEditor;
class EditorController;
class Game;
class GameDialogs;
class HiddenKeySequence;
class RootStart;
class ModeBar;
class PlayerController;
class PopupModels;
class Scheduler;
class StepRunner;
class Translations;
class ViewRoot;
class WebCharactersModel;
class WebSocketController;

// Creates every shared object of the game once, wires collaborators through constructors and
// hands each to QML under its fixed id. Lives as long as the QML engine it serves; it owns the
// objects it creates.
class CompositionRoot : public QObject
{
    Q_OBJECT
public:
    // scheduler drives all game logic (real timers in the game, a manual clock in tests).
    // sounds makes the sound player's outputs; null means Qt Multimedia players.
    CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, SoundOutputFactory *sounds = nullptr,
                    QObject *parent = nullptr);
    // The same objects without a QML engine (logic tests); publish() hands them out later.
    explicit CompositionRoot(Scheduler &scheduler, SoundOutputFactory *sounds = nullptr, QObject *parent = nullptr);
    ~CompositionRoot() override;

    // Sets every shared object as a context property of context under its id.
    void publish(QQmlContext &context) const;

    Scheduler &scheduler() const { return m_scheduler; }
    // The shared object with that id, or null.
    QObject *object(const QString &id) const;
    // Every id, in creation order.
    QStringList ids() const;

    Translations &translations() const { return *m_translations; }
    AppsModel &appsModel() const { return *m_appsModel; }
    AppState &appState() const { return *m_appState; }
    HiddenKeySequence &keySequence() const { return *m_keySequence; }
    RootStart &rootStart() const { return *m_rootStart; }
    Game &game() const { return *m_game; }
    ViewRoot &viewRoot() const { return *m_viewRoot; }
    ViewRootNavigation &navigation() const { return *m_navigation; }
    GameDialogs &gameDialogs() const { return *m_gameDialogs; }
    EditorController &editorController() const { return *m_editorController; }
    CodeEditor &codeEditor() const { return *m_codeEditor; }
    ModeBar &modeBar() const { return *m_modeBar; }
    WebSocketController &webSocketController() const { return *m_webSocketController; }
    WebCharactersModel &webCharactersModel() const { return *m_webCharactersModel; }
    // The board's rule book and the heroes on it.
    PlayField &playField() const { return *m_playField; }

private:
    void add(const QString &id, QObject *object);

    QString stylePicture(const QString &dottedName) const;
    // What the screen switcher reaches of the other objects.
    ViewRootParts screenParts();

    Scheduler &m_scheduler;
    std::unique_ptr<TextLookup> m_textLookup;
    std::unique_ptr<AudioActionSounds> m_actionSounds;
    std::unique_ptr<LevelModels> m_levelModels;
    std::unique_ptr<PlayField> m_playField;
    std::unique_ptr<CodeEditor> m_codeEditor;
    std::unique_ptr<GameplayAssembly> m_gameplay;
    BoardScene *m_boardScene = nullptr;
    ViewRootNavigation *m_navigation = nullptr;
    QList<QPair<QString, QObject *>> m_objects;

    // Application shell state behind the root window.
    Translations *m_translations = nullptr;
    AppsModel *m_appsModel = nullptr;
    AppState *m_appState = nullptr;
    HiddenKeySequence *m_keySequence = nullptr;
    RootStart *m_rootStart = nullptr;

    // Shared objects by id.
    ProgramsModel *m_programsModel = nullptr;
    FunctionsModel *m_functionsModel = nullptr;
    ToolsModel *m_toolsModel = nullptr;
    SettingsModel *m_settingsModel = nullptr;
    InstructionModel *m_instructionModel = nullptr;
    BoardModel *m_boardModel = nullptr;
    BoardModel *m_templateBoardModel = nullptr;
    CharactersModel *m_charactersModel = nullptr;
    GlobalLevelList *m_globalLevelList = nullptr;
    LayoutSystem *m_layoutSystem = nullptr;
    Style *m_style = nullptr;
    GameAudioPlayer *m_audioPlayer = nullptr;
    QueueEngine *m_queueEngine = nullptr;
    Serializator *m_serializator = nullptr;
    WebSocketController *m_webSocketController = nullptr;
    WebCharactersModel *m_webCharactersModel = nullptr;
    GameDialogs *m_gameDialogs = nullptr;
    ViewRoot *m_viewRoot = nullptr;
    EditorController *m_editorController = nullptr;
    BlocksController *m_blocksController = nullptr;
    ModeBar *m_modeBar = nullptr;
    PlayerController *m_playerMain = nullptr;
    PlayerController *m_playerB1 = nullptr;
    PlayerController *m_playerB2 = nullptr;
    StepRunner *m_runner = nullptr;
    Game *m_game = nullptr;
    PopupModels *m_popupModels = nullptr;
};

} // namespace plunio
