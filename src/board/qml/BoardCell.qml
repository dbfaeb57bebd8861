import QtQuick

// One cell of the board view: its pictures, the count badge, the tint of darkness and of
// ghost marks, the owner's per-cell entity and the preview of a random cell.
Item {
    id: cell

    required property int index
    required property var record
    property real cellSize: 0
    property int columns: 1
    property Component entities: null
    // Whether the random preview may cycle (no run, no help shown, no editor).
    property bool previewActive: true
    // The picture of a candidate by item name (see BoardRender.itemPicture).
    property var itemPicture: null
    // The board model, which names what the random preview shows.
    property var board: null

    readonly property int dataIndex: index
    readonly property string type: record && record.type ? record.type : ""
    readonly property bool isRandom: type === "RANDOM" || (type === "DARKNESS" && record.prevType === "RANDOM")

    width: cellSize
    height: cellSize

    Field {
        id: pictures
        anchors.fill: parent
        type: cell.type
        fieldBackground: cell.isRandom ? "if-field-empty.png" : (cell.record.image || "")
        fieldForeground: cell.type === "PUSH" || cell.isRandom ? "" : (cell.record.foreground || "")
        foregroundImageRotation: {
            switch (cell.record.orientation) {
            case 1: return 90
            case 2: return 180
            case 3: return -90
            default: return 0
            }
        }
        hasLBorder: true
        hasTBorder: cell.index >= cell.columns
    }

    // The random preview: the question picture, then each candidate for a second in turn. Made
    // only on a random cell, as the count badge only where things lie.
    Loader {
        anchors.fill: parent
        active: cell.isRandom
        sourceComponent: Item {
            id: preview
            property int counter: 0
            property string shown: ""
            // Rows {name, candidate} from the board model.
            readonly property var candidates: cell.isRandom && cell.board && cell.record.data_fields
                                              ? cell.board.randomPreview(cell.record.data_fields) : []
            function pictureOf(entry) {
                return entry.name && cell.itemPicture ? cell.itemPicture(entry.name, entry.candidate) : ""
            }

            Image {
                anchors.fill: parent
                source: pictures.pictureUrl("fields", "condition-field-1.png")
                visible: preview.shown === ""
            }
            Image {
                anchors.fill: parent
                source: preview.shown
                visible: preview.shown !== ""
            }
            Timer {
                interval: 1000
                repeat: true
                running: cell.isRandom && cell.previewActive && preview.candidates.length > 0
                onTriggered: {
                    if (preview.counter < preview.candidates.length) {
                        preview.shown = preview.pictureOf(preview.candidates[preview.counter]) || ""
                        preview.counter += 1
                    } else {
                        preview.shown = ""
                        preview.counter = 0
                    }
                }
                onRunningChanged: if (!running) { preview.shown = ""; preview.counter = 0 }
            }
        }
    }

    // How many things lie here.
    Loader {
        anchors.fill: parent
        active: (cell.type === "GATHER" || cell.type === "DARKNESS") && cell.record.data_item_count > 1
        sourceComponent: Image {
            source: pictures.pictureUrl("modificators", "counter-field.png")
            Text {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: cell.cellSize / 12
                anchors.bottomMargin: -cell.cellSize / 24
                text: cell.record.data_item_count || ""
                font.pixelSize: Math.max(1, cell.cellSize / 3)
                font.family: zr_style.luckiestGuyRegular
                color: zr_style.colors.color20
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        readonly property color tint: {
            switch (cell.type) {
            case "GHOST": return "#50ffffff"
            case "PLUNIO": return "#500000ff"
            case "VOVODIVU": return "#5000ff00"
            case "DARKNESS": return "#70000000"
            default: return "transparent"
            }
        }
        visible: tint.a > 0
        color: tint
    }

    Loader {
        anchors.fill: parent
        sourceComponent: cell.entities
        active: cell.entities !== null
        onLoaded: if (item.hasOwnProperty("destinationIndex")) item.destinationIndex = cell.index
    }
}
