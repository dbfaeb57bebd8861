#pragma once

#include "dialogs/dialoglook.h"
#include "dialogs/finishstate.h"

namespace plunio {

// The win, draw and loss dialog in one of its thirteen states: title,
// description, picture, buttons and sound for the winner it was shown with. The winner counts
// only in a two-player role.
DialogLook finishLook(FinishState state, const QString &winner, const DialogSituation &situation);
// The same for the state's name; an unknown name is no state (the base look).
DialogLook finishLook(const QString &state, const QString &winner, const DialogSituation &situation);

} // namespace plunio
