#pragma once

#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

// How the engine hands a task to the heroes. The dispatcher is called with the task's action
// record and returns a runner; the engine calls the runner with its two settle functions, the
// context of the block (who "character" is, the function's parameters) and the global
// variables. The runner has the action performed and calls resolve(result) or reject(result)
// exactly once, later or at once; the engine goes on only from a deferred continuation, so a
// hero action never settles inside the engine's own call. An empty runner means that nobody
// can perform the task.
using SettleFunction = std::function<void(const QVariant &result)>;
using TaskRunner = std::function<void(SettleFunction resolve, SettleFunction reject,
                                      const QVariantMap &context, const QVariantMap &globals)>;
using TaskDispatcher = std::function<TaskRunner(const QVariant &action)>;

// Receives every result record and engine record ({type, id}, {type, name}, {type}) in order.
using Middleware = std::function<void(const QVariant &record)>;

} // namespace plunio
