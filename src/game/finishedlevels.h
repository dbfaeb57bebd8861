#pragma once

#include <QtCore/QVariant>

namespace plunio {

// The finished levels a stored list gives the game (a state's "doneLevelsArray", as read from a
// file or handed over by a player): the whole numbers from 0 to levelCount - 1 it holds, each
// once, in the order they first come. Anything else (another type, a number of no level, a
// repeat, a value that is no list) is left out, and `clean`, when given, says whether anything
// was. Linear in the length of the list, however long it is.
QVariantList finishedLevelsOf(const QVariant &stored, int levelCount, bool *clean = nullptr);

} // namespace plunio
