/*
 * Builds the board's world in one constructor and then only hands out pointers into it. Each part
 * receives raw pointers to parts made before it, so the order of the statements follows those
 * dependencies. The lookups answer null instead of failing when there is nothing to give.
 */
#include "game/playfield.h"

#include "board/grid.h"
#include "board/movingthings.h"
#include "characters/boardpanel.h"
#include "characters/engineglobals.h"
#include "characters/equipmentmodel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "editor/playercontroller.h"
#include "engine/heros.h"

using namespace Qt::StringLiterals;

namespace plunio {

PlayField::PlayField(BoardModel *board, ToolsModel *tools, QueueEngine &engine, Scheduler &scheduler,
                     CellAnimations::Hook startJingle, CellAnimations::Hook stopJingle, ActionSounds *sounds)
{
    grid = std::make_unique<Grid>(board, scheduler);
    animations = std::make_unique<CellAnimations>(board, &scheduler, std::move(startJingle), std::move(stopJingle));
    environment = std::make_unique<HeroEnvironment>();
    globals = std::make_unique<EngineGlobals>(engine);
    panel = std::make_unique<BoardPanel>(grid.get(), scheduler, environment.get(), globals.get(), sounds);
    moving = std::make_unique<MovingThings>(board, &scheduler, panel.get());
    // The grid comes first because the panel needs it, and the moving things need the panel, so
    // the grid can be given them only now.
    grid->setMovingThings(moving.get());
    const QStringList heroes = Heros::all();
    // Index i ties a hero id, its inventory and its controller together; inventory() relies on the
    // same order.
    for (int i = 0; i < 3; ++i) {
        inventories[i] = std::make_unique<EquipmentModel>(board, tools, globals.get());
        inventories[i]->setCharacter(heroes.at(i));
        players[i] = std::make_unique<PlayerController>(heroes.at(i), inventories[i].get());
    }
}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their
// complete types to delete them.
PlayField::~PlayField() = default;

Hero *PlayField::hero(const QString &id) const
{
    return panel ? panel->getCharacter(id) : nullptr;
}

EquipmentModel *PlayField::inventory(int heroIndex) const
{
    const PlayerController *player = heroIndex >= 0 && heroIndex < 3 ? players[heroIndex].get() : nullptr;
    return player ? player->inventory() : nullptr;
}

} // namespace plunio
