import QtQuick

// The note a say block hands over, the field it is said to, and the message of the note.
BasePopup {
    id: popup

    // The ItemChoice of the note.
    required property QtObject rules
    readonly property string selectedItemType: rules.selectedItemType
    readonly property var selectedItemDirection: rules.selectedItemDirection
    readonly property string selectedItemMessage: rules.selectedItemMessage

    signal userAccepted(string itemType, url itemImageUrl, var directionType, string itemMessage)
    signal userRejected()

    objectName: "notePopup"
    headerIconSource: rules.headerIconSource
    btnAccept.enabled: rules.canSubmit
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            popup.userAccepted(popup.rules.selectedItemType, popup.rules.headerIconSource,
                               popup.rules.selectedItemDirection, popup.rules.selectedItemMessage)
        }
    }
    Connections {
        target: popup.btnReject
        function onClicked() { popup.userRejected() }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.reset() }
    }

    content: Component {
        PopupColumn {
            SectionItems {
                model: popupModels.notes
                current: popup.rules.selectedItemType
                onClickedItem: (itemType) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseItem(itemType)
                }
            }
            SectionDirections {
                width: parent.width
                visible: popup.rules.directions.length > 0
                model: popup.rules.directions
                current: popup.rules.selectedItemDirection
                headerText: qsTranslate("app.popups.sayBlockPopup", "directionDescriptions") + " "
                onChecked: (direction) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseDirection(direction)
                }
            }
        }
    }
}
