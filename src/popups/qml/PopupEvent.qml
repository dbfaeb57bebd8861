import QtQuick
import Plunio.UiKit

// What starts a program: the Play button or a received message (then the envelope popup
// follows). Editing a program shows its current start.
BasePopup {
    id: popup

    // The EventStartChoice of the event.
    required property QtObject rules
    readonly property string eventAction: rules.eventAction
    readonly property bool isEdit: rules.isEdit
    readonly property int editEventIndex: rules.editIndex

    signal userAccepted(string action)
    signal userEditEvent(string action, int index)
    signal userRejected()

    // Reads back the start of program `index`, to be edited.
    function editEvent(index) {
        rules.editEvent(index)
    }
    onTaken: (args) => {
        if (args.edit)
            editEvent(args.index)
    }

    objectName: "eventPopup"
    headerContainerVisible: false
    btnAccept.text: rules.eventAction === "receive-message" ? qsTranslate("app.popups.eventCreatePopup", "btnNext")
                                                            : qsTranslate("app.popups.eventCreatePopup", "btnAccept")
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            if (popup.rules.isEdit)
                popup.userEditEvent(popup.rules.eventAction, popup.rules.editIndex)
            else
                popup.userAccepted(popup.rules.eventAction)
        }
    }
    Connections {
        target: popup.btnReject
        function onClicked() { popup.userRejected() }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.rules.clear() }
    }

    content: Component {
        Item {
            Column {
                readonly property real vf: zr_layoutSystem.actualVerticalFactor
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width / 2
                padding: 8 * vf
                Header3 {
                    text: qsTranslate("app.popups.eventCreatePopup", "title")
                    font.pixelSize: zr_style.font.size.size16
                    isActive: false
                }
                RadioButton {
                    objectName: "startPlay"
                    checkable: false
                    checked: popup.rules.eventAction === "play-btn"
                    text: qsTranslate("app.popups.eventCreatePopup", "startOption1")
                    onClicked: {
                        popup.anyItemAtPopupClicked()
                        popup.rules.chooseAction("play-btn")
                    }
                }
                RadioButton {
                    objectName: "startMessage"
                    checkable: false
                    checked: popup.rules.eventAction === "receive-message"
                    text: qsTranslate("app.popups.eventCreatePopup", "startOption2")
                    onClicked: {
                        popup.anyItemAtPopupClicked()
                        popup.rules.chooseAction("receive-message")
                    }
                }
            }
        }
    }
}
