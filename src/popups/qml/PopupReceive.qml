import QtQuick

// The envelope whose message starts the program. Back returns to the event popup, which stays
// editing the same program when this was an edit.
BasePopup {
    id: popup

    // The EventStartChoice of the envelope.
    required property QtObject rules
    readonly property string selectedItemType: rules.envelope.selectedItemType
    readonly property bool isEdit: rules.isEdit
    readonly property int editIndex: rules.editIndex

    signal userAccepted(var envelope)
    signal userEditEvent(var envelope, int index)
    signal userRejected()

    // Reads back the start of program `index`, to be edited.
    function editEvent(index) {
        rules.editEvent(index)
    }
    onTaken: (args) => {
        if (args.edit)
            editEvent(args.index)
    }

    objectName: "receivePopup"
    headerIconSource: rules.envelope.headerIconSource
    btnReject.text: qsTranslate("app.popups.basePopup", "btnBack")
    btnAccept.enabled: rules.canSubmit
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            if (popup.rules.isEdit)
                popup.userEditEvent(popup.rules.envelope.selectedItemType, popup.rules.editIndex)
            else
                popup.userAccepted(popup.rules.envelope.selectedItemType)
        }
    }
    Connections {
        target: popup.btnReject
        function onClicked() {
            popup.rules.back()
            popup.userRejected()
        }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.rules.clear() }
    }

    content: Component {
        PopupColumn {
            SectionItems {
                model: popupModels.envelopes
                current: popup.rules.envelope.selectedItemType
                onClickedItem: (itemType) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.envelope.chooseItem(itemType)
                }
            }
        }
    }
}
