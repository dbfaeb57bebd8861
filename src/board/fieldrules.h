#pragma once

#include "board/fieldrecord.h"

#include <QtCore/QString>

namespace plunio::FieldRules {

// The value a hero publishes for a field in its FIELD_<SIDE>_<hero> globals: the type for a
// figure (NPC_1, NPC_2), else the item, else the death type (WATER), else for an obstacle the
// obstacle it is (by the tool that removes it), else the type.
QString fieldValue(const FieldRecord &field);

// The value of a neighbour past the board's edge.
inline QString outsideValue() { return QStringLiteral("INVISIBLE"); }

} // namespace plunio::FieldRules
