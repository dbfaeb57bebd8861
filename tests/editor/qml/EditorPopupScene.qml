import QtQuick
import Plunio.Editor
import Plunio.Popups

// The code editor's regions with the popups above them, as the screen switcher stacks them.
Rectangle {
    id: scene
    color: "#3a4d6b"

    CodeEditorArea {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        stepCounter: viewRoot.stepCounter
    }
    PopupLayer { id: layer; anchors.fill: parent }
    EditorPopups { popupLayer: layer }
}
