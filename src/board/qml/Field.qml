import QtQuick

// The pictures of one board cell (also the picture of a moving platform): the finish mark, the
// background, the wall behind lamps and wires, and the overlay, turned by its orientation.
// Only the pictures there are get an item, so a board of many cells (most of a large board's
// cells draw nothing, most others one picture) holds no items that draw nothing.
Item {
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
    // Show the type's name when there is no picture (never on the game board).
    property bool textVisible: false

    readonly property bool isWall: ["BULB", "TORCH", "TOGGLE_ELEMENT", "DAMAGED_WIRE", "FUSE_WIRE", "FUSE",
                                    "DAMAGED_FUSE_WIRE"].indexOf(type) >= 0
    // A moving platform or obstacle is drawn by the layer that slides it, not by its cell.
    readonly property bool movesAlong: ["MOVE_FIELD", "MOVE_FIELD_INVALID", "MOVE_OBSTACLE",
                                        "MOVE_OBSTACLE_INVALID"].indexOf(type) >= 0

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

    // The URL of a themed picture (the style knows where pictures live).
    function pictureUrl(folder, name) {
        return zr_style.themePicture(folder, name)
    }

    visible: !movesAlong

    Repeater {
        model: field.layers
        delegate: Image {
            required property var modelData
            anchors.fill: parent
            rotation: modelData.turn
            source: modelData.url
        }
    }
    // The name is made only where it is asked for (the editor's palettes).
    Loader {
        anchors.centerIn: parent
        active: field.textVisible && !field.fieldBackground && !field.fieldForeground
        sourceComponent: Text {
            text: field.type
            color: "white"
            font.pixelSize: Math.max(6, field.height / 6)
        }
    }
}
