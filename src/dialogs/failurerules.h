#pragma once

#include "dialogs/dialoglook.h"

namespace plunio {

// The unfinished dialog for a reason: "CODE END", "NOT COLLECT COIN", "DARKENSS" (a step into
// the dark); any other reason keeps the description and picture of `previous`.
DialogLook unfinishedLook(const QString &reason, const DialogLook &previous);
// The wrong-code dialog: one text for every cause.
DialogLook wrongCodeLook();
DialogLook tooLongCodeLook();
// The described error of a two-player client: the text and the wait button by `description`,
// the picture by hero; an unknown description keeps the wait button of `previous`.
DialogLook describedErrorLook(const QString &description, const QString &hero, bool coop, const DialogLook &previous);
// The failure-cause notice: text and picture by cause and hero; an unknown cause shows the base
// look (no text, the main hero's large picture).
DialogLook failCodeLook(const QString &cause, const QString &hero);
DialogLook serverErrorLook();

// What each dialog looks like before its first showing.
DialogLook initialLook(DialogKind kind);

} // namespace plunio
