#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace plunio {

class BlocksController;
class BoardModel;
class BoardPanel;
class EditorController;
class FunctionsModel;
class Game;
class GameDialogs;
struct GameDialogsParts;
struct GameParts;
class HeadlessNavigation;
class ModeBar;
struct PlayField;
class CodeEditor;
class ProgramsModel;
class Progress;
class QueueEngine;
class Scheduler;
class Serializator;
class SettingsModel;
class StepRunner;
class ToolsModel;

// The game's core without any screen: every model a level loads into, the heroes, the engine,
// the game controller with its step timer and the dialog set, on one scheduler. The level
// checker, the level editor's proof and the tests play levels with it; levels are loaded by
// file or as a document.
class GameWorld : public QObject
{
    Q_OBJECT
public:
    // What a hosting root adds to the game controller's collaborators (network, host functions,
    // texts, ...) before the controller is made; what it hands over must outlive the world.
    using ExtraParts = std::function<void(GameParts &parts)>;

    explicit GameWorld(Scheduler &scheduler, const ExtraParts &extraParts = {}, QObject *parent = nullptr);
    // The same with what the dialog set reaches (a two-player host's network controller, ...).
    GameWorld(Scheduler &scheduler, const GameDialogsParts &dialogParts, const ExtraParts &extraParts,
              QObject *parent = nullptr);
    ~GameWorld() override;

    // Loads a level file as row `levelIndex`; false (with loadError) when it cannot be read.
    bool loadLevel(const QString &url, int levelIndex = 0, bool retry = false);
    // Loads a level document (every level key present) as row 0; a retry loads it again.
    bool loadDocument(const QJsonObject &document);
    QString loadError() const;

    Scheduler &scheduler;
    std::unique_ptr<QueueEngine> engine;
    std::unique_ptr<ToolsModel> tools;
    std::unique_ptr<BoardModel> board;
    std::unique_ptr<SettingsModel> settings;
    std::unique_ptr<ProgramsModel> programs;
    std::unique_ptr<FunctionsModel> functions;
    std::unique_ptr<Serializator> serializator;
    // The board rules, heroes and inventories; panel is its board panel.
    std::unique_ptr<PlayField> field;
    BoardPanel *panel = nullptr;
    std::unique_ptr<EditorController> editor;
    std::unique_ptr<BlocksController> blocks;
    std::unique_ptr<ModeBar> modeBar;
    std::unique_ptr<CodeEditor> code;
    std::unique_ptr<StepRunner> runner;
    std::unique_ptr<GameDialogs> dialogs;
    std::unique_ptr<HeadlessNavigation> navigation;
    std::unique_ptr<Progress> progress;
    std::unique_ptr<Game> game;

private:
    QString m_url;
    QJsonObject m_document;
};

} // namespace plunio
