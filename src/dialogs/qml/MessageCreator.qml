import QtQuick
import QtQuick.Controls

// The message creator: message "1" or "2" (gameDialogs.messageCreator).
Dialog {
    id: _messageCreator

    // The MessageCreatorModel shown.
    property var dialog: null

    objectName: "messageCreator"
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok | Dialog.Cancel
    anchors.centerIn: parent

    DialogBinding { view: _messageCreator; dialog: _messageCreator.dialog }

    Row {
        spacing: 8
        Repeater {
            model: _messageCreator.dialog ? _messageCreator.dialog.choices : []
            delegate: RadioButton {
                objectName: "message_" + modelData
                text: modelData
                checkable: false
                checked: !!_messageCreator.dialog && _messageCreator.dialog.current === modelData
                onClicked: _messageCreator.dialog.current = modelData
            }
        }
    }
}
