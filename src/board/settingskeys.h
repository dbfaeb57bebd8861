#pragma once

#include <QtCore/QString>

// The names, fields and values of a level's "settings" entries, byte-exact as level files
// spell them.
namespace plunio::SettingsKeys {

// The entries, in their order in a file.
inline const QString battery = QStringLiteral("battery");
inline const QString ghost = QStringLiteral("ghost");
inline const QString endCondition = QStringLiteral("endCondition");
inline const QString clockMode = QStringLiteral("clockMode");
inline const QString mode = QStringLiteral("mode");

// The fields of an entry.
inline const QString name = QStringLiteral("name");
inline const QString state = QStringLiteral("state");
inline const QString hero1 = QStringLiteral("hero1");
inline const QString hero2 = QStringLiteral("hero2");
inline const QString clockCount = QStringLiteral("clockCount");
inline const QString modeNumber = QStringLiteral("modeNumber");
inline const QString isCoop = QStringLiteral("isCoop");

// The two-player missions a "mode" entry names, 1 to this; 0 is a single-player level.
inline constexpr int missions = 6;

// The states of an on/off entry and of the end condition's heroes.
inline const QString on = QStringLiteral("on");
inline const QString off = QStringLiteral("off");

// The end condition's states: who has to reach the finish.
inline const QString any = QStringLiteral("any");
inline const QString specific = QStringLiteral("specific");
inline const QString all = QStringLiteral("all");
inline const QString allSameTime = QStringLiteral("all-same-time");

} // namespace plunio::SettingsKeys
