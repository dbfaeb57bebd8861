import QtQuick
import Plunio.Popups
import Plunio.UiKit

// Hands the answers of a PopupLayer's popups to the editor's C++ glue (blockPopups for the blocks'
// values, programLists for programs, functions, variables and the confirmations). Which popup is
// open, and what an answer changes, is decided there (and in popupStack), not here.
Item {
    id: glue

    // The PopupLayer the screen switcher holds.
    required property Item popupLayer

    anchors.fill: parent

    // The value popups: the glue closes them once it has taken the answer.
    Connections {
        target: glue.popupLayer.popup(PopupStack.Number)
        function onUserAccepted(number) { blockPopups.numberAccepted(number) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Push)
        function onUserAccepted(direction) { blockPopups.pushAccepted(String(direction)) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Use)
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.SendStuff)
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Energy)
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Send)
        // A message without a note carries none.
        function onUserAccepted(envelope, picture, note) { blockPopups.sendAccepted(envelope, String(picture), note !== "" ? note : null) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Note)
        function onUserAccepted(note, picture, direction, message) {
            blockPopups.noteAccepted(note, String(direction || ""), String(picture), message)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Condition)
        // A refused comparison leaves the popup open to be corrected.
        function onUserAccepted(item, picture, direction, fromInventory) {
            blockPopups.conditionAccepted(item, String(picture), String(direction || ""), fromInventory,
                                          glue.popupLayer.popup(PopupStack.Condition).headerValue)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.VariableValue)
        function onUserAccepted(item, picture, direction, fromInventory) {
            blockPopups.variableValueAccepted(glue.popupLayer.popup(PopupStack.VariableValue).headerValue, String(picture), item)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.FunctionCall)
        function onUserAccepted(picture) { blockPopups.functionValuesAccepted(glue.popupLayer.popup(PopupStack.FunctionCall).saveParamsToBlock()) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Variable)
        function onUserAccepted(variable) {
            programLists.variableChosen(String(variable))
            // Nothing is added to the program: the popup just closes.
            blockPopups.rejected()
        }
        function onUserRejected() { blockPopups.rejected() }
    }

    // Programs and functions.
    Connections {
        target: glue.popupLayer.popup(PopupStack.Event)
        function onUserAccepted(action) { programLists.eventChosen(action, -1) }
        function onUserEditEvent(action, index) { programLists.eventChosen(action, index) }
        function onUserRejected() { popupStack.dismiss(PopupStack.Event) }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Receive)
        function onUserAccepted(envelope) { programLists.envelopeChosen(String(envelope), -1) }
        function onUserEditEvent(envelope, index) { programLists.envelopeChosen(String(envelope), index) }
        function onUserRejected() { programLists.eventFollowUpRejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.Collision)
        function onUserAccepted(hero, item) { programLists.collisionChosen(String(hero), String(item), -1) }
        function onUserEditEvent(hero, item, index) {
            programLists.collisionChosen(String(hero), String(item), index)
        }
        function onUserRejected() { programLists.eventFollowUpRejected() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.FunctionParameters)
        function onUserAccepted(index, parameters) {
            const popup = glue.popupLayer.popup(PopupStack.FunctionParameters)
            programLists.functionParametersChosen(parameters, popup.isEditing ? popup.editingItemIndex : -1,
                                                  popup.switchState)
        }
        function onUserRejected() { popupStack.dismiss(PopupStack.FunctionParameters) }
    }

    // The confirmations close themselves on the stack.
    Connections {
        target: glue.popupLayer.popup(PopupStack.DeleteCode)
        function onAccepted() { programLists.deleteCodeAccepted() }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.DeleteFunction)
        function onAccepted(index, funcId) { programLists.deleteFunctionAccepted(index, funcId) }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.DeleteEvent)
        function onAccepted(index, eventId) { programLists.deleteEventAccepted(index, eventId) }
    }
    Connections {
        target: glue.popupLayer.popup(PopupStack.EmptyBlock)
        function onRejected() { programLists.emptyBlockRejected() }
    }

    // Stand-ins the tutorial finds by name for the popups' own controls.
    component Proxy: Item {
        readonly property real f: zr_layoutSystem.actualVerticalFactor
        property point globalPos: Qt.point(0, 0)
        anchors.centerIn: parent
        Component.onCompleted: globalPos = mapToItem(null, 0, 0)
    }
    // A child may choose what the proxy's answer gives (the option, an envelope, a letter);
    // the answer then takes the child's choice.
    Proxy {
        objectName: "popupEvent"
        width: 270 * f
        height: 230 * f
        Tutorial.onAcceptPopup: glue.popupLayer.prepare("popupEventLoader").userAccepted("play-btn")
        Tutorial.presses: (action) => action === "acceptPopup" ? ["startPlay"] : []
        Tutorial.pressThenAnswers: true
    }
    Item {
        objectName: "popupEvent_chooseMsg"
        Tutorial.onClicked: glue.popupLayer.prepare("popupEventLoader").userAccepted("receive-message")
        Tutorial.presses: (action) => action === "clicked" ? ["startMessage"] : []
        Tutorial.pressThenAnswers: true
    }
    // The envelope the child picked, else the first one.
    Proxy {
        objectName: "popupEvent_msg"
        width: 270 * f
        height: 230 * f
        Tutorial.onAcceptPopup: {
            const popup = glue.popupLayer.prepare("popupReceiveLoader")
            popup.userAccepted(popup.rules.tutorialEnvelope())
        }
        Tutorial.presses: (action) => action === "acceptPopup" ? zr_gameController.availableEnvelope.map(e => "item_" + e) : []
        Tutorial.pressThenAnswers: true
    }
    // A new function with the parameters the child picked, else the one parameter n.
    Proxy {
        objectName: "popupFunctionParameters"
        width: 270 * f
        height: 230 * f
        Tutorial.onAcceptPopup: {
            const popup = glue.popupLayer.prepare("popupFunctionsParametersLoader")
            popup.userAccepted(-1, popup.rules.tutorialParameters())
        }
        Tutorial.presses: (action) => action === "acceptPopup"
                                      ? glue.popupLayer.prepare("popupFunctionsParametersLoader").rules.letters.map(l => "letter_" + l) : []
        Tutorial.pressThenAnswers: true
    }
    Proxy {
        objectName: "popupVariable"
        width: 456 * f
        height: 532 * f
        Tutorial.onClosePopup: glue.popupLayer.prepare("popupVariablesLoader").userRejected()
    }
    Proxy {
        objectName: "popupVariableValue"
        width: 456 * f
        height: 532 * f
        Tutorial.onClosePopup: glue.popupLayer.prepare("popupVariableBlockLoader").userRejected()
    }
}
