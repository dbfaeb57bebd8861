import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A moving field or moving obstacle: the other cells of its path in the order clicked, whether
// it comes back along it, and how many ticks it rests at each end.
ConfiguratorDialog {
    id: dialog
    objectName: "MoveFieldConfigurator"
    plainBackground: true
    picks: [{ text: "Dodaj pozostale polozenia", key: "positions", many: true, sort: false }]
    checks: [{ text: "Returning", key: "returning" }]
    defaults: ({ "positions": [], "returning": false })
    extraAnswer: function() { return { "frequency": frequency.value } }

    RowLayout {
        spacing: 12
        Label {
            text: "Czestotliwosc"
            color: dialog.textColor
        }
        SpinBox {
            id: frequency
            objectName: "moveFieldFrequency"
            from: 0
            to: 99
            editable: true
        }
    }
}
