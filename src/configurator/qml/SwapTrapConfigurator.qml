import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// A trap that switches itself: every how many ticks it does.
ConfiguratorDialog {
    id: dialog
    objectName: "SwapTrapConfigurator"
    extraAnswer: function() { return { "frequency": frequency.value } }

    RowLayout {
        spacing: 12
        Header2 {
            text: qsTranslate("app.views.levelEditor", "dialogs.frequency")
        }
        EditorSpinBox {
            id: frequency
            objectName: "swapTrapFrequency"
        }
    }
}
