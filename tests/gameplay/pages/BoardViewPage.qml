import QtQuick
import Plunio.Characters
import Plunio.Board
import Plunio.UiKit

// The gameplay screen's board view alone, on the game's own objects, made when `wanted` is set
// by an asynchronous loader, as the gameplay screen makes it.
Item {
    id: page
    // What the shell hands the board views and the kit.
    Binding { target: ItemTable; property: "source"; value: zr_gameController }
    Binding { target: BoardViews; property: "rulerEnabled"; value: viewRoot.rullerEnabled }
    Binding { target: BoardViews; property: "gameRunning"; value: zr_blocksController.gameRunning }
    Binding { target: BoardViews; property: "editMode"; value: viewRoot.isEditMode }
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
