import QtQuick
import Plunio.Characters

// The gameplay screen's board view alone, on the game's own objects, made when `wanted` is set
// by an asynchronous loader, as the gameplay screen makes it.
Item {
    id: page
    property bool wanted: false
    readonly property var board: loader.item
    // The platforms and enemies the board view draws.
    readonly property var boardMovingThings: movingThings

    Loader {
        id: loader
        anchors.fill: parent
        active: page.wanted
        asynchronous: true
        sourceComponent: GridPanel {
            objectName: "gameBoard"
            panel: viewRoot.gridPanel
            scene: boardScene
            movingThings: page.boardMovingThings
        }
    }
}
