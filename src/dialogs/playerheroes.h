#pragma once

#include <QtCore/QString>

namespace plunio {

// The two-player hero slots as the dialog set reads and frees them; the network's slot model
// implements it.
class PlayerHeroes
{
public:
    virtual ~PlayerHeroes() = default;
    // Both slots back to no hero and no player.
    virtual void reset() = 0;
    // The hero of that client's slot, "?" when no slot holds it.
    virtual QString getDataOfClient(int clientId) const = 0;
};

} // namespace plunio
