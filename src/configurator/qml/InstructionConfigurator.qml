import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// The help-page editor: a check box per concept whose help page the level shows. It opens and
// closes with the core's `helpPagesEditor`, which holds the ticks and writes the level's flags.
EditorDialog {
    id: dialog
    objectName: "InstructionConfigurator"

    readonly property var core: helpPagesEditor

    title: qsTranslate("app.views.levelEditor", "helpPages.title")

    // Closed by a button: the core decides (a dialog hidden from outside leaves it pending).
    onAccepted: core.accept()
    onRejected: core.reject()
    Connections {
        target: dialog.core
        function onOpenedChanged() {
            if (dialog.core.opened)
                dialog.open()
            else
                dialog.close()
        }
    }

    ColumnLayout {
        spacing: 4 * dialog.vf

        Header2 {
            Layout.bottomMargin: 8 * dialog.vf
            text: qsTranslate("app.views.levelEditor", "helpPages.mechanisms")
        }
        Repeater {
            model: dialog.core.rows
            delegate: EditorCheckBox {
                required property var modelData
                objectName: "InstructionConfigurator_" + modelData.flag
                text: Tr.text("app." + modelData.text)
                checked: dialog.core.flags[modelData.flag] === true
                onToggled: dialog.core.setFlag(modelData.flag, checked)
            }
        }
    }
}
