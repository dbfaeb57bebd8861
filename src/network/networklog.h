#pragma once

#include <QtCore/QLoggingCategory>

namespace plunio {

// The two-player mode's log: connection states and every dropped frame with its reason.
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)

} // namespace plunio
