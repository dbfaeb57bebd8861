import QtQuick

// The highlight mask over the composition root while a tutorial runs: it takes every press but
// those on the two ends of the top bar (the level-list and close buttons) and those the tip on
// show lets through (the press it asks for), shades around the hole of the current tip and
// carries the bubble beside it.
Item {
    id: _mask

    // The TipBubble whose hole and tip are drawn.
    required property var bubble
    property real maskOpacity: 0.8
    property color maskColor: "transparent"
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    anchors.fill: parent

    component Blocker: MouseArea {
        // A press the tip lets through is left to what lies beneath.
        onPressed: (mouse) => mouse.accepted = !_mask.bubble.letsThrough(mapToItem(_mask, mouse.x, mouse.y))
    }
    Blocker {
        objectName: "maskBlockerBelowTopBar"
        y: _mask.bubble.topBarHeight * _mask.vf
        width: parent.width
        height: parent.height - y
    }
    Blocker {
        objectName: "maskBlockerInTopBar"
        x: _mask.bubble.levelListEndWidth * _mask.vf
        width: parent.width - x - _mask.bubble.closeEndWidth * _mask.vf
        height: _mask.bubble.topBarHeight * _mask.vf
    }

    Rectangle {
        width: hole.x
        height: parent.height
        color: _mask.maskColor
        opacity: _mask.maskOpacity
    }
    Rectangle {
        x: hole.x + hole.width
        width: parent.width - x
        height: parent.height
        color: _mask.maskColor
        opacity: _mask.maskOpacity
    }
    Rectangle {
        x: hole.x
        width: hole.width
        height: hole.y
        color: _mask.maskColor
        opacity: _mask.maskOpacity
    }
    Rectangle {
        x: hole.x
        y: hole.y + hole.height
        width: hole.width
        height: parent.height - y
        color: _mask.maskColor
        opacity: _mask.maskOpacity
    }

    Item {
        id: hole
        objectName: "hole"
        x: _mask.bubble.hole.x
        y: _mask.bubble.hole.y
        width: _mask.bubble.hole.width
        height: _mask.bubble.hole.height

        Tooltip {
            objectName: "tooltip"
            bubble: _mask.bubble
        }
    }
}
