#pragma once

#include "dialogs/dialoglook.h"

namespace plunio {

// The win, draw and loss dialog in one of its thirteen states ("STATE_MENU_NEXT", ...): title,
// description, picture, buttons and sound for the winner it was shown with. The winner counts
// only in a two-player role.
DialogLook finishLook(const QString &state, const QString &winner, const DialogSituation &situation);

} // namespace plunio
