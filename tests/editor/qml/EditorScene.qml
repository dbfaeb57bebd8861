import QtQuick
import Plunio.Editor
import Plunio.Popups

// The code editor's regions at the bottom of a window with the popups above them, as the
// gameplay screen and the screen switcher stack them.
Rectangle {
    id: scene
    color: "#3a4d6b"

    CodeEditorArea {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }
    PopupLayer { id: layer; anchors.fill: parent }
    EditorPopups { popupLayer: layer }
}
