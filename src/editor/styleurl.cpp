/*
 * Walks a dotted key through the style's icon or image table, one nested map per part.
 */
#include "editor/styleurl.h"

#include "uikit/style.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

QString styleUrl(const Style *style, const QString &dottedKey)
{
    if (!style || dottedKey.isEmpty())
        return {};
    const QString table = dottedKey.section(u'.', 0, 0);
    if (table != u"icons"_s && table != u"images"_s)
        return {};
    QVariant node = table == u"icons"_s ? style->icons() : style->images();
    // A missing part gives an invalid variant, which reads as an empty map and finally as empty
    // text.
    for (const QString &part : dottedKey.section(u'.', 1).split(u'.'))
        node = node.toMap().value(part);
    return node.toString();
}

} // namespace plunio
