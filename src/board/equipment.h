/*
 * Holds the spelling of the item names in one place, so code compares against a constant instead
 * of a loose string literal. The constants are inline, so every source that includes the header
 * shares the same string objects, and all() gathers them into a list in the order of their
 * declaration.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The 21 item names heroes carry and conditions ask about. PLANT is the coin.
namespace plunio::Equipment {

inline const QString PLANT = QStringLiteral("PLANT");
inline const QString POISON = QStringLiteral("POISON");
inline const QString BUCKET = QStringLiteral("BUCKET");
inline const QString ROD = QStringLiteral("ROD");
inline const QString FISH = QStringLiteral("FISH");
inline const QString WOOD = QStringLiteral("WOOD");
inline const QString BRANCH = QStringLiteral("BRANCH");
inline const QString ELIXIR_BROWN = QStringLiteral("ELIXIR_BROWN");
inline const QString ELIXIR_BLUE = QStringLiteral("ELIXIR_BLUE");
inline const QString ELIXIR_GREEN = QStringLiteral("ELIXIR_GREEN");
inline const QString KNIFE = QStringLiteral("KNIFE");
inline const QString PICK = QStringLiteral("PICK");
inline const QString FIGURINE = QStringLiteral("FIGURINE");
inline const QString KEY_BLUE = QStringLiteral("KEY_BLUE");
inline const QString KEY_GOLD = QStringLiteral("KEY_GOLD");
inline const QString KEY_RED = QStringLiteral("KEY_RED");
inline const QString MATCHSTICK = QStringLiteral("MATCHSTICK");
inline const QString FUSE_WIRE = QStringLiteral("FUSE_WIRE");
inline const QString ELECTRIC_WIRE = QStringLiteral("ELECTRIC_WIRE");
inline const QString NOTE_1 = QStringLiteral("NOTE_1");
inline const QString NOTE_2 = QStringLiteral("NOTE_2");

// Builds a new list on each call, so a caller may change its copy freely. The list is written out
// by hand: a constant added above is missing from it until it is named here too.
inline QStringList all()
{
    return {PLANT, POISON, BUCKET, ROD, FISH, WOOD, BRANCH, ELIXIR_BROWN, ELIXIR_BLUE,
            ELIXIR_GREEN, KNIFE, PICK, FIGURINE, KEY_BLUE, KEY_GOLD, KEY_RED, MATCHSTICK,
            FUSE_WIRE, ELECTRIC_WIRE, NOTE_1, NOTE_2};
}

} // namespace plunio::Equipment
