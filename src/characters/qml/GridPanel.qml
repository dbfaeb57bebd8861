import QtQuick
import Plunio.Board

// The board panel: the board view and, in its game layer, one hero and one ghost per START
// field, drawn from the core board panel `panel` (the game's BoardPanel object). Refreshing,
// the ticks and the ghosts key are the panel's own: callers use it directly. The core knows
// only cells; this view draws them as large as it is laid out, and tells the core nothing of it.
Item {
    id: root

    // The core board panel (heroes, ghosts, field rules).
    property var panel: null
    // The board view's scene (sprites, ruler, tooltips, cell animations), may be null.
    property var scene: null
    // The moving things (platforms, enemies), may be null.
    property var movingThings: null
    readonly property var robots: panel
    readonly property var grid: panel ? panel.grid : null
    readonly property alias render: board
    readonly property real cellSize: board.cellSize
    // The heroes' items as drawn, for whoever must leave them in view.
    property var heroItems: []

    signal boardClicked()

    BoardRender {
        id: board
        anchors.fill: parent
        model: root.grid ? root.grid.model : null
        scene: root.scene
        onBoardClicked: root.boardClicked()
    }

    // The moving platforms and obstacles: a cell picture that slides along its path.
    Item {
        parent: board.animatedItemsArea
        anchors.fill: parent
        Repeater {
            model: root.movingThings && root.movingThings.animatedFields ? root.movingThings.animatedFields.entries : null
            delegate: Field {
                required property var model
                readonly property int cell: model.cellIndex
                objectName: "movingField" + model.positionIndex
                // Drawn as the field it carries (a platform, an obstacle), not as its own type.
                type: "EMPTY"
                fieldBackground: model.image || ""
                fieldForeground: model.foreground || ""
                width: board.cellSize
                height: board.cellSize
                x: (cell % Math.max(1, board.columns)) * board.cellSize
                y: Math.floor(cell / Math.max(1, board.columns)) * board.cellSize
                Behavior on x { enabled: !!model.animate; NumberAnimation { duration: 750 } }
                Behavior on y { enabled: !!model.animate; NumberAnimation { duration: 750 } }
            }
        }
    }

    Item {
        parent: board.opponentsArea
        anchors.fill: parent
        Repeater {
            model: root.movingThings && root.movingThings.opponents ? root.movingThings.opponents.entries : null
            delegate: Opponent {
                id: enemy
                readonly property int cell: model.cellIndex
                image: model.image
                width: board.cellSize
                height: board.cellSize
                x: (cell % Math.max(1, board.columns)) * board.cellSize
                y: Math.floor(cell / Math.max(1, board.columns)) * board.cellSize
                Behavior on x { enabled: !!model.animate; NumberAnimation { duration: 500 } }
                Behavior on y { enabled: !!model.animate; NumberAnimation { duration: 500 } }
            }
        }
    }

    Item {
        parent: board.gameArea
        anchors.fill: parent
        Repeater {
            model: root.panel ? root.panel.ghosts : []
            delegate: Ghost {
                required property var modelData
                actor: modelData
                stepSize: board.cellSize
                columns: board.columns
            }
        }
        Repeater {
            model: root.panel ? root.panel.heroes : []
            onItemAdded: (index, item) => root.heroItems = root.heroItems.concat([item])
            onItemRemoved: (index, item) => root.heroItems = root.heroItems.filter(other => other !== item)
            delegate: Robot {
                required property var modelData
                actor: modelData
                stepSize: board.cellSize
                columns: board.columns
            }
        }
    }
}
