#pragma once

#include "popups/popupstack.h"

#include <QtQml/qqml.h>

namespace plunio {

// The popups by name for the views (`PopupStack.Number`); the one stack is `popupStack`.
struct PopupStackForeign {
    Q_GADGET
    QML_FOREIGN(plunio::PopupStack)
    QML_NAMED_ELEMENT(PopupStack)
    QML_UNCREATABLE("The popup stack is the code editor's: popupStack.")
};

} // namespace plunio
