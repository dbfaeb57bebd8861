#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio::levels {

// Whether a child could build a level's reference solution: every block must be in the level's
// palette, and every value of it (a count, a condition, an item and its direction, a variable's
// value, a function's parameters and the values of its calls, what starts a program) must be one
// that the block's popup makes from what it offers on this level. The popups' own entry rules
// build each value the way a child's presses would; a value they cannot make is a fault, named
// with its block ("block 7: the condition \"INVISIBLE != FIELD_RIGHT\" is not offered").
// `loadError` is set when the level cannot be loaded.
QStringList unbuildableBlocks(const QString &file, QString *loadError);

} // namespace plunio::levels
