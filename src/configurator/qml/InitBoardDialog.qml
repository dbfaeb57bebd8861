import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The new-board dialog: the columns and rows of a board of INVISIBLE fields, 10 by 5 each time
// it opens.
Dialog {
    id: dialog
    objectName: "initBoardDialog"

    width: 300
    height: 400
    modal: true
    title: "New..."
    anchors.centerIn: parent

    onVisibleChanged: {
        if (visible) {
            columnsBox.value = 10
            rowsBox.value = 5
        }
    }
    onAccepted: levelEditor.newBoard(columnsBox.value, rowsBox.value)

    GridLayout {
        columns: 2
        anchors.fill: parent
        Label { text: "Columns" }
        SpinBox {
            id: columnsBox
            objectName: "newBoardColumns"
            from: 0
            to: 99
            editable: true
        }
        Label { text: "Rows" }
        SpinBox {
            id: rowsBox
            objectName: "newBoardRows"
            from: 0
            to: 99
            editable: true
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "newBoardOk"
            text: "OK"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "newBoardCancel"
            text: "Cancel"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
