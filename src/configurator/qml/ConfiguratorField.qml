import QtQuick

// The editor's cell: a drop target for palette entries and a click target, lit while the
// pointer is over it.
Item {
    id: cell
    objectName: "editorCell" + destinationIndex

    property alias destinationIndex: drop.destinationIndex
    readonly property alias dropIndicatorObj: drop.dropIndicatorObj

    signal dropped(string type, int templateIndex, int destinationIndex)
    signal clicked(int destinationIndex)

    DropWrapper {
        id: drop
        anchors.fill: parent
        onDropped: function(type, templateIndex, destinationIndex) { cell.dropped(type, templateIndex, destinationIndex) }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: cell.clicked(cell.destinationIndex)
    }
    // Lit exactly while the pointer is over the cell: bound rather than set on each change, so
    // no missed leave can leave a cell lit.
    Binding {
        target: drop.dropIndicatorObj
        property: "color"
        value: pointer.containsMouse ? Qt.rgba(1, 1, 1, 0.3) : "transparent"
    }
}
