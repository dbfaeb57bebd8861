#pragma once

#include <QtCore/QString>

// The fields of the application state record, byte-exact as the hosting player stores them.
namespace plunio::AppStateKeys {

inline const QString showFirstStep = QStringLiteral("showFirstStep");
inline const QString showAppDownload = QStringLiteral("showAppDownload");
inline const QString doneLevelsArray = QStringLiteral("doneLevelsArray");
inline const QString playerCodes = QStringLiteral("playerCodes");
inline const QString coinsEarned = QStringLiteral("coinsEarned");

} // namespace plunio::AppStateKeys
