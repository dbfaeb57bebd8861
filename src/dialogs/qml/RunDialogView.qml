import QtQuick

// The plain look of one end-of-run dialog until its own screen arrives: a dimmed layer with
// the dialog's message and its buttons, shown while the C++ dialog is visible.
Rectangle {
    id: _runDialog

    // The RunDialog object (gameDialogs.dialog(name)).
    property var dialog: null

    anchors.fill: parent
    visible: !!dialog && dialog.visible
    color: "#99000000"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.pixelSize: 22
            text: _runDialog.dialog ? String(_runDialog.dialog.arguments[0] || _runDialog.dialog.objectName) : ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: _runDialog.dialog ? _runDialog.dialog.buttons : []
                delegate: Rectangle {
                    width: 96
                    height: 40
                    radius: 8
                    color: "#f0c040"
                    objectName: "runDialogButton_" + modelData

                    Text {
                        anchors.centerIn: parent
                        text: modelData
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: _runDialog.dialog.press(modelData)
                    }
                }
            }
        }
    }
}
