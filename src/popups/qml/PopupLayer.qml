import QtQuick

// Every block-parameter popup and confirmation, hidden, filling the screen switcher above the
// gameplay screen. The code editor opens them by these names and applies their answers; each
// draws its model of `popupModels`. In the game each popup is made the first time it is asked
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
    readonly property bool isAnyPopupVisible: popups.some(p => p && p.visible) || confirmations.some(p => p && p.visible)
    readonly property var slots: [popupNumberSlot, popupConditionSlot, popupVariableSlot,
        popupVariableValueSlot, popupUseSlot, popupSendStuffSlot, popupEnergySlot, popupPushSlot,
        popupSendSlot, popupNoteSlot, popupFunctionSlot, popupFunctionParametersSlot, popupEventSlot,
        popupReceiveSlot, popupCollisionSlot, deleteCodePopupSlot, popupDeleteEventSlot, popupDeleteFuncSlot,
        popupDeleteFuncErrorSlot, emptyBlockPopupSlot]

    // Makes the popup or confirmation that the editor names by its loader ("popupNumberLoader",
    // "deleteCodePopupLoader", ...) if it is not made yet; returns it, or null for an unknown name.
    function prepare(loaderName) {
        for (const slot of slots) {
            if (slot.objectName === loaderName) {
                slot.wanted = true
                return slot.item
            }
        }
        return null
    }

    // Hides every popup and confirmation without an answer (the screen switcher's view reset).
    function hideAll() {
        for (const p of popups.concat(confirmations)) {
            if (p)
                p.visible = false
        }
    }

    component Slot: Loader {
        property bool wanted: false
        anchors.fill: parent
        active: !_layer.createdOnDemand || wanted
    }

    Slot { id: popupNumberSlot; objectName: "popupNumberLoader"; sourceComponent: Component { PopupNumber { anchors.fill: parent; rules: popupModels.number; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupConditionSlot; objectName: "popupConditionLoader"; sourceComponent: Component { PopupCondition { anchors.fill: parent; rules: popupModels.condition; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupVariableSlot; objectName: "popupVariablesLoader"; sourceComponent: Component { PopupVariable { anchors.fill: parent; rules: popupModels.variable; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupVariableValueSlot; objectName: "popupVariableBlockLoader"; sourceComponent: Component { PopupVariableValue { anchors.fill: parent; rules: popupModels.variableValue; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupUseSlot; objectName: "popupUseLoader"; sourceComponent: Component { PopupUse { anchors.fill: parent; rules: popupModels.use; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupSendStuffSlot; objectName: "popupSendStuffLoader"; sourceComponent: Component { PopupSendStuff { anchors.fill: parent; rules: popupModels.sendStuff; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupEnergySlot; objectName: "popupEnergyLoader"; sourceComponent: Component { PopupEnergy { anchors.fill: parent; rules: popupModels.energy; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupPushSlot; objectName: "popupPushLoader"; sourceComponent: Component { PopupPush { anchors.fill: parent; rules: popupModels.push; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupSendSlot; objectName: "popupSendLoader"; sourceComponent: Component { PopupSend { anchors.fill: parent; rules: popupModels.send; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupNoteSlot; objectName: "popupNoteLoader"; sourceComponent: Component { PopupNote { anchors.fill: parent; rules: popupModels.note; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupFunctionSlot; objectName: "popupFunctionLoader"; sourceComponent: Component { PopupFunction { anchors.fill: parent; rules: popupModels.functionCall; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupFunctionParametersSlot; objectName: "popupFunctionsParametersLoader"; sourceComponent: Component { PopupFunctionParameters { anchors.fill: parent; rules: popupModels.functionParameters; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupEventSlot; objectName: "popupEventLoader"; sourceComponent: Component { PopupEvent { anchors.fill: parent; rules: popupModels.event; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupReceiveSlot; objectName: "popupReceiveLoader"; sourceComponent: Component { PopupReceive { anchors.fill: parent; rules: popupModels.receive; tutorialShown: _layer.tutorialShown } } }
    Slot { id: popupCollisionSlot; objectName: "popupCollisionLoader"; sourceComponent: Component { PopupCollision { anchors.fill: parent; rules: popupModels.collision; tutorialShown: _layer.tutorialShown } } }
    Slot { id: deleteCodePopupSlot; objectName: "deleteCodePopupLoader"; sourceComponent: Component { DeleteCodePopup { anchors.fill: parent } } }
    Slot { id: popupDeleteEventSlot; objectName: "popupDeleteEventLoader"; sourceComponent: Component { DeleteEventPopup { anchors.fill: parent } } }
    Slot { id: popupDeleteFuncSlot; objectName: "popupDeleteFuncLoader"; sourceComponent: Component { DeleteFunctionPopup { anchors.fill: parent } } }
    Slot { id: popupDeleteFuncErrorSlot; objectName: "popupDeleteFuncErrorLoader"; sourceComponent: Component { DeleteFunctionPopupError { anchors.fill: parent } } }
    Slot { id: emptyBlockPopupSlot; objectName: "emptyBlockPopupLoader"; sourceComponent: Component { EmptyBlockPopup { anchors.fill: parent } } }
}
