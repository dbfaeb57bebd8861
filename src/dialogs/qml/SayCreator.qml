import QtQuick
import QtQuick.Controls

// The say creator: one line of text (gameDialogs.sayCreator).
Dialog {
    id: _sayCreator

    // The SayCreatorModel shown.
    property var dialog: null

    objectName: "sayCreator"
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok | Dialog.Cancel
    anchors.centerIn: parent

    DialogBinding { view: _sayCreator; dialog: _sayCreator.dialog }

    TextField {
        objectName: "sayText"
        width: 240
        placeholderText: "text"
        text: _sayCreator.dialog ? _sayCreator.dialog.text : ""
        onTextEdited: _sayCreator.dialog.text = text
    }
}
