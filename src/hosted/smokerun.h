#pragma once

#include "engine/promise.h"

#include <functional>

namespace plunio {

class Scheduler;

// The start-up smoke run of a hosted build (option --runTests): once the game is ready, a
// single-player build presses Start and the first level's play button, prints "END_TEST" and
// settles; a host or a client only prints "END_TEST". The caller quits when it settles.
class SmokeRun
{
public:
    struct Steps {
        // The composition root has loaded.
        std::function<bool()> ready;
        // A network role is set (the presses are skipped).
        std::function<bool()> networkRole;
        // The welcome screen's Start, the first level entry's play button.
        std::function<void()> pressStart;
        std::function<void()> pressFirstLevel;
        // Prints one line for whoever started the run.
        std::function<void(const QString &)> print;
    };

    static constexpr int kFirstLookMs = 500;
    static constexpr int kLookAgainMs = 1000;
    static constexpr int kSettleMs = 2500;
    static constexpr int kPlayAfterStartMs = 500;
    static constexpr int kEndAfterPlayMs = 3000;
    static constexpr int kEndWithRoleMs = 2000;

    SmokeRun(Scheduler &scheduler, Steps steps);

    // Starts the run; the promise fulfils when it has ended.
    Promise start();

private:
    void look();
    void afterReady();

    Scheduler &m_scheduler;
    Steps m_steps;
    Promise m_done;
};

} // namespace plunio
