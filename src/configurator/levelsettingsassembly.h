#pragma once

#include "configurator/levelsettingspanel.h"

#include <functional>
#include <memory>

class QObject;

namespace plunio {

class BoardModel;
class BoardPanel;
class GhostRecorder;
class HelpPagesEditor;
class InstructionModel;
class LevelEditor;
class Scheduler;
class SettingsModel;
class ToolsModel;

// What the level editor edits besides the board: the settings panel with the step-limit setter
// (`levelSettingsPanel`), the ghost-path recording (`ghostRecorder`) and the help-page editor
// (`helpPagesEditor`).
struct LevelSettingsAssembly
{
    struct Sources
    {
        SettingsModel &settings;
        ToolsModel &tools;
        InstructionModel &instructions;
        BoardModel &board;
        BoardPanel &ghosts;
        LevelEditor &editor;
        Scheduler &scheduler;
        LevelSettingsPanel::Modes modes;
    };

    // None of the sources is owned.
    explicit LevelSettingsAssembly(Sources sources);
    ~LevelSettingsAssembly();

    void publish(const std::function<void(const QString &, QObject *)> &publisher) const;

    std::unique_ptr<LevelSettingsPanel> panel;
    std::unique_ptr<GhostRecorder> ghosts;
    std::unique_ptr<HelpPagesEditor> helpPages;
};

} // namespace plunio
