import QtQuick
import Plunio.Popups
import Plunio.UiKit

// Every block-parameter popup and confirmation, filling the screen switcher above the gameplay
// screen. Each is shown while `popupStack` holds it open; the code editor opens them there and
// applies their answers; each draws its model of `popupModels`. In the game each popup is made the first time it is asked
// for (prepare(), in the same frame, so it opens at once) and kept; until then its slot holds
// nothing, which keeps the pictures of popups a child never opens out of memory.
Item {
    // Not "layer": inside a popup that name is the item's own layer group.
    id: _layer

    readonly property Item popupNumber: popupNumberSlot.item
    readonly property Item popupCondition: popupConditionSlot.item
    readonly property Item popupVariable: popupVariableSlot.item
    readonly property Item popupVariableValue: popupVariableValueSlot.item
    readonly property Item popupUse: popupUseSlot.item
    readonly property Item popupSendStuff: popupSendStuffSlot.item
    readonly property Item popupEnergy: popupEnergySlot.item
    readonly property Item popupPush: popupPushSlot.item
    readonly property Item popupSend: popupSendSlot.item
    readonly property Item popupNote: popupNoteSlot.item
    readonly property Item popupFunction: popupFunctionSlot.item
    readonly property Item popupFunctionParameters: popupFunctionParametersSlot.item
    readonly property Item popupEvent: popupEventSlot.item
    readonly property Item popupReceive: popupReceiveSlot.item
    readonly property Item popupCollision: popupCollisionSlot.item
    readonly property Item deleteCodePopup: deleteCodePopupSlot.item
    readonly property Item popupDeleteEvent: popupDeleteEventSlot.item
    readonly property Item popupDeleteFunc: popupDeleteFuncSlot.item
    readonly property Item popupDeleteFuncError: popupDeleteFuncErrorSlot.item
    readonly property Item emptyBlockPopup: emptyBlockPopupSlot.item
    // While the tutorial's overlay is up the popups let clicks beside them through.
    property bool tutorialShown: false
    // Each popup is made on its first prepare() instead of all at once with the layer.
    property bool createdOnDemand: false
    readonly property var popups: [popupNumber, popupCondition, popupVariable, popupVariableValue, popupUse,
        popupSendStuff, popupEnergy, popupPush, popupSend, popupNote, popupFunction, popupFunctionParameters,
        popupEvent, popupReceive, popupCollision]
    readonly property var confirmations: [deleteCodePopup, popupDeleteEvent, popupDeleteFunc, popupDeleteFuncError,
        emptyBlockPopup]
    readonly property bool isAnyPopupVisible: popupStack.anyOpen
    readonly property var slots: [popupNumberSlot, popupConditionSlot, popupVariableSlot,
        popupVariableValueSlot, popupUseSlot, popupSendStuffSlot, popupEnergySlot, popupPushSlot,
        popupSendSlot, popupNoteSlot, popupFunctionSlot, popupFunctionParametersSlot, popupEventSlot,
        popupReceiveSlot, popupCollisionSlot, deleteCodePopupSlot, popupDeleteEventSlot, popupDeleteFuncSlot,
        popupDeleteFuncErrorSlot, emptyBlockPopupSlot]

    // Makes the popup or confirmation that the editor names by its loader ("popupNumberLoader",
    // "deleteCodePopupLoader", ...) if it is not made yet; returns it, or null for an unknown name.
    function prepare(loaderName) {
        for (const slot of slots) {
            if (slot.objectName === loaderName)
                return slot.make()
        }
        return null
    }
    // The same for a popup of the stack (PopupStack.Number, ...).
    function prepareKind(kind) {
        return prepare(popupStack.slotName(kind))
    }

    // Closes every popup and confirmation without an answer (the screen switcher's view reset);
    // one shown by hand (a test's) is hidden too.
    function hideAll() {
        popupStack.closeAll()
        for (const p of popups.concat(confirmations)) {
            if (p && p.visible)
                p.visible = false
        }
    }

    // Each popup is drawn as the stack opens it, and starts afresh once closed.
    Connections {
        target: popupStack
        function onOpened(popup, heading, args) {
            const item = _layer.prepareKind(popup)
            if (item)
                item.take(heading, args)
        }
        function onClosed(popup) {
            const slot = _layer.slots.find(s => s.objectName === popupStack.slotName(popup))
            if (slot && slot.item)
                slot.item.reset()
        }
    }

    // A popup's place: its document, named by URL in this folder, is not compiled before the
    // popup is first asked for; the loader sizes it to the layer and stays shown, as each popup
    // shows and hides itself.
    component Slot: PartLoader {
        // Unless made on demand, every popup is made with the layer.
        needed: !_layer.createdOnDemand
        visible: true
    }
    // What a block-parameter popup is made with: its entry rules, the tutorial's overlay, and
    // whether the stack holds it open.
    function popupOf(kind, rules) {
        return { rules: rules, tutorialShown: Qt.binding(function() { return _layer.tutorialShown }),
                 visible: Qt.binding(function() { return popupStack.open.indexOf(kind) >= 0 }) }
    }
    function confirmationOf(kind) {
        return { visible: Qt.binding(function() { return popupStack.open.indexOf(kind) >= 0 }) }
    }

    Slot { id: popupNumberSlot; objectName: "popupNumberLoader"; document: "PopupNumber.qml"; madeWith: popupOf(PopupStack.Number, popupModels.number) }
    Slot { id: popupConditionSlot; objectName: "popupConditionLoader"; document: "PopupCondition.qml"; madeWith: popupOf(PopupStack.Condition, popupModels.condition) }
    Slot { id: popupVariableSlot; objectName: "popupVariablesLoader"; document: "PopupVariable.qml"; madeWith: popupOf(PopupStack.Variable, popupModels.variable) }
    Slot { id: popupVariableValueSlot; objectName: "popupVariableBlockLoader"; document: "PopupVariableValue.qml"; madeWith: popupOf(PopupStack.VariableValue, popupModels.variableValue) }
    Slot { id: popupUseSlot; objectName: "popupUseLoader"; document: "PopupUse.qml"; madeWith: popupOf(PopupStack.Use, popupModels.use) }
    Slot { id: popupSendStuffSlot; objectName: "popupSendStuffLoader"; document: "PopupSendStuff.qml"; madeWith: popupOf(PopupStack.SendStuff, popupModels.sendStuff) }
    Slot { id: popupEnergySlot; objectName: "popupEnergyLoader"; document: "PopupEnergy.qml"; madeWith: popupOf(PopupStack.Energy, popupModels.energy) }
    Slot { id: popupPushSlot; objectName: "popupPushLoader"; document: "PopupPush.qml"; madeWith: popupOf(PopupStack.Push, popupModels.push) }
    Slot { id: popupSendSlot; objectName: "popupSendLoader"; document: "PopupSend.qml"; madeWith: popupOf(PopupStack.Send, popupModels.send) }
    Slot { id: popupNoteSlot; objectName: "popupNoteLoader"; document: "PopupNote.qml"; madeWith: popupOf(PopupStack.Note, popupModels.note) }
    Slot { id: popupFunctionSlot; objectName: "popupFunctionLoader"; document: "PopupFunction.qml"; madeWith: popupOf(PopupStack.FunctionCall, popupModels.functionCall) }
    Slot { id: popupFunctionParametersSlot; objectName: "popupFunctionsParametersLoader"; document: "PopupFunctionParameters.qml"; madeWith: popupOf(PopupStack.FunctionParameters, popupModels.functionParameters) }
    Slot { id: popupEventSlot; objectName: "popupEventLoader"; document: "PopupEvent.qml"; madeWith: popupOf(PopupStack.Event, popupModels.event) }
    Slot { id: popupReceiveSlot; objectName: "popupReceiveLoader"; document: "PopupReceive.qml"; madeWith: popupOf(PopupStack.Receive, popupModels.receive) }
    Slot { id: popupCollisionSlot; objectName: "popupCollisionLoader"; document: "PopupCollision.qml"; madeWith: popupOf(PopupStack.Collision, popupModels.collision) }
    Slot { id: deleteCodePopupSlot; objectName: "deleteCodePopupLoader"; document: "DeleteCodePopup.qml"; madeWith: confirmationOf(PopupStack.DeleteCode) }
    Slot { id: popupDeleteEventSlot; objectName: "popupDeleteEventLoader"; document: "DeleteEventPopup.qml"; madeWith: confirmationOf(PopupStack.DeleteEvent) }
    Slot { id: popupDeleteFuncSlot; objectName: "popupDeleteFuncLoader"; document: "DeleteFunctionPopup.qml"; madeWith: confirmationOf(PopupStack.DeleteFunction) }
    Slot { id: popupDeleteFuncErrorSlot; objectName: "popupDeleteFuncErrorLoader"; document: "DeleteFunctionPopupError.qml"; madeWith: confirmationOf(PopupStack.DeleteFunctionError) }
    Slot { id: emptyBlockPopupSlot; objectName: "emptyBlockPopupLoader"; document: "EmptyBlockPopup.qml"; madeWith: confirmationOf(PopupStack.EmptyBlock) }
}
