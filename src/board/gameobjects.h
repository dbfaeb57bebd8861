/*
 * Holds the object names as shared string constants, with all() collecting them into a list.
 * Several spellings, such as TELEPORT and NPC_1, are the same as in FieldTypes, but the two sets
 * are separate: a name here need not be a field type, and the reverse. Code that uses both
 * namespaces should qualify the names, because END, EMPTY, PUSH and others exist in each.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Names of the board's objects, as records and conditions spell them.
namespace plunio::GameObjects {

inline const QString CHEST_BLUE = QStringLiteral("CHEST_BLUE");
inline const QString CHEST_GOLD = QStringLiteral("CHEST_GOLD");
inline const QString CHEST_RED = QStringLiteral("CHEST_RED");
inline const QString BIGROCK = QStringLiteral("BIGROCK");
inline const QString LIANAS = QStringLiteral("LIANAS");
inline const QString FIRE = QStringLiteral("FIRE");
// The same spelling that FieldTooltips::click and FieldRules meet as a death type.
inline const QString WATER = QStringLiteral("WATER");
inline const QString TRAP = QStringLiteral("TRAP");
inline const QString SNAKE_BROWN = QStringLiteral("SNAKE_BROWN");
inline const QString SNAKE_GREEN = QStringLiteral("SNAKE_GREEN");
inline const QString SNAKE_BLUE = QStringLiteral("SNAKE_BLUE");
inline const QString STONE_HOLE = QStringLiteral("STONE_HOLE");
inline const QString GATE = QStringLiteral("GATE");
inline const QString ENVELOPE_1 = QStringLiteral("ENVELOPE_1");
inline const QString ENVELOPE_2 = QStringLiteral("ENVELOPE_2");
inline const QString ENVELOPE_3 = QStringLiteral("ENVELOPE_3");
inline const QString ENVELOPE_4 = QStringLiteral("ENVELOPE_4");
inline const QString ENVELOPE_5 = QStringLiteral("ENVELOPE_5");
inline const QString ENVELOPE_6 = QStringLiteral("ENVELOPE_6");
inline const QString ENVELOPE_7 = QStringLiteral("ENVELOPE_7");
inline const QString ENVELOPE_8 = QStringLiteral("ENVELOPE_8");
inline const QString END = QStringLiteral("END");
inline const QString EMPTY = QStringLiteral("EMPTY");
inline const QString TELEPORT_BUTTON = QStringLiteral("TELEPORT_BUTTON");
inline const QString DOOR_BUTTON = QStringLiteral("DOOR_BUTTON");
inline const QString LIGHTS_BUTTON = QStringLiteral("LIGHTS_BUTTON");
// The one constant here whose text differs from its name. FieldTypes::PUSH is "PUSH", so comparing
// the two gives false for the same box.
inline const QString PUSH = QStringLiteral("BOX_WOOD");
inline const QString NPC_1 = QStringLiteral("NPC_1");
inline const QString NPC_2 = QStringLiteral("NPC_2");
inline const QString FUSE = QStringLiteral("FUSE");
inline const QString SWITCH_DOOR = QStringLiteral("SWITCH_DOOR");
inline const QString SWITCH_DOOR_OPEN = QStringLiteral("SWITCH_DOOR_OPEN");
inline const QString TELEPORT = QStringLiteral("TELEPORT");

// Builds a new list on each call, so a caller that searches it often should keep a copy. A
// constant added above has to be added here as well.
inline QStringList all()
{
    return {CHEST_BLUE, CHEST_GOLD, CHEST_RED, BIGROCK, LIANAS, FIRE, WATER, TRAP, SNAKE_BROWN,
            SNAKE_GREEN, SNAKE_BLUE, STONE_HOLE, GATE, ENVELOPE_1, ENVELOPE_2, ENVELOPE_3,
            ENVELOPE_4, ENVELOPE_5, ENVELOPE_6, ENVELOPE_7, ENVELOPE_8, END, EMPTY,
            TELEPORT_BUTTON, DOOR_BUTTON, LIGHTS_BUTTON, PUSH, NPC_1, NPC_2, FUSE, SWITCH_DOOR,
            SWITCH_DOOR_OPEN, TELEPORT};
}

} // namespace plunio::GameObjects
