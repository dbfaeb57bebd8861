#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace plunio {

class BlocksController;
class BoardModel;
class BoardPanel;
class CellAnimations;
class CodeEditor;
class EditorController;
class GameDialogs;
class HeroEnvironment;
class HostServices;
class InstructionModel;
class Navigation;
class PlayerController;
class QueueEngine;
class Scheduler;
class Serializator;
class SettingsModel;
class StepRunner;
class TextLookup;
class ToolsModel;
class WebSocketController;

// The collaborators of the game controller; none is owned. Optional ones may be null.
struct GameParts
{
    Scheduler *scheduler = nullptr;
    QueueEngine *engine = nullptr;
    Serializator *serializator = nullptr;
    BoardModel *board = nullptr;
    SettingsModel *settings = nullptr;
    BoardPanel *panel = nullptr;
    EditorController *editor = nullptr;
    BlocksController *blocks = nullptr;
    StepRunner *runner = nullptr;
    GameDialogs *dialogs = nullptr;
    Navigation *navigation = nullptr;
    // The heroes' inventories main, b1, b2.
    PlayerController *players[3] = {nullptr, nullptr, nullptr};
    // Optional.
    ToolsModel *tools = nullptr;
    InstructionModel *instructions = nullptr;
    CellAnimations *animations = nullptr;
    HeroEnvironment *environment = nullptr;
    // The two-player network controller; without it (or without a role) the game is single-player.
    WebSocketController *network = nullptr;
    // The hosting player's state functions; without them nothing is saved or asked for.
    HostServices *host = nullptr;
    // The loaded translation table (the two-player help texts).
    const TextLookup *texts = nullptr;
    // The level file of a level-list row ("" when there is none).
    std::function<QString(int levelIndex)> levelUrl;
    // The code editor's program model, strips and running-block display; without it the
    // editor's rows are rebuilt but no block can be added.
    CodeEditor *code = nullptr;
    // The running-block display, fed while a run is on.
    std::function<void(const QVariantMap &record)> blockPath;
};

} // namespace plunio
