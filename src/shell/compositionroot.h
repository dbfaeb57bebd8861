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

class AppState;
class AppsModel;
class AudioActionSounds;
class BlocksController;
class BoardScene;
class CharactersModel;
class CodeEditor;
struct ConfiguratorAssembly;
struct LevelSettingsAssembly;
struct DialogsAssembly;
class EditorController;
class Game;
class GameEnd;
class GameAudioPlayer;
class GameDialogs;
struct GameplayAssembly;
class HiddenKeySequence;
class HostServices;
class LayoutSystem;
struct LevelModels;
class ModeBar;
struct NetworkAssembly;
struct PlayField;
class PopupModels;
class Progress;
class QueueEngine;
class RootStart;
class Scheduler;
struct ScreensAssembly;
class SoundOutputFactory;
class StepRunner;
class Style;
class TextLookup;
class TwoPlayerScreens;
struct TwoPlayerAssembly;
class Translations;
class ViewRoot;
class ViewRootNavigation;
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
    // sounds makes the sound player's outputs; null means Qt Multimedia sound effects.
    // cacheFolder takes the files the game writes for itself (the level help's board picture);
    // empty means the user's cache folder.
    CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, SoundOutputFactory *sounds = nullptr,
                    QObject *parent = nullptr, const QString &cacheFolder = {});
    // The same objects without a QML engine (logic tests); publish() hands them out later.
    explicit CompositionRoot(Scheduler &scheduler, SoundOutputFactory *sounds = nullptr, QObject *parent = nullptr,
                             const QString &cacheFolder = {});
    ~CompositionRoot() override;

    // Sets every shared object as a context property of context under its id.
    void publish(QQmlContext &context) const;

    // The host that keeps the child's progress (the standalone game's state file, a hosting
    // player): the game and the screen switcher hand it programs, coins and the reset. Null, as
    // at start, keeps nothing. Not owned; it must outlive the game or be unset first.
    void setHost(HostServices *host);
    HostServices *host() const { return m_host; }

    Scheduler &scheduler() const { return m_scheduler; }
    // The shared object with that id, or null.
    QObject *object(const QString &id) const;
    // Every id, in creation order.
    QStringList ids() const;

    Translations &translations() const { return *m_translations; }
    AppsModel &appsModel() const { return *m_appsModel; }
    AppState &appState() const { return *m_appState; }
    Progress &progress() const { return *m_progress; }
    HiddenKeySequence &keySequence() const { return *m_keySequence; }
    RootStart &rootStart() const { return *m_rootStart; }
    // The end of the game, which keeps the level's program and the progress once.
    GameEnd &gameEnd() const { return *m_gameEnd; }
    Game &game() const { return *m_game; }
    ViewRoot &viewRoot() const;
    ViewRootNavigation &navigation() const;
    GameDialogs &gameDialogs() const;
    EditorController &editorController() const { return *m_editorController; }
    CodeEditor &codeEditor() const { return *m_codeEditor; }
    ModeBar &modeBar() const { return *m_modeBar; }
    WebSocketController &webSocketController() const;
    // The two-player screens (lobby, manual connection, hero choice, connection info).
    TwoPlayerScreens &twoPlayerScreens() const;
    WebCharactersModel &webCharactersModel() const;
    // The two-player objects: a hosting program gives the controller its HostLink, the screens
    // their calls (setScreenCalls).
    NetworkAssembly &network() const;
    // The board's rule book and the heroes on it.
    PlayField &playField() const { return *m_playField; }

private:
    void add(const QString &id, QObject *object);
    // A dotted path into the style's picture tables, e.g. "instructions.board_temp_image".
    QString stylePicture(const QString &dottedName) const;

    Scheduler &m_scheduler;
    QList<QPair<QString, QObject *>> m_objects;
    HostServices *m_host = nullptr;

    // Application shell state behind the root window.
    Translations *m_translations = nullptr;
    AppsModel *m_appsModel = nullptr;
    AppState *m_appState = nullptr;
    Progress *m_progress = nullptr;
    HiddenKeySequence *m_keySequence = nullptr;
    RootStart *m_rootStart = nullptr;
    GameEnd *m_gameEnd = nullptr;

    std::unique_ptr<TextLookup> m_textLookup;
    QueueEngine *m_queueEngine = nullptr;
    LayoutSystem *m_layoutSystem = nullptr;
    Style *m_style = nullptr;
    CharactersModel *m_charactersModel = nullptr;
    GameAudioPlayer *m_audioPlayer = nullptr;
    std::unique_ptr<AudioActionSounds> m_actionSounds;
    // The subsystems' objects, each made and wired by its own assembly.
    std::unique_ptr<LevelModels> m_levelModels;
    std::unique_ptr<NetworkAssembly> m_network;
    std::unique_ptr<DialogsAssembly> m_dialogs;
    std::unique_ptr<PlayField> m_playField;
    BoardScene *m_boardScene = nullptr;
    BlocksController *m_blocksController = nullptr;
    ModeBar *m_modeBar = nullptr;
    EditorController *m_editorController = nullptr;
    std::unique_ptr<ScreensAssembly> m_screens;
    std::unique_ptr<TwoPlayerAssembly> m_twoPlayer;
    std::unique_ptr<CodeEditor> m_codeEditor;
    PopupModels *m_popupModels = nullptr;
    StepRunner *m_runner = nullptr;
    Game *m_game = nullptr;
    std::unique_ptr<GameplayAssembly> m_gameplay;
    std::unique_ptr<ConfiguratorAssembly> m_configurator;
    std::unique_ptr<LevelSettingsAssembly> m_levelSettings;
};

} // namespace plunio
