import QtQuick
import Plunio.UiKit
import Plunio.Board

// One of the editor's palettes: its title and a vertical list of square entries, each a board
// cell picture that can be clicked (it becomes current) or dragged onto the board.
Item {
    id: group

    // "FIELDS", "MODIFICATORS" or "ITEMS".
    property string type: "FIELDS"
    property var model: null
    property string title: ""
    // The lines its title takes (1 or 2).
    property int titleLines: 1
    // The active palette outlines its current entry.
    property bool active: true
    property int currentIndex: -1
    property Item dragItemParent: group

    signal clicked(int index)

    Header3 {
        id: header
        objectName: "paletteTitle" + group.type
        width: parent.width
        // Room for the lines the palettes give their titles.
        height: Math.ceil(group.titleLines * font.pixelSize * 1.3)
        // A title wider than its palette breaks where its text allows a hyphen (a soft hyphen),
        // with the hyphen drawn, else at a word boundary, and, if a word is still too wide,
        // shrinks: a word is never cut. The layout would break at a soft hyphen without drawing
        // one.
        text: titleWidth.advanceWidth > width && group.title.indexOf("\u00AD") >= 0
              ? group.title.replace("\u00AD", "-\n") : group.title
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        isActive: true
    }

    TextMetrics {
        id: titleWidth
        font: header.font
        text: group.title
    }

    ListView {
        id: list
        objectName: "paletteList" + group.type
        anchors.top: header.bottom
        anchors.topMargin: zr_style.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 10
        clip: true
        model: group.model
        boundsBehavior: Flickable.StopAtBounds
        delegate: DragWrapper {
            id: entry
            required property int index
            // The entry's record (the palettes never change).
            readonly property var record: group.model.get(index)
            objectName: "paletteEntry" + group.type + "_" + index
            width: list.width
            height: list.width
            templateIndex: index
            // The drag carries the palette's kind; the entry's own type is a field type.
            type: group.type
            dragItemParent: group.dragItemParent
            delegate: Field {
                type: entry.record.type
                fieldBackground: group.type === "FIELDS" ? entry.record.image : ""
                fieldForeground: group.type === "FIELDS" ? "" : entry.record.image
                textVisible: true
                // A hero's start shows its hero, as on the board: the three starts differ.
                Image {
                    objectName: "paletteHero" + group.type + "_" + entry.index
                    anchors.fill: parent
                    anchors.margins: parent.width * 0.1
                    source: entry.record.type === "START" ? levelEditor.heroPicture(entry.record.data_character || "") : ""
                    visible: source != ""
                    fillMode: Image.PreserveAspectFit
                }
            }
            onClicked: group.clicked(index)
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "white"
                border.width: 3
                visible: group.active && group.currentIndex === entry.index
            }
        }
    }
}
