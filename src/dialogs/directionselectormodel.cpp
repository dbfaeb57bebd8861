/*
 * Offers a fixed table of directions and accepts a choice only if its number is in that table, so
 * the list shown and the check cannot drift apart.
 */
#include "dialogs/directionselectormodel.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

QVariantList DirectionSelectorModel::directions()
{
    const auto row = [](const QString &name, int value) {
        return QVariantMap{{u"name"_s, name}, {u"value"_s, value}};
    };
    return {row(u"RIGHT"_s, 0), row(u"BOTTOM"_s, 1), row(u"LEFT"_s, 2), row(u"TOP"_s, 3), row(u"CENTER"_s, 5)};
}

void DirectionSelectorModel::setCurrent(int current)
{
    if (current == m_current)
        return;
    // The numbers have a gap: setCurrent(4) matches no row, leaving the choice and the signal
    // alone.
    for (const QVariant &row : directions()) {
        if (row.toMap().value(u"value"_s).toInt() == current) {
            m_current = current;
            emit valueChanged();
            return;
        }
    }
}

} // namespace plunio
