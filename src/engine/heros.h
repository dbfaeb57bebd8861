#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The hero ids that level files, records and event types spell heroes with.
namespace plunio::Heros {

inline const QString PLUNIO = QStringLiteral("main");
inline const QString VOVODIVU = QStringLiteral("b1");
inline const QString RAROREDUD = QStringLiteral("b2");

// Every hero id, in the order the game starts their event loops. The one list of them: it lives
// with the engine, the lowest library, so the engine, the board, the heroes and the game all
// read the same one.
inline QStringList all() { return {PLUNIO, VOVODIVU, RAROREDUD}; }

} // namespace plunio::Heros
