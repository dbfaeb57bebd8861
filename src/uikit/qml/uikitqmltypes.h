#pragma once

#include "uikit/blocksizes.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

#include <QtQml/QQmlParserStatus>
#include <QtQml/qqml.h>

class QJSEngine;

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

// QML reads style's tables as JavaScript objects of engine, each made once per change of its
// table, so the bindings that read a colour or a picture allocate nothing. The objects are
// shared by every reader: QML does not write into them.
void exportStyleTables(Style &style, QJSEngine &engine);

// The style table as a QML type: `Style { id: zr_style; layoutSystem: zr_layoutSystem }`.
// Registers the nine font files with the application's font database when created, and gives
// its tables to the engine that creates it.
class StyleQml : public Style, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Style)
public:
    explicit StyleQml(QObject *parent = nullptr);
    void classBegin() override;
    void componentComplete() override {}
};

} // namespace plunio
