import QtQuick

// The envelope a send block sends and, optionally, a note that travels with it.
BasePopup {
    id: popup

    // The ItemChoice of the envelope.
    required property QtObject rules
    readonly property string selectedItemType: rules.selectedItemType
    readonly property var selectedNote: rules.selectedNote

    signal userAccepted(string itemType, url itemImageUrl, string note)
    signal userRejected()

    objectName: "sendPopup"
    headerIconSource: rules.headerIconSource
    btnAccept.enabled: rules.canSubmit
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            popup.userAccepted(popup.rules.selectedItemType, popup.rules.headerIconSource,
                               popup.rules.selectedNote ? popup.rules.selectedNote : "")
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
                model: popupModels.envelopes
                current: popup.rules.selectedItemType
                onClickedItem: (itemType) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseItem(itemType)
                }
            }
            SectionItems {
                model: popupModels.notes
                current: popup.rules.selectedNote ? popup.rules.selectedNote : ""
                onClickedItem: (itemType) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseNote(itemType)
                }
            }
        }
    }
}
