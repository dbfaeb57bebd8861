#pragma once

#include "network/clientgame.h"
#include "network/hostgame.h"

#include <functional>

namespace plunio {

class EditorController;
class Game;
class GameDialogs;
class GlobalLevelList;
class ModeBar;
struct NetworkAssembly;
class PopupStack;
class ProgramStrips;
class QueueEngine;
class StepRunner;
class ViewRoot;

// What the two-player handlers act on in the game: the game controller with its engine and
// step timer, the dialog set, the screen switcher, the mode bar, the program strips, the
// level list, the editor's program lists and the code editor's popup stack.
struct NetworkTargets {
    Game &game;
    QueueEngine &engine;
    StepRunner &runner;
    GameDialogs &dialogs;
    ViewRoot &view;
    ModeBar &modeBar;
    ProgramStrips &strips;
    GlobalLevelList &levels;
    EditorController &editor;
    PopupStack &popups;
};

// The host's calls into the game: the step timer, merging and loading the two programs (player
// I's first) and showing both strips, the strips' sent marks. `levelIndex` answers the host's
// level; `connectInfo` opens the connection-info screen; `refuse` shows that a player's
// program cannot be played (any of the three may be empty).
HostGame::Actions hostGameActions(Game &game, StepRunner &runner, ProgramStrips *strips,
                                  std::function<int()> levelIndex, std::function<void()> connectInfo,
                                  std::function<void(int slot, const QString &hero, const QString &why)> refuse = {});

// Starts the network's handlers on the game's objects.
void connectNetwork(NetworkAssembly &network, const NetworkTargets &targets);

} // namespace plunio
