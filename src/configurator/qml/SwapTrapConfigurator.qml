import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A trap that switches itself: every how many ticks it does.
ConfiguratorDialog {
    id: dialog
    objectName: "SwapTrapConfigurator"
    extraAnswer: function() { return { "frequency": frequency.value } }

    RowLayout {
        spacing: 12
        Label {
            text: "Czestotliwosc"
            color: dialog.textColor
        }
        SpinBox {
            id: frequency
            objectName: "swapTrapFrequency"
            from: 0
            to: 99
            editable: true
        }
    }
}
