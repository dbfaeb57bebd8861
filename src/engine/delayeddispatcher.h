#pragma once

#include "engine/scheduler.h"
#include "engine/taskdispatcher.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>
#include <optional>

namespace plunio {

// A stand-in for the heroes in headless runs: every task settles after a fixed delay on the
// scheduler (at once when the delay is 0), with a result record {type: "MOVED", robot, action}
// unless told otherwise. A task for a hero that is not in the hero list is rejected, as the
// game's dispatcher does for a hero that the level does not place.
class DelayedDispatcher
{
public:
    struct Call {
        QVariant action;
        QString name;     // the action's name (data.name of a task action record)
        QString hero;     // context "character", "main" when absent
        QVariantMap context;
        qint64 at = 0;    // scheduler time when the task was handed over
    };
    // Returns the rejection value for a task that must fail, or nullopt.
    using Failure = std::function<std::optional<QVariant>(const Call &)>;
    using ResultFunction = std::function<QVariant(const Call &)>;

    explicit DelayedDispatcher(Scheduler &scheduler, int delayMs = 0);

    TaskDispatcher dispatcher();

    void setDelay(int ms) { m_delay = ms; }
    // Heroes on the board; empty: every hero is present.
    void setHeroes(const QStringList &heroes) { m_heroes = heroes; }
    void setFailure(Failure failure) { m_failure = std::move(failure); }
    void setResult(ResultFunction result) { m_result = std::move(result); }

    const QList<Call> &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // "hero:name" of every task handed over, in order.
    QStringList performed() const;

    static QString actionName(const QVariant &action);

private:
    Scheduler &m_scheduler;
    int m_delay = 0;
    QStringList m_heroes;
    Failure m_failure;
    ResultFunction m_result;
    QList<Call> m_calls;
};

} // namespace plunio
