import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The help-page editor: a check box per concept whose help page the level shows. It opens and
// closes with the core's `helpPagesEditor`, which holds the ticks and writes the level's flags.
Dialog {
    id: dialog
    objectName: "InstructionConfigurator"

    // Reads a translation key.
    required property var tr
    readonly property var core: helpPagesEditor

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "#22282e" }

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
        anchors.centerIn: parent
        spacing: 12

        Label {
            text: dialog.tr("app.views.levelEditor.helpPages.title")
            color: "white"
            font.pixelSize: 24
        }
        Label {
            text: dialog.tr("app.views.levelEditor.helpPages.mechanisms")
            color: "white"
        }
        Repeater {
            model: dialog.core.rows
            delegate: CheckBox {
                required property var modelData
                objectName: "InstructionConfigurator_" + modelData.flag
                text: dialog.tr("app." + modelData.text)
                checked: dialog.core.flags[modelData.flag] === true
                onToggled: dialog.core.setFlag(modelData.flag, checked)
                palette.windowText: "white"
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "InstructionConfiguratorOk"
            text: dialog.tr("app.views.levelEditor.ok")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "InstructionConfiguratorCancel"
            text: dialog.tr("app.views.levelEditor.cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
