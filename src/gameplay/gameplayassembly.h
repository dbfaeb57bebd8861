#pragma once

#include <memory>

namespace plunio {

class BlocksController;
class EditorController;
class GameplayScreen;
class PlayButton;
class RecordListModel;
class Scheduler;
class SettingsModel;
class SpeedSwitch;
class StepRunner;
class Style;
class TextLookup;
class TwoPlayerLink;

// The gameplay screen's C++ side as the composition root builds it: the screen's state and
// layout with the rules of its Play button and speed switch. None of the arguments is owned.
struct GameplayAssembly
{
    GameplayAssembly(Scheduler &scheduler, Style &style, SettingsModel &settings, StepRunner &runner,
                     TwoPlayerLink &network, BlocksController &blocks, EditorController &editor,
                     const TextLookup &texts);
    ~GameplayAssembly();

    std::unique_ptr<GameplayScreen> screen;
    std::unique_ptr<PlayButton> playButton;
    std::unique_ptr<SpeedSwitch> speedSwitch;
};

} // namespace plunio
