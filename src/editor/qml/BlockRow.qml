import QtQuick
import Plunio.Editor

// The blocks of one list in a row: an optional slot at its head (shown only while the list is
// empty), then every block of the list. Only the blocks in or near the part of the row between
// `shownFrom` and `shownTo` are made, so a long program makes a few dozen of its blocks; the
// row is as wide as all of them.
Item {
    id: row

    // The BlockList shown and the slot that heads it (both may be null).
    property var list: null
    property var slotBlock: null
    property bool slotVisible: false
    // Made ahead, hidden, for a later step of a run: the blocks are made a few at a time between
    // frames and load their pictures though hidden; turned off, what is left is made at once.
    property bool preparing: false
    // The part of the row whose blocks are made, in the row's own coordinates (all by default).
    property real shownFrom: -1e12
    property real shownTo: 1e12
    // Where the part of the row in view ends (at the end of the part made, by default): a block
    // made beyond it, ahead of a scroll, is made between frames.
    property real seenTo: shownTo
    property real spacing: zr_style.spacing / 2

    // The blocks took their places (after each change that moved them).
    signal positioningComplete()

    // Where a block of the list, or one inside them, begins in the row (estimated while its view
    // is not made); -1 when it is not in this row.
    function leftOf(block) { return blocks.leftOf(block) }

    // One maker of block views for the row: a loader given the file itself would look it up
    // again for every block it draws.
    readonly property Component blockView: Qt.createComponent("Block.qml")

    width: slot.active ? slot.width : blocks.width
    height: childrenRect.height

    BlockRowWindow {
        id: blocks
        list: row.list
        from: row.shownFrom
        to: row.shownTo
        spacing: row.spacing
        blockWidth: zr_style.block.width
        onLaidOut: row.positioningComplete()
    }

    // Blocks come through loaders: a container's row draws blocks that may be containers.
    Loader {
        id: slot
        active: row.slotVisible && !!row.slotBlock
        visible: active
        sourceComponent: row.blockView
        asynchronous: row.preparing
        onLoaded: {
            item.preparing = Qt.binding(() => row.preparing)
            item.block = row.slotBlock
        }
    }
    Repeater {
        model: blocks
        delegate: Loader {
            id: made
            required property var block
            required property real place
            x: place
            sourceComponent: row.blockView
            asynchronous: row.preparing || place > row.seenTo
            onLoaded: {
                item.preparing = Qt.binding(() => row.preparing)
                item.shownFrom = Qt.binding(() => row.shownFrom - made.x)
                item.shownTo = Qt.binding(() => row.shownTo - made.x)
                item.block = block
                blocks.measured(block, width)
            }
            onWidthChanged: if (item) blocks.measured(block, width)
        }
    }
}
