#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

class QObject;

namespace plunio {

class BlocksController;
class BoardModel;
class CodeEditor;
class EditorController;
class HostServices;
class InstructionModel;
class ModeBar;
class Navigation;
class Progress;
class QueueEngine;
class RunDialogs;
class Scheduler;
class Serializator;
class SettingsModel;
class StepRunner;
class TextLookup;
class ToolsModel;
class TwoPlayerLink;
struct PlayField;

// The collaborators of the game controller; none is owned. The required ones are references,
// so a game without one of them does not compile; the optional ones may stay null.
struct GameParts
{
    Scheduler &scheduler;
    QueueEngine &engine;
    Serializator &serializator;
    BoardModel &board;
    SettingsModel &settings;
    // The board panel with the heroes, the inventories, the cell animations and the heroes'
    // environment.
    PlayField &field;
    EditorController &editor;
    BlocksController &blocks;
    ModeBar &modeBar;
    StepRunner &runner;
    RunDialogs &dialogs;
    Navigation &navigation;
    // The child's progress (finished levels, coins, kept programs).
    Progress &progress;

    // Optional.
    ToolsModel *tools = nullptr;
    InstructionModel *instructions = nullptr;
    // The two-player network controller; without it (or without a role) the game is single-player.
    TwoPlayerLink *network = nullptr;
    // The hosting player's state functions; without them nothing is saved or asked for.
    HostServices *host = nullptr;
    // The loaded translation table (the two-player help texts).
    const TextLookup *texts = nullptr;
    // The screen switcher, published as the game's `view`.
    QObject *view = nullptr;
    // The level file of a level-list row ("" when there is none).
    std::function<QString(int levelIndex)> levelUrl;
    // The code editor's program model, strips and running-block display; without it the
    // editor's rows are rebuilt but no block can be added.
    CodeEditor *code = nullptr;
    // The running-block display, fed while a run is on.
    std::function<void(const QVariantMap &record)> blockPath;
};

} // namespace plunio
