#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The hero ids that level files, records and event types spell heroes with.
namespace plunio::Heros {

inline const QString PLUNIO = QStringLiteral("main");
inline const QString VOVODIVU = QStringLiteral("b1");
inline const QString RAROREDUD = QStringLiteral("b2");

// Every hero id, in the order the game starts their event loops.
inline QStringList all() { return {PLUNIO, VOVODIVU, RAROREDUD}; }

} // namespace plunio::Heros
