/*
 * Records each task it is given and settles it with an outcome chosen at hand-over. The dispatcher
 * makes one runner per action; running it logs the call, picks a rejection or a result from the
 * settings of that moment, and settles at once or through the scheduler.
 */
#include "engine/delayeddispatcher.h"
#include "engine/recordtypes.h"

#include "engine/heros.h"

using namespace Qt::StringLiterals;

namespace plunio {

DelayedDispatcher::DelayedDispatcher(Scheduler &scheduler, int delayMs)
    : m_scheduler(scheduler), m_delay(delayMs)
{
}

QString DelayedDispatcher::actionName(const QVariant &action)
{
    const QVariantMap m = action.toMap();
    const QVariant data = m.value(u"data"_s);
    // A data map without a name falls through to the action's own name, so {name: x, data: {}}
    // gives x.
    if (data.typeId() == QMetaType::QVariantMap && data.toMap().contains(u"name"_s))
        return data.toMap().value(u"name"_s).toString();
    return m.value(u"name"_s).toString();
}

QStringList DelayedDispatcher::performed() const
{
    QStringList out;
    for (const Call &c : m_calls)
        out << c.hero + u':' + c.name;
    return out;
}

TaskDispatcher DelayedDispatcher::dispatcher()
{
    // The dispatcher and its runners hold a pointer to this object, so it must still exist when a
    // task is run.
    return [this](const QVariant &action) -> TaskRunner {
        return [this, action](SettleFunction resolve, SettleFunction reject, const QVariantMap &context,
                              const QVariantMap &) {
            Call call;
            call.action = action;
            call.name = actionName(action);
            const QVariant hero = context.value(u"character"_s);
            call.hero = hero.isValid() && !hero.isNull() ? hero.toString() : Heros::PLUNIO;
            call.context = context;
            call.at = m_scheduler.now();
            // Logged before the outcome is chosen, so rejected tasks appear in calls() and
            // performed() too.
            m_calls.append(call);
            std::function<void()> settle;
            if (!m_heroes.isEmpty() && !m_heroes.contains(call.hero)) {
                settle = [reject, hero = call.hero] { reject(u"no hero %1 on the board"_s.arg(hero)); };
            } else if (auto reason = m_failure ? m_failure(call) : std::nullopt) {
                settle = [reject, reason = *reason] { reject(reason); };
            } else {
                const QVariant result = m_result ? m_result(call)
                                                 : QVariant(QVariantMap{{u"type"_s, recordTypeName(RecordType::Moved)},
                                                                        {u"robot"_s, call.hero},
                                                                        {u"action"_s, call.name}});
                settle = [resolve, result] { resolve(result); };
            }
            // The outcome is already bound into settle, so changing the heroes or the result
            // function during the delay does not affect a waiting task.
            if (m_delay <= 0)
                settle();
            else
                m_scheduler.after(m_delay, settle);
        };
    };
}

} // namespace plunio
