import QtQuick
import Plunio.UiKit
import Plunio.Board

// The board view: the cells of a board model, the sliding boxes and figures, the layers the
// owner fills (moving platforms, enemies, heroes), the ruler and the field tooltips. What it
// shows besides the cells is held by its `scene` (a BoardScene); the view only draws it and
// forwards clicks.
Item {
    id: render

    // The board model whose records are drawn.
    property alias model: cells.model
    // The BoardScene of the same board: sprites, ruler, tooltips (may be null: cells only).
    property var scene: null
    property int columns: model ? model.columns : 0
    property int rows: model ? model.rows : 0
    // Side of one cell in pixels: the grid fits the view and is centred in it.
    readonly property real cellSize: columns > 0 && rows > 0 ? Math.min(width / columns, height / rows) : 0
    // The cell repeater; its clear() removes every box and figure sprite.
    readonly property alias fields: cells
    // No box or figure sprites (a board shown only for choosing cells).
    property bool blocked: false
    // Milliseconds a box or figure slides.
    property int animationDuration: 700
    // Drawn over every cell with its destinationIndex set (the level editor's drop targets).
    property Component entities: null
    // The three layers the owner fills.
    readonly property alias animatedItemsArea: animatedLayer
    readonly property alias opponentsArea: opponentsLayer
    readonly property alias gameArea: gameLayer
    // While true, clicks measure with the ruler instead of opening tooltips.
    property bool rulerEnabled: BoardViews.rulerEnabled
    // A run is going on (no ruler, no random preview).
    property bool gameRunning: BoardViews.gameRunning
    // The editor is open: no click area.
    property bool editMode: BoardViews.editMode
    // The level help is shown over the board (no random preview); its holder binds it.
    property bool levelHelpShown: false
    // Whether a random cell's preview may cycle (no run, no help shown, no editor); the cells
    // read this and the next from the view, where they show a preview.
    readonly property bool previewActive: !gameRunning && !levelHelpShown && !editMode
    // The picture of a random candidate, by item name; the editor's item table by default.
    property var itemPicture: function(name, candidate) {
        const data = ItemTable.record(name)
        if (data && data.length > 1 && data[1])
            return data[1]
        return candidate && candidate.foreground ? zr_style.themePicture("modificators", candidate.foreground) : ""
    }

    signal loaded()
    signal boardClicked()

    function getChildAt(x, y) {
        if (cellSize <= 0 || x < 0 || y < 0 || x >= columns * cellSize || y >= rows * cellSize)
            return null
        return cells.itemAt(Math.floor(y / cellSize) * columns + Math.floor(x / cellSize))
    }
    function getChildByIndex(index) {
        return cells.itemAt(index)
    }
    function forceUpdate() {
        grid.forceLayout()
    }
    onBlockedChanged: if (scene) scene.sprites.blocked = blocked

    Item {
        id: board
        width: render.columns * render.cellSize
        height: render.rows * render.cellSize
        anchors.centerIn: parent

        Grid {
            id: grid
            columns: Math.max(1, render.columns)
            Repeater {
                id: cells
                signal clear()
                onClear: if (render.scene) render.scene.sprites.clear()
                delegate: BoardCell {
                    view: render
                    onTypeChanged: if (index === render.columns * render.rows - 1) render.loaded()
                }
                onItemAdded: function(index, item) {
                    if (index === render.columns * render.rows - 1)
                        render.loaded()
                }
            }
        }

        // The owner's entity over each cell (the level editor's drop targets), above every cell
        // and below the boxes, figures and layers; none on a board that has no entities.
        Repeater {
            model: render.entities ? cells.count : 0
            delegate: Loader {
                required property int index
                x: (index % Math.max(1, render.columns)) * render.cellSize
                y: Math.floor(index / Math.max(1, render.columns)) * render.cellSize
                width: render.cellSize
                height: render.cellSize
                sourceComponent: render.entities
                onLoaded: if (item.hasOwnProperty("destinationIndex")) item.destinationIndex = index
            }
        }

        // Boxes and figures.
        Repeater {
            model: render.scene && !render.blocked ? render.scene.sprites.sprites : null
            delegate: Image {
                id: sprite
                required property int positionIndex
                required property string type
                required property string note
                property bool ready: false
                width: render.cellSize
                height: render.cellSize
                // The slide runs in cell units, so a resize of the board moves no sprite slowly.
                property real column: positionIndex % Math.max(1, render.columns)
                property real row: Math.floor(positionIndex / Math.max(1, render.columns))
                x: column * render.cellSize
                y: row * render.cellSize
                source: zr_style.themePicture("modificators", type === "push" ? "action-push-object-1.png" : note)
                Behavior on column { enabled: sprite.ready; NumberAnimation { duration: render.animationDuration } }
                Behavior on row { enabled: sprite.ready; NumberAnimation { duration: render.animationDuration } }
                Component.onCompleted: ready = true
            }
        }

        Item { id: animatedLayer; anchors.fill: parent }
        Item { id: opponentsLayer; anchors.fill: parent }
        Item { id: gameLayer; anchors.fill: parent }

        // The ruler.
        Item {
            id: rulerArea
            objectName: "rulerArea"
            anchors.fill: parent
            visible: render.rulerEnabled && !render.gameRunning && render.scene !== null
            onVisibleChanged: if (!visible && render.scene) render.scene.ruler.clear()
            Repeater {
                model: rulerArea.visible ? render.columns * render.rows : 0
                delegate: Rectangle {
                    required property int index
                    readonly property var ruler: render.scene.ruler
                    // Reading first and second keeps the binding in step with the ruler.
                    visible: ruler.first >= -1 && ruler.second >= -1 && ruler.isHighlighted(index)
                    x: (index % render.columns) * render.cellSize
                    y: Math.floor(index / render.columns) * render.cellSize
                    width: render.cellSize
                    height: render.cellSize
                    color: "#39B54A"
                    opacity: 0.5
                }
            }
            Rectangle {
                objectName: "rulerDistance"
                readonly property var ruler: render.scene ? render.scene.ruler : null
                visible: ruler !== null && ruler.second >= 0 && ruler.distance > 0
                width: render.cellSize * 0.6
                height: width
                radius: width / 2
                color: "white"
                x: ruler && ruler.second >= 0 ? (ruler.second % render.columns) * render.cellSize + render.cellSize * 0.2 : 0
                y: ruler && ruler.second >= 0 ? Math.floor(ruler.second / render.columns) * render.cellSize + render.cellSize * 0.2 : 0
                Text {
                    anchors.centerIn: parent
                    text: parent.ruler ? parent.ruler.distance : ""
                    color: "#39B54A"
                    font.pixelSize: Math.max(1, render.cellSize / 2)
                    font.family: zr_style.luckiestGuyRegular
                }
            }
        }

        // The field tooltips.
        Item {
            id: tooltipArea
            anchors.fill: parent
            visible: !render.rulerEnabled && render.scene !== null
            onVisibleChanged: if (!visible && render.scene) render.scene.tooltips.closeAll()
            readonly property var tips: render.scene ? render.scene.tooltips : null
            readonly property int open: tips ? tips.openIndex : -1
            Rectangle {
                visible: tooltipArea.open >= 0
                x: (tooltipArea.open % Math.max(1, render.columns)) * render.cellSize - 5
                y: Math.floor(tooltipArea.open / Math.max(1, render.columns)) * render.cellSize - 5
                width: render.cellSize + 10
                height: render.cellSize + 10
                color: "transparent"
                border.color: "white"
                border.width: 5
                BoardTooltip {
                    readonly property real vf: zr_layoutSystem.actualVerticalFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -20 * vf
                    height: 68 * vf
                    state: tooltipArea.open >= 0 ? tooltipArea.tips.state : "NULL"
                    dataKey: tooltipArea.tips ? tooltipArea.tips.dataKey : ""
                    text: tooltipArea.tips && tooltipArea.tips.textKey ? translated(tooltipArea.tips.textKey, "") : ""
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: !render.editMode
            onClicked: function(mouse) {
                render.boardClicked()
                const child = render.getChildAt(mouse.x, mouse.y)
                if (!child || !render.scene)
                    return
                if (render.rulerEnabled)
                    render.scene.ruler.click(child.dataIndex)
                else
                    render.scene.tooltips.click(child.dataIndex)
            }
        }
    }
}
