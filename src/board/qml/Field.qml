import QtQuick
import Plunio.UiKit

// The pictures of one field (a moving platform, the editor's palettes and dialogs), and its
// type's name where it is asked for and there is no picture.
FieldPictures {
    id: field

    // Show the type's name when there is no picture (never on the game board).
    property bool textVisible: false

    // The name is made only where it is asked for.
    ShownPart {
        when: field.textVisible && !field.fieldBackground && !field.fieldForeground
        into: field
        Text {
            anchors.centerIn: parent
            // A long name shrinks to the field rather than being cut at both ends.
            width: field.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 4
            z: 1
            text: field.type
            color: "white"
            font.pixelSize: Math.max(6, field.height / 6)
        }
    }
}
