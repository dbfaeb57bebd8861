#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio::levels {

// Which program of a level file is played.
enum class Program {
    Valid,      // the reference solution ("validCode")
    Start,      // the starting program ("engineCode")
    AlwaysIf,   // the reference solution with every if taking its first branch
    AlwaysElse, // the reference solution with every if taking its else branch (or none)
};

struct VerifyOptions
{
    Program program = Program::Valid;
    bool fast = false;
    // The random source of random and shuffled fields: seeds `seed` to `seed + seeds - 1`.
    quint32 seed = 0;
    int seeds = 1;
};

// Plays one level file headless under each seed and reports {file, program, speed, seed, seeds,
// wins, random, conditions, outcome, worstSeed, ticks}. An outcome is "win", a failure with its
// cause ("wrong-code:WATER", "unfinished:CODE END", "too-long-code"), "refused" when Play does
// not start the program, "load-error: ..." when the file cannot be read and "stalled" when the
// run ends without an outcome; `outcome` is the worst over the seeds (a stall or load error
// first, then a run that did not win, or for the starting program one that did) and
// `worstSeed` the seed that gave it. A board without random fields plays the same under every
// seed, so it is played once (`seeds` 1); the always-one-branch programs stop at the first
// seed they lose, and are not played at all ("skipped", `seeds` 0) on a level without random
// fields or without ifs. `ticks` is the longest run's.
QJsonObject verifyLevel(const QString &file, const VerifyOptions &options);

} // namespace plunio::levels
