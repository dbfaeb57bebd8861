#pragma once

#include "uikit/blocksizes.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

#include <QtQml/qqml.h>

namespace plunio {

// LayoutSystem as a QML type, so a root document or a test can create zr_layoutSystem itself.
struct LayoutSystemForeign {
    Q_GADGET
    QML_FOREIGN(plunio::LayoutSystem)
    QML_NAMED_ELEMENT(LayoutSystem)
};

struct BlockSizesForeign {
    Q_GADGET
    QML_FOREIGN(plunio::BlockSizes)
    QML_ANONYMOUS
};

// The style table as a QML type: `Style { id: zr_style; layoutSystem: zr_layoutSystem }`.
// Registers the nine font files with the application's font database when created.
class StyleQml : public Style
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Style)
public:
    explicit StyleQml(QObject *parent = nullptr);
};

} // namespace plunio
