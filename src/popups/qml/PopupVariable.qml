import QtQuick

// The letter of a new variable, among those not yet used.
BasePopup {
    id: popup

    // The VariableChoice.
    required property QtObject rules

    signal userAccepted(var variable)
    signal userRejected()

    objectName: "variablePopup"
    headerValue: rules.headerValue
    btnAccept.enabled: rules.canSubmit
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() { popup.userAccepted(popup.rules.headerValue) }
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
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            itemsInRow: 8
            model: popup.rules.letters
            onButtonClicked: (token) => {
                popup.anyItemAtPopupClicked()
                popup.rules.choose(token)
            }
        }
    }
}
