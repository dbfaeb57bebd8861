import QtQuick
import Plunio.Board

// The level editor's board: the live board model drawn as in play, with an editor cell over
// every field that takes drops and clicks, and the hero of each START field.
BoardRender {
    id: editorBoard
    objectName: "editorBoard"

    // While a ghost path is recorded clicks go to the recording.
    property bool recordGhostMode: levelEditor.recordGhostMode

    model: boardModel
    rows: boardModel.rows
    columns: boardModel.columns
    rulerEnabled: false
    gameRunning: false

    entities: Component {
        Rectangle {
            id: cellContent
            property int destinationIndex: -1
            // The cell's hero picture follows the field (its type and its hero).
            property url heroPicture: ""
            // A field the game does not draw is outlined, so that a new board of them shows.
            property bool undrawn: false
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.35)
            border.width: undrawn ? Math.max(1, Math.round(width / 40)) : 0
            function refresh() {
                const field = boardModel.get(destinationIndex)
                heroPicture = field && field.type === "START" ? levelEditor.heroPicture(field.data_character || "") : ""
                undrawn = !field || field.type === "INVISIBLE"
            }
            onDestinationIndexChanged: refresh()
            Connections {
                target: boardModel
                function onFieldChanged(index) { if (index === cellContent.destinationIndex) cellContent.refresh() }
                function onBoardChanged() { cellContent.refresh() }
            }
            ConfiguratorField {
                anchors.fill: parent
                destinationIndex: cellContent.destinationIndex
                onDropped: function(type, templateIndex, destinationIndex) {
                    levelEditor.updateBoard(type, templateIndex, destinationIndex)
                }
                onClicked: function(destinationIndex) { levelEditor.cellClicked(destinationIndex) }
            }
            Item {
                objectName: "editorUndrawn" + cellContent.destinationIndex
                anchors.fill: parent
                visible: cellContent.undrawn
            }
            Image {
                objectName: "editorHero" + cellContent.destinationIndex
                anchors.fill: parent
                source: cellContent.heroPicture
                visible: source != ""
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
