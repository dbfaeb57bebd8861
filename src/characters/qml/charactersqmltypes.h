#pragma once

#include "characters/ghost.h"
#include "characters/hero.h"

#include <QtQml/qqml.h>

namespace plunio {

// The core objects the sprites draw, by type for the views: a sprite's actor typed as one of
// them reads null once the core has destroyed it. The board panel makes them.
struct HeroActorForeign {
    Q_GADGET
    QML_FOREIGN(plunio::Hero)
    QML_NAMED_ELEMENT(HeroActor)
    QML_UNCREATABLE("Heroes are the board panel's: gridPanel.heroes.")
};

struct GhostActorForeign {
    Q_GADGET
    QML_FOREIGN(plunio::Ghost)
    QML_NAMED_ELEMENT(GhostActor)
    QML_UNCREATABLE("Ghosts are the board panel's: gridPanel.ghosts.")
};

} // namespace plunio
