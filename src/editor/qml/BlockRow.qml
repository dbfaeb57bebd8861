import QtQuick

// The blocks of one list in a row: an optional slot at its head, then every block of the list.
Row {
    id: row

    // The BlockList shown and the slot that heads it (both may be null).
    property var list: null
    property var slotBlock: null
    property bool slotVisible: false
    // Made ahead, hidden, for a later step of a run: the blocks are made a few at a time between
    // frames and load their pictures though hidden; turned off, what is left is made at once.
    property bool preparing: false

    spacing: zr_style.spacing / 2

    // Blocks come through loaders: a container's row draws blocks that may be containers.
    Loader {
        active: row.slotVisible && !!row.slotBlock
        visible: active
        source: Qt.resolvedUrl("Block.qml")
        asynchronous: row.preparing
        onLoaded: {
            item.preparing = Qt.binding(() => row.preparing)
            item.block = row.slotBlock
        }
    }
    Repeater {
        model: row.list
        delegate: Loader {
            required property var block
            source: Qt.resolvedUrl("Block.qml")
            asynchronous: row.preparing
            onLoaded: {
                item.preparing = Qt.binding(() => row.preparing)
                item.block = block
            }
        }
    }
}
