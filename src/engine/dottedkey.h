#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// Walks a dotted key ("app.views.viewWelcome.title", "instructions.board_temp_image") through
// nested maps; a part that is a number steps into a list at that index. Answers the value the
// key leads to, or an invalid QVariant when it leads nowhere (a missing name, an index out of
// range, or a text or number with no members to step into). The one walker of the translation
// tables, the level texts and the style's picture tables.
QVariant walkDottedKey(const QVariant &root, const QString &dottedKey);

} // namespace plunio
