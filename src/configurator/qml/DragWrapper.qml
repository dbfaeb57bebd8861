import QtQuick

// A palette entry that can be dragged onto the editor board: its content, and a drag item of
// its own size that carries the entry (its palette kind and index) while it is dragged. The drop
// goes to the cell under the drag item's top-left corner; a press without a drag is a click.
Item {
    id: wrapper

    // The entry's picture, shown in place and on the drag item while dragging.
    property Component delegate: null
    property int templateIndex: -1
    property string type: ""
    // Where the drag item is drawn while dragged (over the board); the wrapper itself otherwise.
    property Item dragItemParent: wrapper
    readonly property alias dragging: mouse.dragged

    signal clicked()

    Loader {
        anchors.fill: parent
        sourceComponent: wrapper.delegate
    }

    Item {
        id: dragItem
        objectName: "dragItem"
        width: wrapper.width
        height: wrapper.height
        readonly property int templateIndex: wrapper.templateIndex
        readonly property string type: wrapper.type
        Drag.active: mouse.drag.active
        Drag.hotSpot: Qt.point(0, 0)
        Drag.keys: ["paletteEntry"]
        Loader {
            anchors.fill: parent
            active: mouse.drag.active
            sourceComponent: wrapper.delegate
        }
        states: State {
            when: mouse.drag.active
            ParentChange { target: dragItem; parent: wrapper.dragItemParent }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        drag.target: dragItem
        // The picture stays under the pointer as it was gripped, so its corner lands where seen.
        drag.smoothed: false
        // The palette list scrolls with the wheel; a press on an entry always drags the entry.
        preventStealing: true
        property bool dragged: false
        onPressed: dragged = false
        onPositionChanged: if (drag.active) dragged = true
        onReleased: {
            if (drag.active)
                dragItem.Drag.drop()
        }
        onClicked: if (!dragged) wrapper.clicked()
        // The drag item goes back into its entry once the drag has ended.
        drag.onActiveChanged: if (!drag.active) Qt.callLater(function() { dragItem.x = 0; dragItem.y = 0 })
    }
}
