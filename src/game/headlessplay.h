#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio {

class ManualScheduler;
class TwoPlayerLink;

// One level played to its end on the game's core without a screen, under a manual clock: what
// the level checker and the level editor's proof of a solution both do. The program is the
// level's reference solution (or its starting program, or one given), dealt with one seed at one
// speed.
class HeadlessPlay
{
public:
    struct Level
    {
        // A level file, or else a document.
        QString file;
        QJsonObject document;
    };
    struct Options
    {
        bool fast = false;
        quint32 seed = 0;
        // Played in place of the reference solution when not empty.
        QJsonObject program;
        // The level's starting program, as it loads (when no program is given).
        bool startingProgram = false;
    };
    struct Run
    {
        // "win" (a two-player win names its winner: "win:main", "win:b1", "win:all"), a failure
        // with its cause, "refused" when Play does not start, "stalled" when the run ends without
        // an outcome, "load-error: ..." when the level or the program cannot be loaded.
        QString outcome;
        int ticks = 0;
    };

    // `host` (not owned, may be null) plays the level as a two-player host; it must use `clock`.
    static Run play(ManualScheduler &clock, TwoPlayerLink *host, const Level &level, const Options &options);

    // What a two-player level's "mode" setting says: its mission (0 for a single-player level)
    // and whether the pair plays together.
    struct Mission
    {
        int mode = 0;
        bool coop = false;
    };
    static Mission missionOf(const QJsonObject &level);
    // Whether the level has fields dealt at random when a run starts.
    static bool hasRandomFields(const QJsonObject &level);
    // Whether a run of the reference solution came to what the level is there for: a win of a
    // single player; for two players, the pair's win together (co-operation) or a winner or a
    // draw (competition).
    static bool solutionReachesGoal(const QString &outcome, const Mission &mission);
};

} // namespace plunio
