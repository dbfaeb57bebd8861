#pragma once

#include <QtCore/QString>

namespace plunio {

// The sounds the heroes' actions play. The sound player implements it in the game; a hero
// without one plays nothing.
class ActionSounds
{
public:
    virtual ~ActionSounds() = default;
    virtual void collectSoundPlay() = 0;
    virtual void trapSoundPlay() = 0;
    virtual void trapLaserSoundPlay() = 0;
    virtual void bombSoundPlay() = 0;
    virtual void teleportSoundPlay() = 0;
    virtual void destroyRockSoundPlay() = 0;
    virtual void buildBridgeSoundPlay() = 0;
    // Started as a hero's slide begins; each hero has its own step sound.
    virtual void moveSoundPlay(const QString &hero) = 0;
};

} // namespace plunio
