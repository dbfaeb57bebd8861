#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

// What playing a level's reference solution came to before a save: whether it wins every run
// (both speeds, the random fields dealt several times), and else its worst run.
struct SolutionVerdict
{
    // The level holds no reference solution at all.
    bool missing = false;
    int runs = 0;
    int wins = 0;
    // The worst run's outcome ("win", "wrong-code:WATER", "unfinished:CODE END", "too-long-code",
    // "refused", "stalled", "load-error: ...") and how it was played.
    QString outcome;
    bool fast = false;
    quint32 seed = 0;

    bool winsEveryRun() const { return !missing && runs > 0 && wins == runs; }
};

// Plays the solution of a level document (the level keys) and says what it came to.
using SolutionCheck = std::function<SolutionVerdict(const QJsonObject &level)>;

} // namespace plunio
