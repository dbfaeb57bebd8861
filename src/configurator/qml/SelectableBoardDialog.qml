import QtQuick
import Plunio.Board

// The board selection through which the editor's dialogs pick fields on the live board: several
// fields (sorted or in click order) or a single one. It opens over the dialog that asked, which
// stays open; OK answers the fields picked in this opening, Cancel answers nothing.
EditorDialog {
    id: dialog
    objectName: "selectBoardDialog"

    property var onPicked: null
    property var onCancelled: null

    function show(shouldSort, picked, cancelled) {
        boardSelection.beginMany(shouldSort !== false)
        onPicked = picked
        onCancelled = cancelled || null
        open()
    }
    function selectOne(picked, cancelled) {
        boardSelection.beginOne()
        onPicked = picked
        onCancelled = cancelled || null
        open()
    }

    buttonName: "selectBoard"
    title: qsTranslate("app.views.levelEditor", "dialogs.select.title")
    // The board takes the most room the window gives.
    width: roomWidth
    height: roomHeight
    z: 10

    onAccepted: {
        const answer = boardSelection.finish()
        const picked = onPicked
        onPicked = null
        onCancelled = null
        if (picked)
            picked(answer)
    }
    onRejected: {
        boardSelection.cancel()
        const cancelled = onCancelled
        onPicked = null
        onCancelled = null
        if (cancelled)
            cancelled()
    }

    BoardRender {
        anchors.fill: parent
        model: boardModel
        rows: boardModel.rows
        columns: boardModel.columns
        blocked: true
        rulerEnabled: false
        gameRunning: false
        entities: Component {
            Rectangle {
                property int destinationIndex: -1
                color: boardSelection.selection.indexOf(destinationIndex) >= 0 ? Qt.rgba(1, 0, 0, 0.2) : "transparent"
                ConfiguratorField {
                    objectName: "selectCell" + destinationIndex
                    anchors.fill: parent
                    destinationIndex: parent.destinationIndex
                    onClicked: function(index) { boardSelection.click(index) }
                }
            }
        }
    }
}
