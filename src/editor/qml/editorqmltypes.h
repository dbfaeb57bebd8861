#pragma once

#include "editor/blockkinds.h"
#include "editor/keptstriprows.h"

#include <QtQml/qqml.h>

namespace plunio {

// The rows a program strip keeps, made by each strip: `KeptStripRows { shown: ...; running: ... }`.
struct KeptStripRowsForeign {
    Q_GADGET
    QML_FOREIGN(plunio::KeptStripRows)
    QML_NAMED_ELEMENT(KeptStripRows)
};

// The families a block is drawn by, compared by name: `block.family === BlockFamily.Stacked`.
struct BlockFamilyForeign {
    Q_GADGET
    QML_FOREIGN(plunio::BlockFamilies)
    QML_NAMED_ELEMENT(BlockFamily)
    QML_UNCREATABLE("Block families are names only.")
};

} // namespace plunio
