import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.Board
import Plunio.UiKit

// The level editor's dialog set: one configuration dialog per element that needs settings and
// the board selection they pick fields with. It opens the dialog the level editor asks for; the
// dialog's answer goes back to the level editor, which writes the board.
Item {
    id: dialogs
    objectName: "dialogsController"

    readonly property var byName: ({
        "CONTAINER": containerDialog, "TELEPORT": teleportDialog, "SWITCH_DOOR": doorDialog,
        "BULB": lightsDialog, "TRAP": trapDialog, "ELECTRIC_WIRE": damagedWireDialog,
        "MATCHSTICK": torchesDialog, "FUSE_WIRE": damagedFuseDialog, "NPC": npcDialog,
        "RANDOM": randomDialog, "START": characterDialog, "MOVE_FIELD": moveFieldDialog,
        "MOVE_OBSTACLE": moveFieldDialog, "OPPONENT": opponentDialog, "SWAP_TRAP": swapTrapDialog,
        "NOTE": noteDialog
    })

    Connections {
        target: levelEditor
        function onDialogRequested(dialog, field) {
            if (dialog === "WATER")
                selectBoard.show(false, function(picked) { levelEditor.dialogAccepted(picked) },
                                 function() { levelEditor.dialogRejected() })
            else if (dialogs.byName[dialog])
                dialogs.byName[dialog].show()
        }
    }

    SelectableBoardDialog {
        id: selectBoard
    }

    RandomConfigurator {
        id: randomDialog
        selector: selectBoard
        chestDialog: containerDialog
    }
    SelectCharacterConfigurator {
        id: characterDialog
        selector: selectBoard
    }
    MoveFieldConfigurator {
        id: moveFieldDialog
        selector: selectBoard
    }
    OpponentConfigurator {
        id: opponentDialog
        selector: selectBoard
    }
    SwapTrapConfigurator {
        id: swapTrapDialog
        selector: selectBoard
    }
    NoteConfigurator {
        id: noteDialog
        selector: selectBoard
    }

    ConfiguratorDialog {
        id: containerDialog
        objectName: "ContainerConfigurator"
        selector: selectBoard
        extraAnswer: function() {
            const entry = chestItems.model[chestItems.currentIndex] || {}
            return { "data_item_count": chestCount.value, "data_item": entry.item, "data_item_icon": entry.image,
                     "data_item_type": entry.item_type }
        }
        onPrepared: {
            chestCount.value = 1
            chestItems.currentIndex = 0
        }
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.chest.item") }
        ItemStrip {
            id: chestItems
            objectName: "containerItems"
            maximumWidth: dialogs.width * 0.8
            model: levelEditor.itemsModel.getGatherModificators()
        }
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.chest.count") }
        EditorSpinBox {
            id: chestCount
            objectName: "containerCount"
        }
    }

    ConfiguratorDialog {
        id: teleportDialog
        objectName: "TeleportConfigurator"
        selector: selectBoard
        checks: [{ text: "isOpen", key: "isOpen" }, { text: "red", key: "red" }, { text: "blue", key: "blue" }]
        picks: [{ text: "teleportExit", key: "exitIndex", required: true }, { text: "switchField", key: "buttonIndex" }]
        defaults: ({ "isOpen": false, "red": false, "blue": false, "exitIndex": -1, "buttonIndex": -1 })
        resetKeys: ["isOpen", "red", "blue"]
    }

    ConfiguratorDialog {
        id: doorDialog
        objectName: "DoorSwitchConfigurator"
        selector: selectBoard
        checks: [{ text: "red", key: "red" }, { text: "blue", key: "blue" }]
        picks: [{ text: "switchField", key: "buttonIndex" }]
        defaults: ({ "red": false, "blue": false, "buttonIndex": -1 })
        resetKeys: ["red", "blue"]
    }

    ConfiguratorDialog {
        id: lightsDialog
        objectName: "LightsConfigurator"
        selector: selectBoard
        picks: [{ text: "lights.bulbs", key: "bulbs", many: true }, { text: "wires", key: "wires", many: true },
                { text: "lights.switch", key: "buttonIndex" }]
        defaults: ({ "bulbs": [], "wires": [], "buttonIndex": -1 })
        resetKeys: ["bulbs", "wires", "buttonIndex"]
    }

    ConfiguratorDialog {
        id: trapDialog
        objectName: "TrapConfigurator"
        selector: selectBoard
        picks: [{ text: "trap.more", key: "traps", many: true }, { text: "lights.switch", key: "buttonIndex" }]
        defaults: ({ "traps": [], "buttonIndex": -1, "horizontal": true, "color": "red" })
        resetKeys: ["traps"]
        RowLayout {
            spacing: 12
            EditorButton {
                objectName: "trapHorizontal"
                text: qsTranslate("app.views.levelEditor", "dialogs.trap.horizontal")
                checked: trapDialog.values.horizontal === true
                onClicked: trapDialog.setValue("horizontal", true)
            }
            EditorButton {
                objectName: "trapVertical"
                text: qsTranslate("app.views.levelEditor", "dialogs.trap.vertical")
                checked: trapDialog.values.horizontal === false
                onClicked: trapDialog.setValue("horizontal", false)
            }
        }
        // Exactly one colour is ticked: ticking one unticks the other and unticking ticks it.
        RowLayout {
            spacing: 12
            EditorCheckBox {
                objectName: "trapRed"
                text: qsTranslate("app.views.levelEditor", "dialogs.trap.red")
                checked: trapDialog.values.color !== "blue"
                onToggled: trapDialog.setValue("color", checked ? "red" : "blue")
            }
            EditorCheckBox {
                objectName: "trapBlue"
                text: qsTranslate("app.views.levelEditor", "dialogs.trap.blue")
                checked: trapDialog.values.color === "blue"
                onToggled: trapDialog.setValue("color", checked ? "blue" : "red")
            }
        }
    }

    ConfiguratorDialog {
        id: damagedWireDialog
        objectName: "DamagedWireConfigurator"
        selector: selectBoard
        picks: [{ text: "damagedWire.bulbs", key: "bulbs", many: true }, { text: "wires", key: "wires", many: true },
                { text: "damagedWire.damaged", key: "damagedIndex" }, { text: "damagedWire.feeder", key: "switchIndex" }]
        defaults: ({ "bulbs": [], "wires": [], "damagedIndex": -1, "switchIndex": -1 })
    }

    ConfiguratorDialog {
        id: torchesDialog
        objectName: "TorchesConfigurator"
        selector: selectBoard
        picks: [{ text: "torches.torches", key: "torches", many: true }, { text: "torches.fuses", key: "wires", many: true },
                { text: "torches.start", key: "fuseIndex" }]
        defaults: ({ "torches": [], "wires": [], "fuseIndex": -1 })
    }

    ConfiguratorDialog {
        id: damagedFuseDialog
        objectName: "DamagedFuseConfigurator"
        selector: selectBoard
        picks: [{ text: "torches.torches", key: "torches", many: true }, { text: "torches.fuses", key: "wires", many: true },
                { text: "damagedFuse.damaged", key: "damagedIndex" }, { text: "damagedFuse.feeder", key: "switchIndex" }]
        defaults: ({ "torches": [], "wires": [], "damagedIndex": -1, "switchIndex": -1 })
    }

    ConfiguratorDialog {
        id: npcDialog
        objectName: "SayNpcConfigurator"
        selector: selectBoard
        defaults: ({ "direction": 0, "facing": "left" })
        extraAnswer: function() {
            const entry = npcNotes.model[npcNotes.currentIndex] || {}
            return { "note": entry.item || "NOTE_1" }
        }
        onPrepared: npcNotes.currentIndex = 0
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.npc.note") }
        ItemStrip {
            id: npcNotes
            objectName: "npcNotes"
            maximumWidth: dialogs.width * 0.8
            model: levelEditor.itemsModel.getNoteModificators()
        }
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.npc.move") }
        RowLayout {
            Repeater {
                model: [{ text: "up", value: 3 }, { text: "left", value: 2 }, { text: "right", value: 0 }, { text: "down", value: 1 }]
                delegate: EditorButton {
                    required property var modelData
                    text: qsTranslate("app.views.levelEditor", "dialogs." + modelData.text)
                    checked: npcDialog.values.direction === modelData.value
                    onClicked: npcDialog.setValue("direction", modelData.value)
                }
            }
        }
        Header2 { text: qsTranslate("app.views.levelEditor", "dialogs.npc.facing") }
        RowLayout {
            Repeater {
                model: [{ text: "left", value: "left" }, { text: "right", value: "right" }]
                delegate: EditorButton {
                    required property var modelData
                    text: qsTranslate("app.views.levelEditor", "dialogs." + modelData.text)
                    checked: npcDialog.values.facing === modelData.value
                    onClicked: npcDialog.setValue("facing", modelData.value)
                }
            }
        }
    }

    // The help-page editor, opened by the settings panel.
    InstructionConfigurator {}
}
