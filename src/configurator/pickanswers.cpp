/*
 * Holds a dialog's answers in one map that outlives each opening. start() reconciles that map with
 * the defaults, setValue() then overwrites single keys, and canAccept() is worked out from picks
 * and values at each read, so nothing about acceptance is cached.
 */
#include "configurator/pickanswers.h"

using namespace Qt::StringLiterals;

namespace plunio {

void PickAnswers::setPicks(const QVariantList &picks)
{
    if (picks == m_picks)
        return;
    m_picks = picks;
    emit picksChanged();
    // canAccept depends on the picks too but notifies through valuesChanged, so without this
    // signal a binding on it would go stale.
    emit valuesChanged();
}

void PickAnswers::setDefaults(const QVariantMap &defaults)
{
    if (defaults == m_defaults)
        return;
    m_defaults = defaults;
    emit picksChanged();
}

void PickAnswers::setResetKeys(const QStringList &keys)
{
    if (keys == m_resetKeys)
        return;
    m_resetKeys = keys;
    emit picksChanged();
}

bool PickAnswers::canAccept() const
{
    for (const QVariant &pick : m_picks) {
        const QVariantMap row = pick.toMap();
        if (row.value(u"required"_s).toBool() && !isPicked(m_values.value(row.value(u"key"_s).toString())))
            return false;
    }
    return true;
}

void PickAnswers::start()
{
    // A reset key without a default gets an invalid value, which isPicked() counts as not picked.
    for (const QString &key : std::as_const(m_resetKeys))
        m_values.insert(key, m_defaults.value(key));
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
        if (!m_values.contains(it.key()) || !m_values.value(it.key()).isValid())
            m_values.insert(it.key(), it.value());
    }
    emit valuesChanged();
}

void PickAnswers::setValue(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
    emit valuesChanged();
}

bool PickAnswers::isPicked(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return !value.toList().isEmpty();
    bool number = false;
    const double n = value.toDouble(&number);
    // Zero is a valid pick, and so is the text "-1"; only a non-text -1 means nothing picked.
    return !(number && n == -1 && value.typeId() != QMetaType::QString);
}

} // namespace plunio
