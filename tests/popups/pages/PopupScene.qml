import QtQuick
import Plunio.Popups

// Shows one popup at a time, opened and filled as a child would have it, for the screenshots.
Item {
    id: scene

    PopupLayer { id: layer; anchors.fill: parent }

    readonly property var names: ["PopupNumber", "PopupCondition", "PopupVariable", "PopupVariableValue",
        "PopupUse", "PopupSendStuff", "PopupEnergy", "PopupPush", "PopupSend", "PopupNote", "PopupFunction",
        "PopupFunctionParameters", "PopupEvent", "PopupReceive", "PopupCollision", "DeleteCodePopup",
        "DeleteEventPopup", "DeleteFunctionPopup", "DeleteFunctionPopupError", "EmptyBlockPopup"]

    function titled(popup, title, color, icon, header) {
        popup.reset()
        popup.titlebarText = qsTranslate("AppTexts", title)
        popup.titlebarColor = color
        popup.titlebarIcon.source = icon || ""
        popup.headerText = header ? qsTranslate("AppTexts", header) : ""
        popup.processedBlock = {}
        popup.init()
        popup.visible = true
        return popup
    }

    // A shipped board with a second hero on it, for the charge popup's list.
    function heroesOnTheBoard() {
        const level = shellTranslations.readJsonFile(
                        "qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-1.json")
        const start = level.board.fields.findIndex(f => f.type === "START")
        const second = JSON.parse(JSON.stringify(level.board.fields[start]))
        second.data_character = "b1"
        level.board.fields[start === 0 ? 1 : 0] = second
        boardModel.deserialize(level.board)
    }

    // Opens the popup of that name in a typical state; returns false for an unknown name.
    function prepare(name) {
        layer.hideAll()
        const c = zr_style.colors
        const a = zr_style.icons.actions
        let p
        switch (name) {
        case "PopupNumber":
            titled(layer.popup(PopupStack.Number), "app.blocks.blockLoopCountName", c.color9, "", "app.popups.loopsPopup.headerText")
            popupModels.number.pressDigit("4")
            break
        case "PopupCondition":
            p = titled(layer.popup(PopupStack.Condition), "app.blocks.blockConditionIfName", c.color11, "", "app.popups.conditionPopup.headerText")
            p.selectBookmarks(3)
            popupModels.condition.chooseItem("PLANT", false)
            popupModels.condition.chooseDirection("RIGHT")
            break
        case "PopupVariable":
            titled(layer.popup(PopupStack.Variable), "app.toolbars.blocksToolbar.addVariableButton", c.color12, "", "app.popups.variablePopup.headerTextAdd")
            popupModels.variable.choose("c")
            break
        case "PopupVariableValue":
            titled(layer.popup(PopupStack.VariableValue), "app.blocks.blockVariableName", c.color12, "", "app.popups.variablePopup.headerTextSet")
            for (const k of ["1", "0", "*", "a"])
                popupModels.variableValue.pressKey(k)
            break
        case "PopupUse":
            titled(layer.popup(PopupStack.Use), "app.blocks.blockUseName", c.color8, "", "app.popups.useBlockPopup.headerText")
            popupModels.use.chooseItem("WOOD")
            break
        case "PopupSendStuff":
            titled(layer.popup(PopupStack.SendStuff), "app.blocks.blockSendStuffName", c.color8, "")
            popupModels.sendStuff.chooseItem("KEY_RED")
            break
        case "PopupEnergy":
            heroesOnTheBoard()
            titled(layer.popup(PopupStack.Energy), "app.blocks.blockTransferEnergyName", c.color8, "")
            popupModels.energy.chooseItem("b1")
            break
        case "PopupPush":
            titled(layer.popup(PopupStack.Push), "app.blocks.blockPushName", c.color8, "")
            break
        case "PopupSend":
            titled(layer.popup(PopupStack.Send), "app.blocks.blockSendMsgName", c.color8, a.send, "app.popups.receiveMsgPopup.headerText")
            popupModels.send.chooseItem("ENVELOPE_3")
            popupModels.send.chooseNote("NOTE_1")
            break
        case "PopupNote":
            titled(layer.popup(PopupStack.Note), "app.blocks.blockSayName", c.color8, a.speak, "app.popups.notePopup.headerText")
            popupModels.note.chooseItem("NOTE_2")
            break
        case "PopupFunction":
            p = layer.popup(PopupStack.FunctionCall)
            p.reset()
            p.titlebarColor = c.color16
            p.titlebarText = qsTranslate("app.blocks", "blockFunctionName") + " F1"
            p.titlebarTextIcon.text = "F1"
            p.processedBlock = { parameters: "x y", paramValues: ["character", { name: "x", value: "3" }] }
            p.init()
            p.visible = true
            break
        case "PopupFunctionParameters":
            titled(layer.popup(PopupStack.FunctionParameters), "app.popups.functionCreatePopup.createTitleBarText", c.color16, "",
                   "app.popups.functionCreatePopup.headerText")
            popupModels.functionParameters.toggle("c")
            popupModels.functionParameters.toggle("e")
            break
        case "PopupEvent":
            titled(layer.popup(PopupStack.Event), "app.popups.eventCreatePopup.createTitleBarText", c.color1, "")
            break
        case "PopupReceive":
            titled(layer.popup(PopupStack.Receive), "app.popups.receiveMsgPopup.titleBarText", c.color1, "", "app.popups.receiveMsgPopup.headerText")
            popupModels.receive.envelope.chooseItem("ENVELOPE_2")
            break
        case "PopupCollision":
            titled(layer.popup(PopupStack.Collision), "app.popups.collisionPopup.titleBarText", c.color1, "")
            break
        case "DeleteCodePopup": layer.popup(PopupStack.DeleteCode).open(); break
        case "DeleteEventPopup": layer.popup(PopupStack.DeleteEvent).open(1, 5); break
        case "DeleteFunctionPopup": layer.popup(PopupStack.DeleteFunction).open(-1, 0); break
        case "DeleteFunctionPopupError": layer.popup(PopupStack.DeleteFunctionError).open(); break
        case "EmptyBlockPopup": layer.popup(PopupStack.EmptyBlock).open(); break
        default:
            return false
        }
        return true
    }
}
