#pragma once

#include <QtCore/QString>

// The two fixed name lookups: which obstacle an item removes, and which figure a note names.
namespace plunio::BoardLookups {

// The obstacle removed by the tool `dataKey` (KNIFE -> LIANAS ...); empty for any other key,
// the fish's ROD included.
QString mapObstacleByDataKey(const QString &dataKey);
// NPC_1 for NOTE_1, NPC_2 for NOTE_2, otherwise empty.
QString mapNpcByNote(const QString &note);

} // namespace plunio::BoardLookups
