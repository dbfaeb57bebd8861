#pragma once

// Small boards for the rules' tests, drawn in the shared legend of tests/support/boardsketch.h.
#include "../support/boardsketch.h"

namespace fixture {

using sketch::cell;
using sketch::load;

} // namespace fixture
