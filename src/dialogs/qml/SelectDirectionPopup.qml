import QtQuick
import QtQuick.Controls

// The direction selector (gameDialogs.directionSelector): RIGHT, BOTTOM, LEFT, TOP, CENTER.
Dialog {
    id: _selectDirection

    // The DirectionSelectorModel shown.
    property var dialog: null

    objectName: "selectDirectionPopup"
    width: 256
    height: 350
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok

    DialogBinding { view: _selectDirection; dialog: _selectDirection.dialog }

    Column {
        spacing: 4
        Repeater {
            model: _selectDirection.dialog ? _selectDirection.dialog.directions : []
            delegate: RadioButton {
                objectName: "direction_" + modelData.name
                text: modelData.name
                checkable: false
                checked: !!_selectDirection.dialog && _selectDirection.dialog.current === modelData.value
                onClicked: _selectDirection.dialog.current = modelData.value
            }
        }
    }
}
