import QtQuick
import Plunio.UiKit

// One cell of the board view: its pictures, the count badge, the tint of darkness
// and of ghost marks and the preview of a random cell. A cell makes only what it draws: the
// pictures it has, and the badge, the tint and the preview where they show.
FieldPictures {
    id: cell

    required property int index
    required property var record
    // The board view holding the cell (a BoardRender): its cell size, whether the random
    // preview may cycle, the picture of a candidate and the board model naming the candidates.
    // Read from it where they are used, as most cells use none of them.
    property var view: null
    readonly property alias cellSize: cell.width

    readonly property int dataIndex: index
    readonly property bool isRandom: type === "RANDOM" || (type === "DARKNESS" && record.prevType === "RANDOM")
    readonly property bool counted: (type === "GATHER" || type === "DARKNESS") && record.data_item_count > 1
    readonly property color tint: {
        switch (type) {
        case "GHOST": return "#50ffffff"
        case "PLUNIO": return "#500000ff"
        case "VOVODIVU": return "#5000ff00"
        case "DARKNESS": return "#70000000"
        default: return "transparent"
        }
    }

    width: view ? view.cellSize : 0
    height: width
    // A moving platform's cell draws no pictures of its own but keeps its badge and tint.
    visible: true
    type: record && record.type ? record.type : ""
    fieldBackground: isRandom ? "if-field-empty.png" : (record.image || "")
    fieldForeground: type === "PUSH" || isRandom ? "" : (record.foreground || "")
    foregroundImageRotation: {
        switch (record.orientation) {
        case 1: return 90
        case 2: return 180
        case 3: return -90
        default: return 0
        }
    }

    // What lies over the pictures, made only on the few cells that show any of it, as a child
    // of the cell above its pictures.
    ShownPart {
        when: cell.isRandom || cell.counted || cell.tint.a > 0
        into: cell
        Item {
            anchors.fill: parent
            z: 1
            // The random preview: the question picture, then each candidate for a second in
            // turn.
            Loader {
                anchors.fill: parent
                active: cell.isRandom
                sourceComponent: Item {
                    id: preview
                    property int counter: 0
                    property string shown: ""
                    // Rows {name, candidate} from the board model.
                    readonly property var candidates: cell.isRandom && cell.view && cell.view.model && cell.record.data_fields
                                                      ? cell.view.model.randomPreview(cell.record.data_fields) : []
                    function pictureOf(entry) {
                        return entry.name && cell.view && cell.view.itemPicture ? cell.view.itemPicture(entry.name, entry.candidate) : ""
                    }

                    Image {
                        anchors.fill: parent
                        source: cell.pictureUrl("fields", "condition-field-1.png")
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
                        running: cell.isRandom && !!cell.view && cell.view.previewActive && preview.candidates.length > 0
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
                active: cell.counted
                sourceComponent: Image {
                    source: cell.pictureUrl("modificators", "counter-field.png")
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
                visible: cell.tint.a > 0
                color: cell.tint
            }
        }
    }
}
