/*
 * Keeps a promise's state, result and waiting continuations in one shared record and turns
 * settling into deferred calls on the scheduler. Waiting goes through whenSettled(), which queues
 * a continuation while the promise is pending and otherwise schedules it at once; settle() later
 * hands the queue to the scheduler. then(), thenAsync() and finally() build chains on this: they
 * make a new pending promise, capture it in a continuation and settle it from there.
 */
#include "engine/promise.h"

namespace plunio {

Promise::Promise(Scheduler &scheduler)
    : m_state(std::make_shared<Shared>())
{
    // Only the address is kept, so the scheduler must outlive the promise and those chained from
    // it.
    m_state->scheduler = &scheduler;
}

Promise Promise::resolved(Scheduler &scheduler, const QVariant &value)
{
    Promise p(scheduler);
    p.resolve(value);
    return p;
}

Promise Promise::rejected(Scheduler &scheduler, const QVariant &reason)
{
    Promise p(scheduler);
    p.reject(reason);
    return p;
}

Promise Promise::all(Scheduler &scheduler, const QList<Promise> &promises)
{
    Promise result(scheduler);
    if (promises.isEmpty()) {
        result.resolve(QVariantList{});
        return result;
    }
    struct Gather {
        QVariantList values;
        int left = 0;
    };
    auto gather = std::make_shared<Gather>();
    // Slots are filled by index, so the list keeps the input order whichever promise ends first.
    // With three inputs left goes 3, 2, 1, 0; a rejected input does not count down, so 0 is then
    // out of reach.
    gather->values.resize(promises.size());
    gather->left = int(promises.size());
    for (int i = 0; i < promises.size(); ++i) {
        promises[i].then(
            [gather, result, i](const QVariant &v) {
                gather->values[i] = v;
                if (--gather->left == 0)
                    result.resolve(gather->values);
                return QVariant();
            },
            [result](const QVariant &reason) {
                result.reject(reason);
                return QVariant();
            });
    }
    return result;
}

void Promise::settle(State state, const QVariant &result) const
{
    if (m_state->state != State::Pending)
        return;
    m_state->state = state;
    m_state->result = result;
    // Moving the queue out lets go of what the continuations captured, such as the next promises
    // of a chain, once they have run.
    auto continuations = std::move(m_state->continuations);
    m_state->continuations.clear();
    for (auto &c : continuations)
        m_state->scheduler->defer([c = std::move(c), settled = *this] { c(settled); });
}

void Promise::resolve(const QVariant &value) const
{
    settle(State::Fulfilled, value);
}

void Promise::reject(const QVariant &reason) const
{
    settle(State::Rejected, reason);
}

void Promise::adopt(const Promise &other) const
{
    // This promise stays pending until the continuation runs; if it is settled by other means
    // before that, the earlier outcome stands.
    const Promise self = *this;
    other.whenSettled([self](const Promise &settled) {
        if (settled.isFulfilled())
            self.resolve(settled.value());
        else
            self.reject(settled.value());
    });
}

void Promise::whenSettled(Continuation continuation) const
{
    if (m_state->state == State::Pending)
        m_state->continuations.push_back(std::move(continuation));
    else
        m_state->scheduler->defer([continuation = std::move(continuation), settled = *this] { continuation(settled); });
}

Promise Promise::then(Callback onFulfilled, Callback onRejected) const
{
    Promise next(*m_state->scheduler);
    whenSettled([next, onFulfilled = std::move(onFulfilled), onRejected = std::move(onRejected)](const Promise &self) {
        if (self.isFulfilled()) {
            next.resolve(onFulfilled ? onFulfilled(self.value()) : self.value());
        } else if (onRejected) {
            // What the rejection handler returns fulfils next, so the chain recovers here. A
            // handler that must fail in its turn needs thenAsync() and a rejected promise.
            next.resolve(onRejected(self.value()));
        } else {
            next.reject(self.value());
        }
    });
    return next;
}

Promise Promise::thenAsync(AsyncCallback onFulfilled, AsyncCallback onRejected) const
{
    Promise next(*m_state->scheduler);
    whenSettled([next, onFulfilled = std::move(onFulfilled), onRejected = std::move(onRejected)](const Promise &self) {
        if (self.isFulfilled()) {
            if (onFulfilled)
                next.adopt(onFulfilled(self.value()));
            else
                next.resolve(self.value());
        } else if (onRejected) {
            next.adopt(onRejected(self.value()));
        } else {
            next.reject(self.value());
        }
    });
    return next;
}

Promise Promise::finally(std::function<void()> handler) const
{
    Promise next(*m_state->scheduler);
    whenSettled([next, handler = std::move(handler)](const Promise &self) {
        if (handler)
            handler();
        if (self.isFulfilled())
            next.resolve(self.value());
        else
            next.reject(self.value());
    });
    return next;
}

} // namespace plunio
