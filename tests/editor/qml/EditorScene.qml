import QtQuick
import Plunio.Editor

// The code editor's regions at the bottom of a window, as the gameplay screen stacks them.
Rectangle {
    id: scene
    color: "#3a4d6b"

    property alias area: area

    CodeEditorArea {
        id: area
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        stepCounter: viewRoot.stepCounter
    }
}
