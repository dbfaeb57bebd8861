import QtQuick

// The pictures of one field (a moving platform, the editor's palettes and dialogs), and its
// type's name where it is asked for and there is no picture.
FieldPictures {
    id: field

    // Show the type's name when there is no picture (never on the game board).
    property bool textVisible: false

    // The name is made only where it is asked for (an instantiator is no item).
    Instantiator {
        active: field.textVisible && !field.fieldBackground && !field.fieldForeground
        delegate: Text {
            parent: field
            anchors.centerIn: parent
            z: 1
            text: field.type
            color: "white"
            font.pixelSize: Math.max(6, field.height / 6)
        }
        onObjectRemoved: function(index, object) { object.parent = null }
    }
}
