import QtQuick

// Common design of the use, give and charge popups: an item grid above the direction row of
// the chosen item. An edited block opens with its item and direction.
BasePopup {
    id: popup

    // The ItemChoice.
    required property QtObject rules
    // The names offered.
    property var items: []
    // Lead-in of the direction row.
    property string directionLeadIn: ""
    readonly property string selectedItemType: rules.selectedItemType
    readonly property var selectedItemDirection: rules.selectedItemDirection

    signal userAccepted(string itemType, url itemImageUrl, var directionType)
    signal userRejected()

    headerIconSource: rules.headerIconSource
    btnAccept.enabled: rules.canSubmit

    onInit: {
        if (processedBlock && editingBlock)
            rules.loadBlock(String(processedBlock.item || ""), String(processedBlock.itemImageSource || ""),
                            String(processedBlock.direction || ""))
    }
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            popup.userAccepted(popup.rules.selectedItemType, popup.rules.headerIconSource,
                               popup.rules.selectedItemDirection)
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
                model: popup.items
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
                headerText: popup.directionLeadIn + " "
                onChecked: (direction) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseDirection(direction)
                }
            }
        }
    }
}
