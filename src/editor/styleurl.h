#pragma once

#include <QtCore/QString>

namespace plunio {

class Style;

// The picture URL under a dotted key of the style's two picture tables ("icons.actions.moveUp",
// "images.objects.box"); empty for a missing style, table or key.
QString styleUrl(const Style *style, const QString &dottedKey);

} // namespace plunio
