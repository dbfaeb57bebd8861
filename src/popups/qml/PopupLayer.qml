import QtQuick

// Every block-parameter popup and confirmation, created once and hidden, filling the screen
// switcher above the gameplay screen. The code editor opens them by these names and applies
// their answers; each draws its model of `popupModels`.
Item {
    id: layer

    property alias popupNumber: popupNumber
    property alias popupCondition: popupCondition
    property alias popupVariable: popupVariable
    property alias popupVariableValue: popupVariableValue
    property alias popupUse: popupUse
    property alias popupSendStuff: popupSendStuff
    property alias popupEnergy: popupEnergy
    property alias popupPush: popupPush
    property alias popupSend: popupSend
    property alias popupNote: popupNote
    property alias popupFunction: popupFunction
    property alias popupFunctionParameters: popupFunctionParameters
    property alias popupEvent: popupEvent
    property alias popupReceive: popupReceive
    property alias popupCollision: popupCollision
    property alias deleteCodePopup: deleteCodePopup
    property alias popupDeleteEvent: popupDeleteEvent
    property alias popupDeleteFunc: popupDeleteFunc
    property alias popupDeleteFuncError: popupDeleteFuncError
    property alias emptyBlockPopup: emptyBlockPopup
    // While the tutorial's overlay is up the popups let clicks beside them through.
    property bool tutorialShown: false
    readonly property var popups: [popupNumber, popupCondition, popupVariable, popupVariableValue, popupUse,
        popupSendStuff, popupEnergy, popupPush, popupSend, popupNote, popupFunction, popupFunctionParameters,
        popupEvent, popupReceive, popupCollision]
    readonly property var confirmations: [deleteCodePopup, popupDeleteEvent, popupDeleteFunc, popupDeleteFuncError,
        emptyBlockPopup]
    readonly property bool isAnyPopupVisible: popups.some(p => p.visible) || confirmations.some(p => p.visible)

    // Hides every popup and confirmation without an answer (the screen switcher's view reset).
    function hideAll() {
        for (const p of popups.concat(confirmations))
            p.visible = false
    }

    PopupNumber { id: popupNumber; anchors.fill: parent; rules: popupModels.number; tutorialShown: layer.tutorialShown }
    PopupCondition { id: popupCondition; anchors.fill: parent; rules: popupModels.condition; tutorialShown: layer.tutorialShown }
    PopupVariable { id: popupVariable; anchors.fill: parent; rules: popupModels.variable; tutorialShown: layer.tutorialShown }
    PopupVariableValue { id: popupVariableValue; anchors.fill: parent; rules: popupModels.variableValue; tutorialShown: layer.tutorialShown }
    PopupUse { id: popupUse; anchors.fill: parent; rules: popupModels.use; tutorialShown: layer.tutorialShown }
    PopupSendStuff { id: popupSendStuff; anchors.fill: parent; rules: popupModels.sendStuff; tutorialShown: layer.tutorialShown }
    PopupEnergy { id: popupEnergy; anchors.fill: parent; rules: popupModels.energy; tutorialShown: layer.tutorialShown }
    PopupPush { id: popupPush; anchors.fill: parent; rules: popupModels.push; tutorialShown: layer.tutorialShown }
    PopupSend { id: popupSend; anchors.fill: parent; rules: popupModels.send; tutorialShown: layer.tutorialShown }
    PopupNote { id: popupNote; anchors.fill: parent; rules: popupModels.note; tutorialShown: layer.tutorialShown }
    PopupFunction { id: popupFunction; anchors.fill: parent; rules: popupModels.functionCall; tutorialShown: layer.tutorialShown }
    PopupFunctionParameters { id: popupFunctionParameters; anchors.fill: parent; rules: popupModels.functionParameters; tutorialShown: layer.tutorialShown }
    PopupEvent { id: popupEvent; anchors.fill: parent; rules: popupModels.event; tutorialShown: layer.tutorialShown }
    PopupReceive { id: popupReceive; anchors.fill: parent; rules: popupModels.receive; tutorialShown: layer.tutorialShown }
    PopupCollision { id: popupCollision; anchors.fill: parent; rules: popupModels.collision; tutorialShown: layer.tutorialShown }

    DeleteCodePopup { id: deleteCodePopup; anchors.fill: parent }
    DeleteEventPopup { id: popupDeleteEvent; anchors.fill: parent }
    DeleteFunctionPopup { id: popupDeleteFunc; anchors.fill: parent }
    DeleteFunctionPopupError { id: popupDeleteFuncError; anchors.fill: parent }
    EmptyBlockPopup { id: emptyBlockPopup; anchors.fill: parent }
}
