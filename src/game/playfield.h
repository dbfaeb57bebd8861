#pragma once

#include "board/cellanimations.h"

#include <QtCore/QString>

#include <memory>

namespace plunio {

class ActionSounds;
class BoardModel;
class BoardPanel;
class EngineGlobals;
class EquipmentModel;
class Grid;
class Hero;
class HeroEnvironment;
class MovingThings;
class PlayerController;
class QueueEngine;
class Scheduler;
class ToolsModel;

// The board's rule book with the heroes, the moving things and the three inventories, wired
// together the same way for the game and for the headless world of the checker and the tests.
struct PlayField
{
    // None of the arguments is owned. The jingle hooks (may be empty) accompany the finish and
    // water animations; sounds (may be null: silent) plays the heroes' action sounds.
    PlayField(BoardModel *board, ToolsModel *tools, QueueEngine &engine, Scheduler &scheduler,
              CellAnimations::Hook startJingle = {}, CellAnimations::Hook stopJingle = {},
              ActionSounds *sounds = nullptr);
    ~PlayField();

    // The hero `id` placed on the board, or null.
    Hero *hero(const QString &id) const;
    // The inventory of hero 0..2 (main, b1, b2), or null.
    EquipmentModel *inventory(int heroIndex) const;

    std::unique_ptr<Grid> grid;
    std::unique_ptr<CellAnimations> animations;
    std::unique_ptr<HeroEnvironment> environment;
    std::unique_ptr<EngineGlobals> globals;
    std::unique_ptr<BoardPanel> panel;
    std::unique_ptr<MovingThings> moving;
    std::unique_ptr<EquipmentModel> inventories[3];
    // The player controllers of main, b1 and b2, each holding its hero's inventory.
    std::unique_ptr<PlayerController> players[3];
};

} // namespace plunio
