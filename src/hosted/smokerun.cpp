/*
 * Drives the smoke run as a chain of scheduler delays: poll until ready, let things settle, then
 * take the network or the single-player branch, each of which prints before it resolves the
 * promise start() returned.
 */
#include "hosted/smokerun.h"

#include "engine/scheduler.h"

using namespace Qt::StringLiterals;

namespace plunio {

SmokeRun::SmokeRun(Scheduler &scheduler, Steps steps)
    : m_scheduler(scheduler)
    , m_steps(std::move(steps))
    , m_done(scheduler)
{
}

Promise SmokeRun::start()
{
    m_scheduler.after(kFirstLookMs, [this] { look(); });
    return m_done;
}

void SmokeRun::look()
{
    // An unset ready step counts as not ready, so the run keeps polling and its promise stays
    // pending.
    if (!m_steps.ready || !m_steps.ready()) {
        m_scheduler.after(kLookAgainMs, [this] { look(); });
        return;
    }
    m_scheduler.after(kSettleMs, [this] { afterReady(); });
}

void SmokeRun::afterReady()
{
    const auto finish = [this] {
        if (m_steps.print)
            m_steps.print(u"END_TEST"_s);
    };
    if (m_steps.networkRole && m_steps.networkRole()) {
        finish();
        m_scheduler.after(kEndWithRoleMs, [this] { m_done.resolve(); });
        return;
    }
    if (m_steps.pressStart)
        m_steps.pressStart();
    // With ready true at the first look, this branch ends after 500 + 2500 + 500 + 3000 = 6500 ms.
    m_scheduler.after(kPlayAfterStartMs, [this, finish] {
        if (m_steps.pressFirstLevel)
            m_steps.pressFirstLevel();
        finish();
        m_scheduler.after(kEndAfterPlayMs, [this] { m_done.resolve(); });
    });
}

} // namespace plunio
