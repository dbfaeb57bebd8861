#pragma once

#include "dialogs/dialogkind.h"
#include "dialogs/finishstate.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

namespace plunio {

// One instance of the dialog set: its kind, the state of a Finish dialog (None for the others)
// and the object name its view, the tests and the tutorial find it by.
struct DialogInstance {
    DialogKind kind;
    FinishState state;
    QString objectName;

    bool operator==(const DialogInstance &other) const = default;
};

// The view document of a kind's dialogs, a name in this module's qml folder
// ("ViewLevelFinish.qml", ...).
QString dialogDocument(DialogKind kind);

// The dialog set's 19 instances, in the set's table order.
const QList<DialogInstance> &dialogInstances();
// The instance of that kind and state; nothing for a pair the set lacks (a Finish dialog
// without a state, a failure with one).
std::optional<DialogInstance> dialogInstance(DialogKind kind, FinishState state = FinishState::None);
// The instance an object name names; nothing for any other text.
std::optional<DialogInstance> dialogInstanceNamed(QStringView objectName);

} // namespace plunio
