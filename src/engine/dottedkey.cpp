/*
 * Follows a key one part at a time; the type of the value reached so far decides whether the next
 * part is a map name or a list index.
 */
#include "engine/dottedkey.h"

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

QVariant walkDottedKey(const QVariant &root, const QString &dottedKey)
{
    QVariant current = root;
    for (const QStringView name : QStringView(dottedKey).split(u'.')) {
        switch (current.typeId()) {
        case QMetaType::QVariantMap: {
            const QVariantMap map = current.toMap();
            const auto it = map.constFind(name.toString());
            if (it == map.constEnd())
                return {};
            current = it.value();
            break;
        }
        case QMetaType::QVariantList: {
            bool ok = false;
            // The ok flag is needed because toInt gives 0 for a text that is no number; without it
            // a name would pick the first element.
            const int index = name.toInt(&ok);
            const QVariantList list = current.toList();
            if (!ok || index < 0 || index >= list.size())
                return {};
            current = list.at(index);
            break;
        }
        default:
            return {};
        }
    }
    return current;
}

} // namespace plunio
