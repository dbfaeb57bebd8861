/*
 * Keeps the current index either at -1 or inside the entry list, so value() can look up the entry
 * without checking the upper bound.
 */
#include "dialogs/itemselectormodel.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

void ItemSelectorModel::setEntries(const QVariantList &entries)
{
    m_entries = entries;
    m_current = m_entries.isEmpty() ? -1 : 0;
    emit entriesChanged();
    emit valueChanged();
}

void ItemSelectorModel::setCurrentIndex(int index)
{
    // An index of -1 is refused too; only setEntries() with an empty list clears the choice.
    if (index == m_current || index < 0 || index >= m_entries.size())
        return;
    m_current = index;
    emit valueChanged();
}

QVariant ItemSelectorModel::value() const
{
    if (m_current < 0)
        return {};
    return m_entries.at(m_current).toMap().value(u"item"_s);
}

} // namespace plunio
