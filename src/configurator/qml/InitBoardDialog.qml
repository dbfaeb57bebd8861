import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// The new-board dialog: the columns and rows of a new level's board of INVISIBLE fields, 10 by 5
// each time it opens, within the sides a level may have.
EditorDialog {
    id: dialog
    objectName: "initBoardDialog"
    buttonName: "newBoard"

    title: qsTranslate("app.views.levelEditor", "dialogs.newBoard.title")

    onVisibleChanged: {
        if (visible) {
            columnsBox.value = 10
            rowsBox.value = 5
        }
    }
    onAccepted: editedLevel.newLevel(columnsBox.value, rowsBox.value)

    GridLayout {
        columns: 2
        columnSpacing: 24 * dialog.vf
        rowSpacing: 12 * dialog.vf
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.newBoard.columns") }
        EditorSpinBox {
            id: columnsBox
            objectName: "newBoardColumns"
            from: editedLevel.minSide
            to: editedLevel.maxColumns
        }
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.newBoard.rows") }
        EditorSpinBox {
            id: rowsBox
            objectName: "newBoardRows"
            from: editedLevel.minSide
            to: editedLevel.maxRows
        }
    }
}
