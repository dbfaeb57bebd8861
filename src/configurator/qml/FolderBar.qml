import QtQuick
import QtQuick.Layouts
import Plunio.UiKit

// The top row of the editor's file dialogs: the button up out of the folder shown, and the
// folder's path.
RowLayout {
    id: bar

    required property var choice
    required property string objectPrefix
    required property string upText
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    spacing: 12 * vf
    EditorButton {
        objectName: bar.objectPrefix + "Up"
        text: bar.upText
        isSecondary: true
        onClicked: bar.choice.up()
    }
    Header2 {
        objectName: bar.objectPrefix + "Folder"
        Layout.fillWidth: true
        text: bar.choice.folder
        // The end of a long path says most: where the file is.
        elide: Text.ElideLeft
    }
}
