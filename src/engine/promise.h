#pragma once

#include "engine/scheduler.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace plunio {

// A small single-threaded promise carrying QVariant values, for hero actions, engine steps,
// cell animations and dialogs. A promise settles once: the first resolve() or reject() wins and
// later ones are ignored. Continuations always run deferred through the promise's scheduler,
// in the order they were attached, never inside resolve() or then(), so settling a promise
// never re-enters the caller.
//
// A Promise object is a handle: copies share one state, and whoever holds a copy may settle it.
class Promise
{
public:
    enum class State { Pending, Fulfilled, Rejected };
    using Callback = std::function<QVariant(const QVariant &)>;
    using AsyncCallback = std::function<Promise(const QVariant &)>;

    // A pending promise on the scheduler.
    explicit Promise(Scheduler &scheduler);

    static Promise resolved(Scheduler &scheduler, const QVariant &value = {});
    static Promise rejected(Scheduler &scheduler, const QVariant &reason);
    // Settles when all have fulfilled (with the list of their values, in order), or rejects with
    // the first rejection. An empty list fulfils with an empty list.
    static Promise all(Scheduler &scheduler, const QList<Promise> &promises);

    void resolve(const QVariant &value = {}) const;
    void reject(const QVariant &reason) const;
    // Settles this promise as other settles.
    void adopt(const Promise &other) const;

    // A missing handler passes the value or the rejection on unchanged.
    Promise then(Callback onFulfilled, Callback onRejected = {}) const;
    Promise thenAsync(AsyncCallback onFulfilled, AsyncCallback onRejected = {}) const;
    Promise onRejected(Callback handler) const { return then({}, std::move(handler)); }
    // Runs after either outcome and passes the outcome on.
    Promise finally(std::function<void()> handler) const;

    State state() const { return m_state->state; }
    bool isPending() const { return m_state->state == State::Pending; }
    bool isFulfilled() const { return m_state->state == State::Fulfilled; }
    bool isRejected() const { return m_state->state == State::Rejected; }
    // The value once fulfilled, the reason once rejected.
    QVariant value() const { return m_state->result; }
    Scheduler &scheduler() const { return *m_state->scheduler; }
    bool sameAs(const Promise &other) const { return m_state == other.m_state; }

private:
    // A continuation is handed the promise it waits for once that has settled: one that held
    // a handle of it while waiting would keep a promise that never settles (a dialog left
    // unanswered) alive for ever, together with everything chained to it.
    using Continuation = std::function<void(const Promise &settled)>;
    struct Shared {
        Scheduler *scheduler = nullptr;
        State state = State::Pending;
        QVariant result;
        std::vector<Continuation> continuations;
    };
    void settle(State state, const QVariant &result) const;
    void whenSettled(Continuation continuation) const;

    std::shared_ptr<Shared> m_state;
};

} // namespace plunio

Q_DECLARE_METATYPE(plunio::Promise)
