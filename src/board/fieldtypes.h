/*
 * Holds the field type strings as shared constants, so that code compares against one spelling,
 * and offers a membership test over them. all() gathers the constants into a list and isKnown
 * searches a copy of it that is built once. The strings are the values found in records, so
 * changing one changes which level data matches. The list is kept by hand: a new constant must
 * also be added to all(), or isKnown answers false for it.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Every field type the level format and the field rules know (the `type` of a field record).
namespace plunio::FieldTypes {

// FieldRules::outsideValue gives this same string for a neighbour past the edge, and Grid::isField
// answers false for it.
inline const QString INVISIBLE = QStringLiteral("INVISIBLE");
inline const QString EMPTY = QStringLiteral("EMPTY");
inline const QString GATHER = QStringLiteral("GATHER");
inline const QString OBSTACLE = QStringLiteral("OBSTACLE");
inline const QString RANDOM = QStringLiteral("RANDOM");
inline const QString DEATH = QStringLiteral("DEATH");
inline const QString START = QStringLiteral("START");
// Grid::isAnyEndField looks for this text inside a type, so a new type whose name contains END
// would count as a finish too.
inline const QString END = QStringLiteral("END");
// Grid::isEndFieldByIndex builds such names as "END_" plus the hero, so the part after the
// underscore must equal the hero's name exactly, lower case included.
inline const QString END_main = QStringLiteral("END_main");
inline const QString END_b1 = QStringLiteral("END_b1");
inline const QString PUSH = QStringLiteral("PUSH");
inline const QString ONE_STEP = QStringLiteral("ONE_STEP");
inline const QString TELEPORT = QStringLiteral("TELEPORT");
inline const QString CONTAINER = QStringLiteral("CONTAINER");
inline const QString TELEPORT_BUTTON = QStringLiteral("TELEPORT_BUTTON");
inline const QString DARKNESS = QStringLiteral("DARKNESS");
inline const QString DOOR_BUTTON = QStringLiteral("DOOR_BUTTON");
inline const QString SWITCH_DOOR = QStringLiteral("SWITCH_DOOR");
// Opening is a change of type: Grid::canEntry blocks SWITCH_DOOR but not this one.
inline const QString SWITCH_DOOR_OPEN = QStringLiteral("SWITCH_DOOR_OPEN");
inline const QString TORCH = QStringLiteral("TORCH");
inline const QString BULB = QStringLiteral("BULB");
inline const QString FUSE = QStringLiteral("FUSE");
inline const QString NPC_1 = QStringLiteral("NPC_1");
inline const QString NPC_2 = QStringLiteral("NPC_2");
// Grid::canEntry blocks this type, while NPC_1 and NPC_2 are the ones Grid::canMoveNpc accepts.
inline const QString NPC = QStringLiteral("NPC");
inline const QString LIGHTS_BUTTON = QStringLiteral("LIGHTS_BUTTON");
inline const QString TOGGLE_ELEMENT = QStringLiteral("TOGGLE_ELEMENT");
inline const QString FUSE_WIRE = QStringLiteral("FUSE_WIRE");
inline const QString DAMAGED_WIRE = QStringLiteral("DAMAGED_WIRE");
inline const QString DAMAGED_FUSE_WIRE = QStringLiteral("DAMAGED_FUSE_WIRE");
inline const QString REPAIRED_WIRE = QStringLiteral("REPAIRED_WIRE");
inline const QString TRAP = QStringLiteral("TRAP");
inline const QString TRAPS_BUTTON = QStringLiteral("TRAPS_BUTTON");
inline const QString SWAP_TRAP = QStringLiteral("SWAP_TRAP");
inline const QString HP_ADD = QStringLiteral("HP_ADD");
// The amount is kept in the record without the sign; Grid::getHp negates it for this type.
inline const QString HP_SUB = QStringLiteral("HP_SUB");
inline const QString ENERGY_ADD = QStringLiteral("ENERGY_ADD");
inline const QString ENERGY_SUB = QStringLiteral("ENERGY_SUB");
inline const QString MOVE_FIELD = QStringLiteral("MOVE_FIELD");
inline const QString MOVE_FIELD_SLOT = QStringLiteral("MOVE_FIELD_SLOT");
inline const QString MOVE_FIELD_INVALID = QStringLiteral("MOVE_FIELD_INVALID");
inline const QString MOVE_OBSTACLE = QStringLiteral("MOVE_OBSTACLE");
inline const QString MOVE_OBSTACLE_SLOT = QStringLiteral("MOVE_OBSTACLE_SLOT");
inline const QString MOVE_OBSTACLE_INVALID = QStringLiteral("MOVE_OBSTACLE_INVALID");
inline const QString OPPONENT = QStringLiteral("OPPONENT");
inline const QString OPPONENT_SLOT = QStringLiteral("OPPONENT_SLOT");
inline const QString SNAKES = QStringLiteral("SNAKES");
// An older door that only a note opens; the rules treat it as a closed door.
inline const QString SAY_DOOR = QStringLiteral("SAY_DOOR");
inline const QString BOMB = QStringLiteral("BOMB");
// A ghost's mark hides the cell's own type, which Grid then reads from typeBeforeGhost.
inline const QString GHOST = QStringLiteral("GHOST");
inline const QString PLUNIO = QStringLiteral("PLUNIO");
inline const QString VOVODIVU = QStringLiteral("VOVODIVU");

// Every type above; the loader refuses a record whose type is not among them.
inline QStringList all()
{
    return {INVISIBLE, EMPTY, GATHER, OBSTACLE, RANDOM, DEATH, START, END, END_main, END_b1,
            PUSH, ONE_STEP, TELEPORT, CONTAINER, TELEPORT_BUTTON, DARKNESS, DOOR_BUTTON,
            SWITCH_DOOR, SWITCH_DOOR_OPEN, TORCH, BULB, FUSE, NPC_1, NPC_2, NPC, LIGHTS_BUTTON,
            TOGGLE_ELEMENT, FUSE_WIRE, DAMAGED_WIRE, DAMAGED_FUSE_WIRE, REPAIRED_WIRE, TRAP,
            TRAPS_BUTTON, SWAP_TRAP, HP_ADD, HP_SUB, ENERGY_ADD, ENERGY_SUB, MOVE_FIELD,
            MOVE_FIELD_SLOT, MOVE_FIELD_INVALID, MOVE_OBSTACLE, MOVE_OBSTACLE_SLOT,
            MOVE_OBSTACLE_INVALID, OPPONENT, OPPONENT_SLOT, SNAKES, SAY_DOOR, BOMB, GHOST, PLUNIO,
            VOVODIVU};
}

// The match is exact and case-sensitive, so "end" and an empty type are both unknown.
// MUST_BE_COLLECTED is an item type and is not known here either.
inline bool isKnown(const QString &type)
{
    // Built on the first call and reused, as all() makes a new list each time.
    static const QStringList known = all();
    return known.contains(type);
}

// The item type that marks a thing that must be gathered before the finish counts.
inline const QString MUST_BE_COLLECTED = QStringLiteral("MUST_BE_COLLECTED");

} // namespace plunio::FieldTypes
