import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// A moving field or moving obstacle: the other cells of its path in the order clicked, whether
// it comes back along it, and how many ticks it rests at each end.
ConfiguratorDialog {
    id: dialog
    objectName: "MoveFieldConfigurator"
    picks: [{ text: "moving.positions", key: "positions", many: true, sort: false }]
    checks: [{ text: "returning", key: "returning" }]
    defaults: ({ "positions": [], "returning": false })
    extraAnswer: function() { return { "frequency": frequency.value } }

    RowLayout {
        spacing: 12
        Header2 {
            text: qsTranslate("app.views.levelEditor", "dialogs.frequency")
        }
        EditorSpinBox {
            id: frequency
            objectName: "moveFieldFrequency"
        }
    }
}
