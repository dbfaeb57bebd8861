#pragma once

#include <QtCore/QVariantMap>

namespace plunio {

// The values a block sees: the global variables overlaid by the current context. A context
// entry wins over a global of the same name, even when it holds no value.
class ValueScope
{
public:
    ValueScope(const QVariantMap *context, const QVariantMap *globals)
        : m_context(context), m_globals(globals) {}

    // The value under name; fallback (undefined unless given) when neither record has the name.
    QVariant value(const QString &name, const QVariant &fallback = {}) const
    {
        if (m_context) {
            const auto it = m_context->constFind(name);
            if (it != m_context->constEnd())
                return it.value();
        }
        if (m_globals) {
            const auto it = m_globals->constFind(name);
            if (it != m_globals->constEnd())
                return it.value();
        }
        return fallback;
    }

private:
    const QVariantMap *m_context = nullptr;
    const QVariantMap *m_globals = nullptr;
};

} // namespace plunio
