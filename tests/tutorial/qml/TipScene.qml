import QtQuick
import Plunio.Tutorial

// A test scene: a few fake targets on a gameplay-coloured ground, and the mask over them
// pointing at the target the bubble names.
Rectangle {
    id: scene
    color: "#1d2b3a"

    Rectangle {
        objectName: "fakeTopBar"
        width: parent.width
        height: 42 * zr_layoutSystem.actualVerticalFactor
        color: "#2c3e50"
    }
    Rectangle {
        objectName: "fakeTarget"
        x: testBubble.hole.x
        y: testBubble.hole.y
        width: testBubble.hole.width
        height: testBubble.hole.height
        color: "#f0c040"
        radius: 6
    }
    // Counts the presses that the mask lets through to the screen below.
    MouseArea {
        objectName: "below"
        property int presses: 0
        anchors.fill: parent
        onPressed: presses++
    }
    // The bubble under test is the test's context property testBubble.
    Mask {
        objectName: "mask"
        bubble: testBubble
    }
}
