/*
 * Defines the logging category that prints under the name "plunio.network".
 */
#include "network/networklog.h"

namespace plunio {

Q_LOGGING_CATEGORY(lcNetwork, "plunio.network")

} // namespace plunio
