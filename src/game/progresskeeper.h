#pragma once

#include "game/gameparts.h"

#include <QtCore/QString>

namespace plunio {

class LevelSession;

// Keeps the child's progress in the `Progress` object and, under a hosting root, in the host's
// state: the program of each level, the coins earned, the levels finished, and the reset.
class ProgressKeeper
{
public:
    ProgressKeeper(const GameParts &parts, const LevelSession &session);

    // The hosting player's state functions; without them nothing is saved.
    void setHost(HostServices *host) { m_parts.host = host; }

    // Keeps `program` (JSON text) as the child's program of the open level, unless it is none
    // the engine would read.
    void saveProgram(const QString &program);
    // Keeps the program the child sees in the level as the child's program of that level (the
    // host's "savedCode" + level index), unless it is none the engine would read; the callers
    // decide when a level's program is the child's.
    void saveLevelProgram();
    // The coins the heroes carry count for the open level, once.
    void addCoins();
    void markLevelFinished();
    // The progress reset: the finished levels forgotten, the package's coins lowered by those
    // earned here, which start again from 0 (every level's coins can be earned again); the
    // host keeps the package's count.
    void resetProgress();

private:
    GameParts m_parts;
    const LevelSession &m_session;
};

} // namespace plunio
