#pragma once

#include "dialogs/dialoglook.h"

#include <QtCore/QString>

namespace plunio {

// What a two-player client's described-error dialog tells: its own program went wrong, the
// other player's did, the host's run was unfinished, or blocks are left empty.
enum class DescribedError { Other, MyCodeWrong, OpponentCodeWrong, Unfinished, EmptyBlocks };
// "MY_CODE_WRONG", "OPPONENT_CODE_WRONG", "UNFINISHED", "EMPTY_BLOCKS"; "" for Other.
QString describedErrorName(DescribedError error);
DescribedError describedErrorOf(QStringView description);

// The unfinished dialog for a reason (an outcome cause): the program's end, coins left behind,
// a step into the dark; any other reason keeps the description and picture of `previous`.
DialogLook unfinishedLook(const QString &reason, const DialogLook &previous);
// The wrong-code dialog: one text for every cause.
DialogLook wrongCodeLook();
DialogLook tooLongCodeLook();
// The described error of a two-player client: the text and the wait button by `description`,
// the picture by hero; an unknown description keeps the wait button of `previous`.
DialogLook describedErrorLook(const QString &description, const QString &hero, bool coop, const DialogLook &previous);
// The failure-cause notice: text and picture by cause (the type of the host's message) and hero;
// an unknown cause shows the base look (no text, the main hero's large picture).
DialogLook failCodeLook(const QString &cause, const QString &hero);
DialogLook serverErrorLook();

// What each dialog looks like before its first showing.
DialogLook initialLook(DialogKind kind);

} // namespace plunio
