import QtQuick
import QtQuick.Controls
import Plunio.UiKit

// The identifier of a note.
ConfiguratorDialog {
    id: dialog
    objectName: "NoteConfigurator"
    extraAnswer: function() { return { "message": message.text } }

    Header2 {
        text: qsTranslate("app.views.levelEditor", "dialogs.note.id")
    }
    TextField {
        id: message
        objectName: "noteMessage"
        implicitWidth: 480
        font.pixelSize: 32
        padding: 8
        background: Rectangle {
            color: "white"
            border.width: 2
            border.color: "black"
        }
    }
}
