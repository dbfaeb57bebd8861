#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio::levels {

// Plays one level file headless and reports {file, program, speed, outcome, ticks}. The
// outcome is "win", a failure with its cause ("wrong-code:WATER", "unfinished:CODE END",
// "too-long-code"), "refused" when Play does not start the program, "load-error: ..." when
// the file cannot be read and "stalled" when the run ends without an outcome.
QJsonObject verifyLevel(const QString &file, bool validProgram, bool fast);

} // namespace plunio::levels
