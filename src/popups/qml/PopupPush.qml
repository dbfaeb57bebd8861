import QtQuick

// The direction a push block pushes towards.
BasePopup {
    id: popup

    // The ItemChoice of the push.
    required property QtObject rules
    readonly property var selectedItemDirection: rules.selectedItemDirection

    signal userAccepted(var directionType)
    signal userRejected()

    objectName: "pushPopup"
    btnAccept.enabled: rules.canSubmit

    // An edited push opens on its own direction.
    onInit: {
        if (processedBlock && editingBlock)
            rules.loadBlock("", "", String(processedBlock.direction || ""))
    }
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() { popup.userAccepted(popup.rules.selectedItemDirection) }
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
            SectionDirections {
                width: parent.width
                model: popup.rules.directions
                current: popup.rules.selectedItemDirection
                headerText: qsTranslate("app.popups.pushBlockPopup", "directionDescriptions") + " "
                onChecked: (direction) => {
                    popup.anyItemAtPopupClicked()
                    popup.rules.chooseDirection(direction)
                }
            }
        }
    }
}
