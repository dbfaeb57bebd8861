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

    // The value under name; an invalid QVariant when neither record has the name.
    QVariant value(const QString &name) const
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
        return {};
    }
    bool hasGlobal(const QString &name) const { return m_globals && m_globals->contains(name); }
    QVariant global(const QString &name) const { return m_globals ? m_globals->value(name) : QVariant(); }
    bool hasInContext(const QString &name) const { return m_context && m_context->contains(name); }
    QVariant inContext(const QString &name) const { return m_context ? m_context->value(name) : QVariant(); }

private:
    const QVariantMap *m_context = nullptr;
    const QVariantMap *m_globals = nullptr;
};

} // namespace plunio
