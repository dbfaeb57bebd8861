import QtQuick
import QtQuick.Layouts
import Plunio.Board
import Plunio.UiKit

// Picks the cells a light switch turns: the live board over the whole screen, cells toggled in
// click order, and "Save" answering them. It has no cancel. It serves palette entries of type
// LIGHT_SWITCH, which no palette holds yet.
Item {
    id: popup
    objectName: "addLightSwitchPopup"
    visible: false

    property var onSaved: null

    // Shows the board afresh; `saved` gets the chosen cell indices.
    function show(saved) {
        boardSelection.beginMany(false)
        onSaved = saved || null
        board.model = boardModel
        board.rows = boardModel.rows
        board.columns = boardModel.columns
        visible = true
    }
    function save() {
        const picked = boardSelection.finish()
        const to = onSaved
        onSaved = null
        visible = false
        board.model = null
        if (to)
            to(picked)
    }

    Rectangle {
        anchors.fill: parent
        color: "#22282e"
    }
    // Nothing under the overlay takes the presses while it is shown.
    MouseArea {
        anchors.fill: parent
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Header1 {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("app.views.levelEditor", "dialogs.select.title")
        }
        BoardRender {
            id: board
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: null
            blocked: true
            rulerEnabled: false
            gameRunning: false
            entities: Component {
                Rectangle {
                    property int destinationIndex: -1
                    color: boardSelection.selection.indexOf(destinationIndex) >= 0 ? Qt.rgba(1, 0, 0, 0.2) : "transparent"
                    ConfiguratorField {
                        objectName: "lightSwitchCell" + destinationIndex
                        anchors.fill: parent
                        destinationIndex: parent.destinationIndex
                        onClicked: function(index) { boardSelection.click(index) }
                    }
                }
            }
        }
        EditorButton {
            objectName: "lightSwitchSave"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("app.views.levelEditor", "dialogs.lightSwitch.save")
            onClicked: popup.save()
        }
    }
}
