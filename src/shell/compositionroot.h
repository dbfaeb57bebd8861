#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QQmlContext;
class QQmlEngine;

namespace plunio {

class AppState;
class AppsModel;
class BlocksController;
class EditorController;
class Game;
class GameDialogs;
class HiddenKeySequence;
class PlayerController;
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
    CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, QObject *parent = nullptr);
    // The same objects without a QML engine (logic tests); publish() hands them out later.
    explicit CompositionRoot(Scheduler &scheduler, QObject *parent = nullptr);
    ~CompositionRoot() override;

    // Sets every shared object as a context property of context under its id.
    void publish(QQmlContext &context) const;

    Scheduler &scheduler() const { return m_scheduler; }
    // The shared object with that id, or null.
    QObject *object(const QString &id) const;
    // Every id, in creation order.
    QStringList ids() const;
    // The level-file owners {name, serializator} in the order a level file's keys are handed over.
    QVariantList serializables() const;

    Translations &translations() const { return *m_translations; }
    AppsModel &appsModel() const { return *m_appsModel; }
    AppState &appState() const { return *m_appState; }
    HiddenKeySequence &keySequence() const { return *m_keySequence; }
    Game &game() const { return *m_game; }
    ViewRoot &viewRoot() const { return *m_viewRoot; }
    GameDialogs &gameDialogs() const { return *m_gameDialogs; }
    EditorController &editorController() const { return *m_editorController; }
    WebSocketController &webSocketController() const { return *m_webSocketController; }
    WebCharactersModel &webCharactersModel() const { return *m_webCharactersModel; }

private:
    void add(const QString &id, QObject *object);

    Scheduler &m_scheduler;
    QList<QPair<QString, QObject *>> m_objects;

    // Application shell state behind the root window.
    Translations *m_translations = nullptr;
    AppsModel *m_appsModel = nullptr;
    AppState *m_appState = nullptr;
    HiddenKeySequence *m_keySequence = nullptr;

    // Shared objects by id.
    QObject *m_programsModel = nullptr;
    QObject *m_functionsModel = nullptr;
    QObject *m_toolsModel = nullptr;
    QObject *m_settingsModel = nullptr;
    QObject *m_instructionModel = nullptr;
    QObject *m_boardModel = nullptr;
    QObject *m_templateBoardModel = nullptr;
    QObject *m_charactersModel = nullptr;
    QObject *m_globalLevelList = nullptr;
    QObject *m_layoutSystem = nullptr;
    QObject *m_style = nullptr;
    QObject *m_audioPlayer = nullptr;
    QObject *m_queueEngine = nullptr;
    QObject *m_serializator = nullptr;
    WebSocketController *m_webSocketController = nullptr;
    WebCharactersModel *m_webCharactersModel = nullptr;
    GameDialogs *m_gameDialogs = nullptr;
    ViewRoot *m_viewRoot = nullptr;
    EditorController *m_editorController = nullptr;
    BlocksController *m_blocksController = nullptr;
    PlayerController *m_playerMain = nullptr;
    PlayerController *m_playerB1 = nullptr;
    PlayerController *m_playerB2 = nullptr;
    StepRunner *m_runner = nullptr;
    Game *m_game = nullptr;
};

} // namespace plunio
