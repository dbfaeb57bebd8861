import QtQuick

// A drop target over one editor cell: it takes a dragged palette entry and names the cell.
Item {
    id: wrapper

    property int destinationIndex: -1
    readonly property alias dropIndicatorObj: indicator
    readonly property alias dropAreaObj: area

    signal dropped(string type, int templateIndex, int destinationIndex)

    // Tinted while the pointer or a drag is over the cell.
    Rectangle {
        id: indicator
        anchors.fill: parent
        color: "transparent"
    }
    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.3
        visible: area.containsDrag
    }
    DropArea {
        id: area
        anchors.fill: parent
        keys: ["paletteEntry"]
        onDropped: function(drop) {
            wrapper.dropped(drop.source.type, drop.source.templateIndex, wrapper.destinationIndex)
            drop.accept()
        }
    }
}
