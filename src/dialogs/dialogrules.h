#pragma once

#include "dialogs/dialoglook.h"
#include "dialogs/finishstate.h"

#include <QtCore/QVariantList>

namespace plunio {

// One button of a dialog's button row: the name it is pressed by, the object name of its item,
// its text and whether it is drawn outlined (secondary) instead of filled.
struct DialogButton {
    QString name;
    QString objectName;
    DialogText text;
    bool secondary = true;
};

// The button row of a dialog in its look, left to right (the close button is not in the row).
QList<DialogButton> buttonRow(DialogKind kind, const DialogLook &look);

// What a dialog shows after show(arguments): (winner, percent) for the win, draw and loss
// dialog, (reason or cause or description, hero) for the others.
DialogLook lookFor(DialogKind kind, FinishState state, const QVariantList &arguments,
                   const DialogSituation &situation, const DialogLook &previous);

} // namespace plunio
