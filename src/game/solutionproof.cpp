/*
 * Plays a level's own solution without a screen for each pairing of speed and deal, and counts
 * runs and wins in one verdict. Without blocks to play, the level is reported as missing its
 * solution and nothing is run.
 */
#include "game/solutionproof.h"

#include "editor/twoplayerlink.h"
#include "engine/scheduler.h"
#include "game/editorplay.h"
#include "game/headlessplay.h"

using namespace Qt::StringLiterals;

namespace plunio {

SolutionVerdict SolutionProof::operator()(const QJsonObject &level) const
{
    SolutionVerdict verdict;
    if (!EditorPlay::holdsBlocks(level.value(u"validCode"_s).toObject())) {
        verdict.missing = true;
        return verdict;
    }
    const HeadlessPlay::Mission mission = HeadlessPlay::missionOf(level);
    // Random fields make 2 × 5 = 10 runs, a fixed board 2.
    const int seeds = HeadlessPlay::hasRandomFields(level) ? Seeds : 1;
    for (const bool fast : {false, true}) {
        for (int seed = 0; seed < seeds; ++seed) {
            ManualScheduler clock;
            // Declared after the clock, so the host is destroyed before the clock it runs on.
            const std::unique_ptr<TwoPlayerLink> host = mission.mode > 0 && m_makeHost ? m_makeHost(clock) : nullptr;
            HeadlessPlay::Options options;
            options.fast = fast;
            options.seed = quint32(seed);
            const HeadlessPlay::Run run = HeadlessPlay::play(clock, host.get(), {QString(), level}, options);
            ++verdict.runs;
            const bool won = HeadlessPlay::solutionReachesGoal(run.outcome, mission);
            verdict.wins += won ? 1 : 0;
            // The first run that did not win is the one to tell of.
            if (verdict.outcome.isEmpty() || (!won && verdict.wins == verdict.runs - 1)) {
                // Wins of runs - 1 mean that all earlier runs won: after two wins, a loss in run 3
                // is recorded (2 = 3 - 1), one in run 4 is not.
                verdict.outcome = run.outcome;
                verdict.fast = fast;
                verdict.seed = quint32(seed);
            }
        }
    }
    return verdict;
}

} // namespace plunio
