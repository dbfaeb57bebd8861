import QtQuick
import QtQuick.Controls

// The item selector (gameDialogs.itemSelector): the board's useful items by their pictures.
Dialog {
    id: _selectItem

    // The ItemSelectorModel shown.
    property var dialog: null

    objectName: "selectItemPopup"
    width: 256
    height: 350
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok

    DialogBinding { view: _selectItem; dialog: _selectItem.dialog }

    ListView {
        objectName: "selectItemList"
        anchors.fill: parent
        spacing: 4
        clip: true
        model: _selectItem.dialog ? _selectItem.dialog.entries : []
        delegate: Rectangle {
            objectName: "item_" + modelData.item
            width: 68
            height: 68
            color: "transparent"
            border.width: 2
            border.color: _selectItem.dialog && _selectItem.dialog.currentIndex === index ? "yellow" : "transparent"

            Image {
                anchors.centerIn: parent
                width: 64
                height: 64
                source: zr_style.themePicture("modificators", modelData.image || "")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: _selectItem.dialog.currentIndex = index
            }
        }
    }
}
