#pragma once

#include "configurator/pickanswers.h"

#include <QtQml/qqml.h>

namespace plunio {

// Each element's configuration dialog holds its own answers.
struct PickAnswersForeign {
    Q_GADGET
    QML_FOREIGN(plunio::PickAnswers)
    QML_NAMED_ELEMENT(PickAnswers)
};

} // namespace plunio
