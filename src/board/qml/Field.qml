import QtQuick

// The pictures of one board cell (also the picture of a moving platform): the finish mark, the
// background, the wall behind lamps and wires, and the overlay, turned by its orientation.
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
    property bool hasLBorder: false
    property bool hasTBorder: false
    property color borderColor: "transparent"
    // Show the type's name when there is no picture (never on the game board).
    property bool textVisible: false

    readonly property bool isWall: ["BULB", "TORCH", "TOGGLE_ELEMENT", "DAMAGED_WIRE", "FUSE_WIRE", "FUSE",
                                    "DAMAGED_FUSE_WIRE"].indexOf(type) >= 0

    // The URL of a themed picture (the style knows where pictures live).
    function pictureUrl(folder, name) {
        return zr_style.themePicture(folder, name)
    }

    visible: ["MOVE_FIELD", "MOVE_FIELD_INVALID", "MOVE_OBSTACLE", "MOVE_OBSTACLE_INVALID"].indexOf(type) < 0

    Image {
        anchors.fill: parent
        visible: field.type === "END"
        source: visible ? field.pictureUrl("fields", "meta1.png") : ""
        asynchronous: false
    }
    Image {
        anchors.fill: parent
        source: field.pictureUrl("fields", field.fieldBackground)
    }
    Image {
        anchors.fill: parent
        visible: field.isWall
        source: visible ? field.pictureUrl("fields", "wall.png") : ""
    }
    Image {
        anchors.fill: parent
        rotation: field.foregroundImageRotation
        source: field.pictureUrl("modificators", field.fieldForeground)
    }
    // The name and the outline are made only where they are asked for (the editor's palettes),
    // so a board of many cells holds no items that draw nothing.
    Loader {
        anchors.centerIn: parent
        active: field.textVisible && !field.fieldBackground && !field.fieldForeground
        sourceComponent: Text {
            text: field.type
            color: "white"
            font.pixelSize: Math.max(6, field.height / 6)
        }
    }
    // An outline that reaches a pixel past the left and (below the first row) the top edge;
    // drawn with no line, so nothing shows.
    Loader {
        x: field.hasLBorder ? -1 : 0
        y: field.hasTBorder ? -1 : 0
        width: field.width - x
        height: field.height - y
        active: field.borderColor.a > 0
        sourceComponent: Rectangle {
            color: "transparent"
            border.width: 0
            border.color: field.borderColor
        }
    }
}
