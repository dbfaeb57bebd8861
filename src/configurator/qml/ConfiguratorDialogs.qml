import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.Board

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
        ItemStrip {
            id: chestItems
            objectName: "containerItems"
            maximumWidth: dialogs.width * 0.8
            model: levelEditor.itemsModel.getGatherModificators()
        }
        SpinBox {
            id: chestCount
            objectName: "containerCount"
            from: 0
            to: 99
            editable: true
        }
    }

    ConfiguratorDialog {
        id: teleportDialog
        objectName: "TeleportConfigurator"
        selector: selectBoard
        checks: [{ text: "isOpen", key: "isOpen" }, { text: "czerwony", key: "red" }, { text: "niebieski", key: "blue" }]
        picks: [{ text: "Wybierz pole wyjsciowe z teleportu", key: "exitIndex" },
                { text: "Wybierz pole z przelacznikiem", key: "buttonIndex" }]
        defaults: ({ "isOpen": false, "red": false, "blue": false, "exitIndex": -1, "buttonIndex": -1 })
        resetKeys: ["isOpen", "red", "blue"]
    }

    ConfiguratorDialog {
        id: doorDialog
        objectName: "DoorSwitchConfigurator"
        selector: selectBoard
        checks: [{ text: "czerwony", key: "red" }, { text: "niebieski", key: "blue" }]
        picks: [{ text: "Wybierz pole z przelacznikiem", key: "buttonIndex" }]
        defaults: ({ "red": false, "blue": false, "buttonIndex": -1 })
        resetKeys: ["red", "blue"]
    }

    ConfiguratorDialog {
        id: lightsDialog
        objectName: "LightsConfigurator"
        selector: selectBoard
        picks: [{ text: "Dodaj zarówki", key: "bulbs", many: true }, { text: "Dodaj Przewody", key: "wires", many: true },
                { text: "Dodaj włącznik", key: "buttonIndex" }]
        defaults: ({ "bulbs": [], "wires": [], "buttonIndex": -1 })
        resetKeys: ["bulbs", "wires", "buttonIndex"]
    }

    ConfiguratorDialog {
        id: trapDialog
        objectName: "TrapConfigurator"
        selector: selectBoard
        picks: [{ text: "Dodaj wiecej płuapek", key: "traps", many: true }, { text: "Dodaj włącznik", key: "buttonIndex" }]
        defaults: ({ "traps": [], "buttonIndex": -1, "horizontal": true, "color": "red" })
        resetKeys: ["traps"]
        RowLayout {
            spacing: 12
            Button {
                objectName: "trapHorizontal"
                text: "Poziomo"
                highlighted: trapDialog.values.horizontal === true
                onClicked: trapDialog.setValue("horizontal", true)
            }
            Button {
                objectName: "trapVertical"
                text: "Pionowo"
                highlighted: trapDialog.values.horizontal === false
                onClicked: trapDialog.setValue("horizontal", false)
            }
        }
        // Exactly one colour is ticked: ticking one unticks the other and unticking ticks it.
        RowLayout {
            spacing: 12
            CheckBox {
                objectName: "trapRed"
                text: "Czerowna"
                checked: trapDialog.values.color !== "blue"
                onToggled: trapDialog.setValue("color", checked ? "red" : "blue")
                palette.windowText: "white"
            }
            CheckBox {
                objectName: "trapBlue"
                text: "Niebieska"
                checked: trapDialog.values.color === "blue"
                onToggled: trapDialog.setValue("color", checked ? "blue" : "red")
                palette.windowText: "white"
            }
        }
    }

    ConfiguratorDialog {
        id: damagedWireDialog
        objectName: "DamagedWireConfigurator"
        selector: selectBoard
        picks: [{ text: "Dodaj zaróweki", key: "bulbs", many: true }, { text: "Dodaj Przewody", key: "wires", many: true },
                { text: "Dodaj Przerwany przewod", key: "damagedIndex" },
                { text: "Wybierz element z poprzedniej sekcji (zarowka, przewod lub przelacznik)", key: "switchIndex" }]
        defaults: ({ "bulbs": [], "wires": [], "damagedIndex": -1, "switchIndex": -1 })
    }

    ConfiguratorDialog {
        id: torchesDialog
        objectName: "TorchesConfigurator"
        selector: selectBoard
        picks: [{ text: "Dodaj pochodnie", key: "torches", many: true }, { text: "Dodaj lonty", key: "wires", many: true },
                { text: "Dodaj lont (poczatkowy)", key: "fuseIndex" }]
        defaults: ({ "torches": [], "wires": [], "fuseIndex": -1 })
    }

    ConfiguratorDialog {
        id: damagedFuseDialog
        objectName: "DamagedFuseConfigurator"
        selector: selectBoard
        picks: [{ text: "Dodaj pochodnie", key: "torches", many: true }, { text: "Dodaj lonty", key: "wires", many: true },
                { text: "Dodaj przerwane lonty", key: "damagedIndex" },
                { text: "Wybierz element z poprzedniej sekcji (pochodnia, lont lub lont początkowy)", key: "switchIndex" }]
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
        Label { text: "Która notatka działa na NPC?"; color: "white" }
        ItemStrip {
            id: npcNotes
            objectName: "npcNotes"
            maximumWidth: dialogs.width * 0.8
            model: levelEditor.itemsModel.getNoteModificators()
        }
        Label { text: "Kierunek w którym ma się przesunąć NPC?"; color: "white" }
        RowLayout {
            Repeater {
                model: [{ text: "Góra", value: 3 }, { text: "Lewo", value: 2 }, { text: "Prawo", value: 0 }, { text: "Dół", value: 1 }]
                delegate: Button {
                    required property var modelData
                    text: modelData.text
                    highlighted: npcDialog.values.direction === modelData.value
                    onClicked: npcDialog.setValue("direction", modelData.value)
                }
            }
        }
        Label { text: "Kierunek w którym stoi NPC?"; color: "white" }
        RowLayout {
            Repeater {
                model: [{ text: "Lewo", value: "left" }, { text: "Prawo", value: "right" }]
                delegate: Button {
                    required property var modelData
                    text: modelData.text
                    highlighted: npcDialog.values.facing === modelData.value
                    onClicked: npcDialog.setValue("facing", modelData.value)
                }
            }
        }
    }

    // The help-page editor, opened by the settings panel.
    InstructionConfigurator {
        tr: function(key) { return shellTranslations.revision >= 0 ? shellTranslations.appTr(key) : key }
    }
}
