import QtQuick
import Plunio.UiKit

// The pictures of one board cell (Field adds the type's name for the editor's palettes): the
// finish mark, the background, the wall behind lamps and wires, and the overlay, turned by its
// orientation. The cell is itself its bottom picture, and only the pictures over it get an item
// of their own, so a board of many cells (most of a large board's cells draw nothing, most
// others one picture) holds about one item per cell.
Image {
    id: field

    // The field type of the record drawn.
    property string type: ""
    // Picture name in media/<theme>/fields/ (empty: none).
    property string fieldBackground: ""
    // Picture name in media/<theme>/modificators/, possibly with a subfolder (empty: none).
    property string fieldForeground: ""
    // Degrees the overlay is turned by.
    property real foregroundImageRotation: 0
    // Kept for the callers that set them; a cell draws no outline.
    property bool hasLBorder: false
    property bool hasTBorder: false
    property color borderColor: "transparent"

    readonly property var wallTypes: ["BULB", "TORCH", "TOGGLE_ELEMENT", "DAMAGED_WIRE", "FUSE_WIRE", "FUSE",
                                      "DAMAGED_FUSE_WIRE"]
    readonly property bool isWall: wallTypes.indexOf(type) >= 0
    // A moving platform or obstacle is drawn by the layer that slides it, not by its cell.
    readonly property var movingTypes: ["MOVE_FIELD", "MOVE_FIELD_INVALID", "MOVE_OBSTACLE", "MOVE_OBSTACLE_INVALID"]
    readonly property bool movesAlong: movingTypes.indexOf(type) >= 0

    // The pictures drawn, bottom to top: {url, turn}.
    readonly property var layers: {
        if (movesAlong)
            return []
        const drawn = []
        const add = function(url, turn) {
            if (url.toString() !== "")
                drawn.push({ url: url, turn: turn })
        }
        if (type === "END")
            add(pictureUrl("fields", "meta1.png"), 0)
        add(pictureUrl("fields", fieldBackground), 0)
        if (isWall)
            add(pictureUrl("fields", "wall.png"), 0)
        add(pictureUrl("modificators", fieldForeground), foregroundImageRotation)
        return drawn
    }
    // The bottom picture is the cell's own unless it is turned (that would turn the whole cell).
    readonly property bool drawsBottom: layers.length > 0 && layers[0].turn === 0
    readonly property int firstOver: drawsBottom ? 1 : 0

    // The URL of a themed picture (the style knows where pictures live).
    function pictureUrl(folder, name) {
        return zr_style.themePicture(folder, name)
    }

    visible: !movesAlong
    source: drawsBottom ? layers[0].url : ""

    // The pictures over the bottom one, made as children of the cell below what the owner lays
    // over the cell. They are counted, not listed, so a picture that changes (a switch turned)
    // changes its source and is not made again.
    ShownPart {
        model: field.layers.length - field.firstOver
        into: field
        Image {
            required property int index
            readonly property var drawn: field.layers[field.firstOver + index]
            anchors.fill: parent
            rotation: drawn ? drawn.turn : 0
            source: drawn ? drawn.url : ""
        }
    }
}
