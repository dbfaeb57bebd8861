import QtQuick
import Plunio.Tutorial

// Shows and hides the popups of a PopupLayer for the code editor and hands their answers to the
// editor's C++ glue (blockPopups for the blocks' values, programLists for programs, functions,
// variables and the confirmations). What an answer changes is decided there, not here.
Item {
    id: glue

    // The PopupLayer the screen switcher holds.
    required property Item popupLayer

    anchors.fill: parent

    function valuePopup(loader) {
        switch (loader) {
        case "popupNumberLoader": return popupLayer.popupNumber
        case "popupConditionLoader": return popupLayer.popupCondition
        case "popupVariablesLoader": return popupLayer.popupVariable
        case "popupVariableBlockLoader": return popupLayer.popupVariableValue
        case "popupUseLoader": return popupLayer.popupUse
        case "popupSendStuffLoader": return popupLayer.popupSendStuff
        case "popupEnergyLoader": return popupLayer.popupEnergy
        case "popupPushLoader": return popupLayer.popupPush
        case "popupSendLoader": return popupLayer.popupSend
        case "popupNoteLoader": return popupLayer.popupNote
        case "popupFunctionLoader": return popupLayer.popupFunction
        }
        return null
    }

    // The block's own caption, as its widget shows it.
    function caption(block) {
        const text = qsTranslate("AppTexts", block.name === "add-function" || block.name === "add-variable"
                                             ? "app.toolbars.blocksToolbar." + block.displayKey
                                             : "app.blocks." + block.displayKey)
        return block.name === "function" ? text + " " + block.subname : text
    }

    function showValuePopup(loader, block, headerKey, headerSubject) {
        const popup = popupLayer.prepare(loader)
        if (!popup || !block)
            return
        popup.titlebarColor = block.backgroundColor
        popup.titlebarText = caption(block)
        popup.titlebarIcon.source = block.name === "function" ? "" : block.sourceImage
        popup.titlebarTextIcon.text = block.name === "function" ? block.subname : ""
        // A popup without a heading key keeps its own (the call popup names its parameter).
        if (headerKey !== "")
            popup.headerText = qsTranslate("AppTexts", headerKey)
                               + (headerSubject !== "" ? " " + headerSubject + ":" : "")
        popup.processedBlock = block
        popup.init()
        popup.visible = true
    }

    function hide(popup) {
        popup.visible = false
        popup.reset()
    }

    function showTitled(popup, titleKey, headerKey) {
        popup.titlebarColor = zr_style.colors.color1
        popup.titlebarText = titleKey ? qsTranslate("AppTexts", titleKey) : ""
        popup.titlebarIcon.source = ""
        popup.headerText = headerKey ? qsTranslate("AppTexts", headerKey) : ""
    }

    function showListPopup(loader, args) {
        popupLayer.prepare(loader)
        switch (loader) {
        case "popupEventLoader":
            showTitled(popupLayer.popupEvent, args.titleKey, "")
            if (args.edit)
                popupLayer.popupEvent.editEvent(args.index)
            else
                popupLayer.popupEvent.visible = true
            break
        case "popupReceiveLoader":
        case "popupCollisionLoader": {
            const receive = loader === "popupReceiveLoader"
            const popup = receive ? popupLayer.popupReceive : popupLayer.popupCollision
            showTitled(popup, receive ? "app.popups.receiveMsgPopup.titleBarText" : "app.popups.collisionPopup.titleBarText",
                       receive ? "app.popups.receiveMsgPopup.headerText" : "app.popups.collisionPopup.objects")
            if (args.edit)
                popup.editEvent(args.index)
            else
                popup.visible = true
            break
        }
        case "popupFunctionsParametersLoader": {
            const popup = popupLayer.popupFunctionParameters
            showTitled(popup, args.titleKey, "app.popups.functionCreatePopup.headerText")
            popup.titlebarColor = zr_style.colors.color16
            popup.switchState = !!args.switchState
            popup.isEditing = !!args.edit
            popup.editingItemIndex = args.edit ? args.index : -1
            if (args.edit)
                popup.setEditedParameters(args.parameters)
            popup.visible = true
            break
        }
        case "deleteCodePopupLoader": popupLayer.deleteCodePopup.open(); break
        case "popupDeleteFuncLoader": popupLayer.popupDeleteFunc.open(args.index, args.id); break
        case "popupDeleteFuncErrorLoader": popupLayer.popupDeleteFuncError.open(); break
        case "popupDeleteEventLoader": popupLayer.popupDeleteEvent.open(args.index, args.id); break
        case "emptyBlockPopupLoader": popupLayer.emptyBlockPopup.open(); break
        }
    }

    Connections {
        target: blockPopups
        function onPopupRequested(loader, block, headerKey, headerSubject) {
            glue.showValuePopup(loader, block, headerKey, headerSubject)
        }
        function onPopupClosed(loader) {
            const popup = glue.valuePopup(loader)
            if (popup)
                glue.hide(popup)
        }
    }
    Connections {
        target: programLists
        function onPopupRequested(loader, args) { glue.showListPopup(loader, args) }
    }

    // The value popups: the glue closes them once it has taken the answer.
    Connections {
        target: glue.popupLayer.popupNumber
        function onUserAccepted(number) { blockPopups.numberAccepted(number) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupPush
        function onUserAccepted(direction) { blockPopups.pushAccepted(String(direction)) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupUse
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupSendStuff
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupEnergy
        function onUserAccepted(item, picture, direction) { blockPopups.itemAccepted(item, String(picture), String(direction || "")) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupSend
        // A message without a note carries none.
        function onUserAccepted(envelope, picture, note) { blockPopups.sendAccepted(envelope, String(picture), note !== "" ? note : null) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupNote
        function onUserAccepted(note, picture, direction, message) {
            blockPopups.noteAccepted(note, String(direction || ""), String(picture), message)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupCondition
        // A refused comparison leaves the popup open to be corrected.
        function onUserAccepted(item, picture, direction, fromInventory) {
            blockPopups.conditionAccepted(item, String(picture), String(direction || ""), fromInventory,
                                          glue.popupLayer.popupCondition.headerValue)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupVariableValue
        function onUserAccepted(item, picture, direction, fromInventory) {
            blockPopups.variableValueAccepted(glue.popupLayer.popupVariableValue.headerValue, String(picture), item)
        }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupFunction
        function onUserAccepted(picture) { blockPopups.functionValuesAccepted(glue.popupLayer.popupFunction.saveParamsToBlock()) }
        function onUserRejected() { blockPopups.rejected() }
    }
    Connections {
        target: glue.popupLayer.popupVariable
        function onUserAccepted(variable) {
            programLists.variableChosen(String(variable))
            // Nothing is added to the program: the popup just closes.
            blockPopups.rejected()
        }
        function onUserRejected() { blockPopups.rejected() }
    }

    // Programs and functions.
    Connections {
        target: glue.popupLayer.popupEvent
        function onUserAccepted(action) {
            glue.hide(glue.popupLayer.popupEvent)
            programLists.eventChosen(action, -1)
        }
        function onUserEditEvent(action, index) {
            glue.hide(glue.popupLayer.popupEvent)
            programLists.eventChosen(action, index)
        }
        function onUserRejected() { glue.hide(glue.popupLayer.popupEvent) }
    }
    Connections {
        target: glue.popupLayer.popupReceive
        function onUserAccepted(envelope) {
            glue.hide(glue.popupLayer.popupReceive)
            programLists.envelopeChosen(String(envelope), -1)
        }
        function onUserEditEvent(envelope, index) {
            glue.hide(glue.popupLayer.popupReceive)
            programLists.envelopeChosen(String(envelope), index)
        }
        function onUserRejected() {
            glue.hide(glue.popupLayer.popupReceive)
            programLists.eventFollowUpRejected()
        }
    }
    Connections {
        target: glue.popupLayer.popupCollision
        function onUserAccepted(hero, item) {
            glue.hide(glue.popupLayer.popupCollision)
            programLists.collisionChosen(String(hero), String(item), -1)
        }
        function onUserEditEvent(hero, item, index) {
            glue.hide(glue.popupLayer.popupCollision)
            programLists.collisionChosen(String(hero), String(item), index)
        }
        function onUserRejected() {
            glue.hide(glue.popupLayer.popupCollision)
            programLists.eventFollowUpRejected()
        }
    }
    Connections {
        target: glue.popupLayer.popupFunctionParameters
        function onUserAccepted(index, parameters) {
            const popup = glue.popupLayer.popupFunctionParameters
            const editing = popup.isEditing ? popup.editingItemIndex : -1
            const switchState = popup.switchState
            glue.hide(popup)
            programLists.functionParametersChosen(parameters, editing, switchState)
        }
        function onUserRejected() { glue.hide(glue.popupLayer.popupFunctionParameters) }
    }

    // The confirmations hide themselves.
    Connections {
        target: glue.popupLayer.deleteCodePopup
        function onAccepted() { programLists.deleteCodeAccepted() }
    }
    Connections {
        target: glue.popupLayer.popupDeleteFunc
        function onAccepted(index, funcId) { programLists.deleteFunctionAccepted(index, funcId) }
    }
    Connections {
        target: glue.popupLayer.popupDeleteEvent
        function onAccepted(index, eventId) { programLists.deleteEventAccepted(index, eventId) }
    }
    Connections {
        target: glue.popupLayer.emptyBlockPopup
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
        function acceptPopup() { glue.popupLayer.prepare("popupEventLoader").userAccepted("play-btn") }
        Tutorial.onAcceptPopup: acceptPopup()
        Tutorial.presses: (action) => action === "acceptPopup" ? ["startPlay"] : []
        Tutorial.pressThenAnswers: true
    }
    Item {
        objectName: "popupEvent_chooseMsg"
        function clicked() { glue.popupLayer.prepare("popupEventLoader").userAccepted("receive-message") }
        Tutorial.onClicked: clicked()
        Tutorial.presses: (action) => action === "clicked" ? ["startMessage"] : []
        Tutorial.pressThenAnswers: true
    }
    Proxy {
        objectName: "popupEvent_msg"
        width: 270 * f
        height: 230 * f
        // The envelope the child picked, else the first one.
        function acceptPopup() {
            const popup = glue.popupLayer.prepare("popupReceiveLoader")
            popup.userAccepted(popup.selectedItemType !== "" ? popup.selectedItemType : "ENVELOPE_1")
        }
        Tutorial.onAcceptPopup: acceptPopup()
        Tutorial.presses: (action) => action === "acceptPopup" ? zr_gameController.availableEnvelope.map(e => "item_" + e) : []
        Tutorial.pressThenAnswers: true
    }
    Proxy {
        objectName: "popupFunctionParameters"
        width: 270 * f
        height: 230 * f
        // A new function with the parameter the child picked, else the one parameter n.
        function acceptPopup() {
            const popup = glue.popupLayer.prepare("popupFunctionsParametersLoader")
            const chosen = popup.rules.parameters
            popup.userAccepted(-1, chosen.length > 0 ? chosen : [{ "name": "n" }])
        }
        Tutorial.onAcceptPopup: acceptPopup()
        Tutorial.presses: (action) => action === "acceptPopup"
                                      ? glue.popupLayer.prepare("popupFunctionsParametersLoader").rules.letters.map(l => "letter_" + l) : []
        Tutorial.pressThenAnswers: true
    }
    Proxy {
        objectName: "popupVariable"
        width: 456 * f
        height: 532 * f
        function closePopup() { glue.popupLayer.prepare("popupVariablesLoader").userRejected() }
        Tutorial.onClosePopup: closePopup()
    }
    Proxy {
        objectName: "popupVariableValue"
        width: 456 * f
        height: 532 * f
        function closePopup() { glue.popupLayer.prepare("popupVariableBlockLoader").userRejected() }
        Tutorial.onClosePopup: closePopup()
    }
}
