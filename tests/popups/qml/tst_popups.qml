import QtQuick
import QtTest
import Plunio.Popups

// Every popup and confirmation over the game's own objects, used with real presses: open it for
// a block as the code editor does, choose, and answer.
TestCase {
    id: testCase
    name: "Popups"
    width: 1024
    height: 768
    visible: true
    when: windowShown

    PopupLayer { id: layer; anchors.fill: parent }

    SignalSpy { id: accepted; signalName: "userAccepted" }
    SignalSpy { id: edited; signalName: "userEditEvent" }
    SignalSpy { id: rejected; signalName: "userRejected" }

    function initTestCase() {
        shellTranslations.initTranslations("qrc:/plunioapp/", "", "en")
        // The level editor: the gameplay screen in its editor state.
        gameplayScreen.switchToEditor()
        zr_gameController.appendVariable("a")
        zr_gameController.appendVariable("b")
        zr_gameController.appendEvent(7, "receive-message", "ENVELOPE_4")
    }

    function init() {
        zr_blocksController.isEditingBlock = false
        layer.hideAll()
    }

    // Opens the popup for a block as the editor's glue does, and watches its answers.
    function open(popup, block) {
        popup.processedBlock = block
        popup.editingBlock = zr_blocksController.isEditingBlock
        popup.init()
        popup.visible = true
        for (const spy of [accepted, edited, rejected])
            spy.clear()
        accepted.target = popup
        rejected.target = popup
        edited.target = popup.userEditEvent ? popup : null
        wait(50) // lay out the lists of the opened popup
    }
    // What the glue does after an answer.
    function close(popup) {
        popup.visible = false
        popup.reset()
    }
    function press(popup, name) {
        const item = findChild(popup, name)
        verify(item, "no " + name)
        verify(item.visible && item.enabled, name + " cannot be pressed")
        mouseClick(item)
        wait(220) // icon buttons swallow presses for a moment after a click
    }
    function enabled(popup, name) {
        const item = findChild(popup, name)
        verify(item, "no " + name)
        return item.visible && item.enabled
    }
    function submit(popup) {
        press(popup, "btnAccept")
        compare(accepted.count + edited.count, 1, "Submit answered once")
        compare(rejected.count, 0)
        return (accepted.count ? accepted : edited).signalArguments[0]
    }

    function test_number() {
        close(layer.popup(PopupStack.Number))
        open(layer.popup(PopupStack.Number), { text: "5" })
        compare(layer.popup(PopupStack.Number).headerValue, "1")
        press(layer.popup(PopupStack.Number), "key_4")
        press(layer.popup(PopupStack.Number), "key_2")
        compare(layer.popup(PopupStack.Number).headerValue, "42")
        press(layer.popup(PopupStack.Number), "key_7")
        compare(submit(layer.popup(PopupStack.Number))[0], "7")
        close(layer.popup(PopupStack.Number))

        zr_blocksController.isEditingBlock = true
        open(layer.popup(PopupStack.Number), { text: "12" })
        compare(layer.popup(PopupStack.Number).headerValue, "12")
        press(layer.popup(PopupStack.Number), "key_3")
        press(layer.popup(PopupStack.Number), "key_4")
        compare(layer.popup(PopupStack.Number).headerValue, "34")
        press(layer.popup(PopupStack.Number), "tabVariables")
        verify(!enabled(layer.popup(PopupStack.Number), "btnAccept"))
        press(layer.popup(PopupStack.Number), "key_b")
        compare(submit(layer.popup(PopupStack.Number))[0], "b")
        close(layer.popup(PopupStack.Number))
    }

    function test_condition() {
        const popup = layer.popup(PopupStack.Condition)
        open(popup, {})
        press(popup, "tabVariables")
        press(popup, "key_a")
        press(popup, "tabOperations")
        press(popup, "key_<")
        verify(!enabled(popup, "btnAccept"))
        press(popup, "key_=")
        verify(!enabled(popup, "key_<"), "no third sign")
        press(popup, "key_5")
        compare(popup.headerValue, "a <= 5")
        verify(!enabled(popup, "key_="))
        const typed = submit(popup)
        compare(typed[0], "")
        compare(typed[3], false)
        close(popup)

        // A single = is no operator: nothing can follow it.
        open(popup, {})
        press(popup, "key_3")
        press(popup, "key_=")
        verify(!enabled(popup, "key_3"))
        verify(!enabled(popup, "btnAccept"))
        close(popup)

        // A board item is looked for on a field; the hero's own at first.
        open(popup, {})
        press(popup, "tabBoard")
        press(popup, "item_BIGROCK")
        verify(findChild(popup, "direction_UNDER").checked)
        press(popup, "direction_LEFT")
        const board = submit(popup)
        compare(board[0], "BIGROCK")
        verify(String(board[1]) !== "")
        compare(board[2], "LEFT")
        compare(board[3], false)
        close(popup)

        // Changing the tab drops the board item with its field.
        open(popup, {})
        press(popup, "tabBoard")
        press(popup, "item_PLANT")
        press(popup, "tabOperations")
        verify(!enabled(popup, "btnAccept"))
        press(popup, "tabInventory")
        press(popup, "item_KNIFE")
        const carried = submit(popup)
        compare(carried[0], "KNIFE")
        compare(carried[2], undefined)
        compare(carried[3], true)
        close(popup)
    }

    function test_variableValue() {
        const popup = layer.popup(PopupStack.VariableValue)
        open(popup, {})
        verify(!enabled(popup, "btnAccept"), "no value, no Submit")
        press(popup, "key_1")
        press(popup, "key_0")
        press(popup, "key_*")
        verify(!enabled(popup, "key_+"))
        verify(!enabled(popup, "btnAccept"))
        press(popup, "tabVariables")
        press(popup, "key_b")
        compare(popup.headerValue, "10 * b")
        submit(popup)
        close(popup)
        open(popup, {})
        compare(popup.selectedItemType, "")
        verify(!enabled(popup, "btnAccept"))
        close(popup)
    }

    function test_newVariable() {
        const popup = layer.popup(PopupStack.Variable)
        open(popup, {})
        verify(!findChild(popup, "key_a"), "a is taken")
        verify(!enabled(popup, "btnAccept"))
        press(popup, "key_c")
        compare(submit(popup)[0], "c")
        close(popup)
    }

    function test_useAndGive() {
        const popup = layer.popup(PopupStack.Use)
        open(popup, {})
        verify(!enabled(popup, "btnAccept"))
        press(popup, "item_WOOD")
        verify(findChild(popup, "direction_DOWN").checked)
        compare(findChild(popup, "directionTitle").text, "Field below the hero")
        press(popup, "direction_LEFT")
        press(popup, "item_WOOD")
        verify(findChild(popup, "direction_DOWN").checked, "picking again goes back to down")
        press(popup, "direction_RIGHT")
        const answer = submit(popup)
        compare(answer[0], "WOOD")
        compare(answer[2], "RIGHT")
        close(popup)

        zr_blocksController.isEditingBlock = true
        open(popup, { item: "KNIFE", itemImageSource: "qrc:/knife.png", direction: "LEFT" })
        verify(findChild(popup, "item_KNIFE").checked)
        verify(findChild(popup, "direction_LEFT").checked)
        const kept = submit(popup)
        compare(kept[0], "KNIFE")
        compare(String(kept[1]), "qrc:/knife.png")
        compare(kept[2], "LEFT")
        close(popup)

        zr_blocksController.isEditingBlock = false
        const give = layer.popup(PopupStack.SendStuff)
        open(give, {})
        press(give, "item_KEY_BLUE")
        verify(findChild(give, "direction_UNDER").checked)
        verify(!findChild(give, "direction_DOWN"))
        verify(findChild(give, "directionTitle").parent.children[0].text.startsWith("Forward to:"))
        compare(submit(give)[2], "UNDER")
        close(give)
    }

    function test_energy() {
        const level = shellTranslations.readJsonFile("qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-1.json")
        const board = level.board
        const start = board.fields.findIndex(f => f.type === "START")
        const other = start === 0 ? 1 : 0
        const second = JSON.parse(JSON.stringify(board.fields[start]))
        second.data_character = "b1"
        board.fields[other] = second
        verify(boardModel.deserialize(board))
        const popup = layer.popup(PopupStack.Energy)
        open(popup, {})
        verify(findChild(popup, "item_main"))
        press(popup, "item_b1")
        const answer = submit(popup)
        compare(answer[0], "b1")
        compare(answer[2], "DOWN")
        compare(popup.selectedItemType, "b1")
        close(popup)
    }

    function test_push() {
        const popup = layer.popup(PopupStack.Push)
        open(popup, {})
        verify(!findChild(popup, "direction_UNDER"))
        press(popup, "direction_UP")
        compare(submit(popup)[0], "UP")
        close(popup)

        zr_blocksController.isEditingBlock = true
        open(popup, { direction: "LEFT" })
        verify(findChild(popup, "direction_LEFT").checked)
        compare(submit(popup)[0], "LEFT")
        close(popup)
        zr_blocksController.isEditingBlock = false
        open(popup, {})
        compare(submit(popup)[0], "DOWN")
        close(popup)
    }

    function test_messages() {
        const send = layer.popup(PopupStack.Send)
        open(send, { item: "ENVELOPE_3" })
        verify(!enabled(send, "btnAccept"))
        press(send, "item_ENVELOPE_5")
        press(send, "item_NOTE_1")
        press(send, "btnClear")
        verify(!enabled(send, "btnAccept"))
        press(send, "item_ENVELOPE_1")
        press(send, "item_NOTE_2")
        const sent = submit(send)
        compare(sent[0], "ENVELOPE_1")
        compare(sent[2], "NOTE_2")
        close(send)

        const note = layer.popup(PopupStack.Note)
        open(note, {})
        press(note, "item_NOTE_2")
        verify(findChild(note, "direction_UNDER").checked)
        compare(findChild(note, "directionTitle").text, "Filed with the hero")
        press(note, "direction_RIGHT")
        press(note, "item_NOTE_1")
        const said = submit(note)
        compare(said[0], "NOTE_1")
        compare(said[2], "UNDER")
        compare(said[3], "message1")
        close(note)
    }

    function test_functionCall() {
        const popup = layer.popup(PopupStack.FunctionCall)
        open(popup, { parameters: "x y", paramValues: ["character", { name: "x", value: "3" }] })
        verify(findChild(popup, "parameter_x").checked)
        compare(popup.headerValue, "3")
        compare(popup.headerText, "Parameter x: ")
        verify(!enabled(popup, "btnAccept"), "y has no value")
        press(popup, "parameter_y")
        compare(popup.headerValue, "")
        press(popup, "tabVariables")
        press(popup, "key_a")
        press(popup, "key_b")
        compare(popup.headerValue, "b")
        submit(popup)
        const values = popup.saveParamsToBlock()
        compare(values[0], "character")
        compare(values[1].value, "3")
        compare(values[2].value, "b")
        close(popup)
    }

    function test_functionParameters() {
        const popup = layer.popup(PopupStack.FunctionParameters)
        open(popup, {})
        for (const letter of ["c", "e", "d", "f"])
            press(popup, "letter_" + letter)
        mouseClick(findChild(popup, "letter_g"))
        compare(popup.headerValue, "c e d f")
        verify(!findChild(popup, "letter_g").checked, "a fifth name is refused")
        const added = submit(popup)
        compare(added[0], -1)
        compare(added[1].map(p => p.name), ["c", "e", "d", "f"])
        close(popup)

        popup.isEditing = true
        popup.editingItemIndex = 2
        popup.setEditedParameters("e c")
        open(popup, {})
        compare(popup.headerValue, "e c")
        press(popup, "btnClear")
        press(popup, "letter_d")
        const edit = submit(popup)
        compare(edit[0], 2, "the bin keeps the edit")
        compare(edit[1].map(p => p.name), ["d"])
        close(popup)
        compare(popup.isEditing, false)
    }

    function test_eventAndReceive() {
        const event = layer.popup(PopupStack.Event)
        open(event, {})
        compare(findChild(event, "btnAccept").text, "Submit")
        press(event, "startMessage")
        compare(findChild(event, "btnAccept").text, "Next")
        compare(submit(event)[0], "receive-message")
        close(event)

        open(event, {})
        event.editEvent(0)
        verify(findChild(event, "startMessage").checked, "the program's start is read back")
        const change = submit(event)
        compare(change[0], "receive-message")
        compare(change[1], 0)
        close(event)

        const receive = layer.popup(PopupStack.Receive)
        open(receive, {})
        receive.editEvent(0)
        verify(findChild(receive, "item_ENVELOPE_4").checked)
        compare(findChild(receive, "btnReject").text, "Back")
        press(receive, "btnReject")
        compare(rejected.count, 1)
        verify(event.isEdit, "Back keeps the edit")
        compare(event.editEventIndex, 0)
        close(receive)
        close(event)

        open(receive, {})
        verify(!enabled(receive, "btnAccept"))
        press(receive, "item_ENVELOPE_6")
        compare(submit(receive)[0], "ENVELOPE_6")
        close(receive)
    }

    function test_collision() {
        const popup = layer.popup(PopupStack.Collision)
        open(popup, {})
        press(findChild(popup, "heroSlider"), "sliderRight")
        const answer = submit(popup)
        compare(answer[0], "b1")
        compare(answer[1], "KNIFE")
        close(popup)
    }

    // Cancel and the close button answer Cancel and choose nothing.
    function test_cancelAndClose_data() {
        const rows = []
        const popups = popupStack.kinds.filter(k => !popupStack.isConfirmation(k)).map(k => layer.popup(k))
        for (const p of popups)
            rows.push({ tag: p.objectName + " cancel", popup: p, button: "btnReject" },
                      { tag: p.objectName + " close", popup: p, button: "btnClose" })
        return rows
    }
    function test_cancelAndClose(data) {
        open(data.popup, {})
        press(data.popup, data.button)
        compare(rejected.count, 1)
        compare(accepted.count + edited.count, 0)
        close(data.popup)
    }

    function test_seeThrough() {
        const popup = layer.popup(PopupStack.Number)
        open(popup, {})
        mouseClick(popup, 10, 10)
        verify(popup.seeThrough)
        mouseClick(popup, 10, 10)
        verify(popup.seeThrough)
        press(popup, "key_5")
        verify(!popup.seeThrough)
        const window = findChild(popup, "popupWindow")
        mouseClick(window, window.width / 2, window.height * 0.6)
        verify(popup.seeThrough, "an empty part of the window")
        mouseClick(window, window.width / 2, window.height * 0.6)
        verify(!popup.seeThrough)
        // With the tutorial's overlay up, a click beside the window is not caught.
        layer.tutorialShown = true
        mouseClick(popup, 10, 10)
        verify(!popup.seeThrough)
        layer.tutorialShown = false
        close(popup)
    }

    function test_confirmations() {
        const spyAccept = createTemporaryObject(signalSpy, testCase, { signalName: "accepted" })
        const spyReject = createTemporaryObject(signalSpy, testCase, { signalName: "rejected" })

        spyAccept.target = layer.popup(PopupStack.DeleteEvent)
        layer.popup(PopupStack.DeleteEvent).open(2, 9)
        compare(findChild(layer.popup(PopupStack.DeleteEvent), "confirmationDescription").text,
                "Are you sure you want to remove the Program 3")
        mouseClick(layer.popup(PopupStack.DeleteEvent), 5, 5) // the shade takes the press
        verify(layer.popup(PopupStack.DeleteEvent).visible)
        mouseClick(findChild(layer.popup(PopupStack.DeleteEvent), "btnAccept"))
        compare(Array.from(spyAccept.signalArguments[0]), [2, 9])
        verify(!layer.popup(PopupStack.DeleteEvent).visible)

        zr_gameController.appendFunction(11)
        spyAccept.target = layer.popup(PopupStack.DeleteFunction)
        spyAccept.clear()
        layer.popup(PopupStack.DeleteFunction).open(0, 11)
        verify(findChild(layer.popup(PopupStack.DeleteFunction), "confirmationDescription").text.endsWith(
                   zr_gameController.modelFunctions.get(0).mSubname))
        mouseClick(findChild(layer.popup(PopupStack.DeleteFunction), "btnAccept"))
        compare(Array.from(spyAccept.signalArguments[0]), [0, 11])
        compare(layer.popup(PopupStack.DeleteFunction).functionIndex, -1)

        for (const c of [layer.popup(PopupStack.DeleteCode), layer.popup(PopupStack.DeleteFunctionError), layer.popup(PopupStack.EmptyBlock)]) {
            spyReject.target = c
            spyReject.clear()
            spyAccept.target = c.objectName === "deleteCodePopup" ? c : null
            spyAccept.clear()
            c.open()
            verify(c.visible)
            mouseClick(findChild(c, "btnReject"))
            compare(spyReject.count, 1, c.objectName)
            compare(spyAccept.count, 0)
            verify(!c.visible)
        }
        verify(!findChild(layer.popup(PopupStack.EmptyBlock), "btnAccept").visible, "one button only")
    }

    function test_tutorialOperations() {
        const condition = layer.popup(PopupStack.Condition)
        open(condition, {})
        condition.selectBookmarks(7)
        verify(findChild(condition, "tabOperations").checked)
        condition.selectBookmarks(3)
        verify(findChild(condition, "tabBoard").checked)
        verify(findChild(condition, "item_PLANT"), "the Board page is shown")
        condition.clicked()
        const plant = accepted.signalArguments[0]
        compare(plant[0], "PLANT")
        compare(plant[2], "UNDER", "the plant comes with its field")
        close(condition)

        open(layer.popup(PopupStack.Number), {})
        layer.popup(PopupStack.Number).clicked()
        compare(accepted.signalArguments[0][0], "3")
        close(layer.popup(PopupStack.Number))
    }

    function test_variablesTabFollowsTheToolbox() {
        const popup = layer.popup(PopupStack.Number)
        open(popup, {})
        const band = findChild(popup, "tabVariables").parent.parent
        compare(band.height, 76 * zr_layoutSystem.actualVerticalFactor)
        toolsModel.changeCategoryVisibility("variable")
        verify(!findChild(popup, "tabVariables").visible)
        compare(band.height, 10 * zr_layoutSystem.actualVerticalFactor, "a thin band without tabs")
        close(popup)
        const condition = layer.popup(PopupStack.Condition)
        open(condition, {})
        verify(!findChild(condition, "tabVariables").visible)
        verify(findChild(condition, "tabBoard").visible)
        close(condition)
        toolsModel.changeCategoryVisibility("variable")
        open(popup, {})
        verify(findChild(popup, "tabVariables").visible)
        close(popup)
    }

    function test_itemGridScrollsByRows() {
        const popup = layer.popup(PopupStack.Use) // fifteen items in the level editor's list: three rows
        open(popup, {})
        const up = findChild(popup, "itemsUp")
        const down = findChild(popup, "itemsDown")
        verify(up.visible && down.visible)
        verify(!up.enabled)
        press(popup, "itemsDown")
        tryVerify(() => !down.enabled, 1000, "the third row is the last")
        verify(up.enabled)
        wait(350)
        press(popup, "item_KEY_RED")
        compare(popup.selectedItemType, "KEY_RED")
        press(popup, "itemsUp")
        tryVerify(() => !up.enabled, 1000)
        close(popup)
    }

    Component { id: signalSpy; SignalSpy {} }
}
