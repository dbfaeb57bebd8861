#pragma once

#include "editor/keptstriprows.h"

#include <QtQml/qqml.h>

namespace plunio {

// The rows a program strip keeps, made by each strip: `KeptStripRows { shown: ...; running: ... }`.
struct KeptStripRowsForeign {
    Q_GADGET
    QML_FOREIGN(plunio::KeptStripRows)
    QML_NAMED_ELEMENT(KeptStripRows)
};

} // namespace plunio
