import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// A random field: the variants among which it is chosen when a run starts, each a field of the
// fields palette carrying a modifier or item, and whether one cell draws from them or they are
// shuffled over a group of related cells. What it gathers stays in randomFieldDraft, so a
// cancelled dialog keeps it for the next opening.
ConfiguratorDialog {
    id: dialog
    objectName: "RandomConfigurator"

    // The chest dialog that fills a chest variant.
    required property var chestDialog

    extraAnswer: function() { return randomFieldDraft.finish() }

    function addVariant() {
        const field = fieldsList.currentIndex
        const modifier = modifierList.currentIndex
        const needs = randomFieldDraft.addVariant(field, modifier)
        if (needs === "CONTAINER")
            chestDialog.show(function(answer) { randomFieldDraft.addConfiguredVariant(field, modifier, answer) })
        else if (needs === "LIGHT_SWITCH")
            lightSwitch.show(function(cells) { randomFieldDraft.addConfiguredVariant(field, modifier, cells) })
    }

    FieldsList {
        objectName: "randomVariants"
        Layout.fillWidth: true
        Layout.minimumWidth: dialog.roomWidth * 0.8
        Layout.preferredHeight: 64
        type: FieldsList.Both
        enabled: false
        model: randomFieldDraft.variants
    }
    FieldsList {
        id: fieldsList
        objectName: "randomFields"
        Layout.fillWidth: true
        Layout.minimumWidth: dialog.roomWidth * 0.8
        Layout.preferredHeight: 64
        type: FieldsList.Fields
        model: randomFieldDraft.fieldEntries
        currentIndex: 0
    }
    FieldsList {
        id: modifierList
        objectName: "randomModifiers"
        Layout.fillWidth: true
        Layout.minimumWidth: dialog.roomWidth * 0.8
        Layout.preferredHeight: 64
        type: FieldsList.Modificator
        model: randomFieldDraft.modifierEntries
        currentIndex: 0
    }
    EditorButton {
        objectName: "randomAddVariant"
        text: qsTranslate("app.views.levelEditor", "dialogs.random.add")
        onClicked: dialog.addVariant()
    }
    RowLayout {
        spacing: 12
        RadioButton {
            objectName: "randomModeRandom"
            text: qsTranslate("app.views.levelEditor", "dialogs.random.random")
            checked: !randomFieldDraft.shuffle
            onToggled: randomFieldDraft.shuffle = !checked
        }
        RadioButton {
            objectName: "randomModeShuffle"
            text: qsTranslate("app.views.levelEditor", "dialogs.random.shuffle")
            checked: randomFieldDraft.shuffle
            onToggled: randomFieldDraft.shuffle = checked
        }
    }
    RowLayout {
        spacing: 12
        visible: randomFieldDraft.shuffle
        Header2 {
            objectName: "randomRelatedCount"
            text: qsTranslate("app.views.levelEditor", "dialogs.random.chosen").arg(randomFieldDraft.relatedFields.length)
        }
        EditorButton {
            objectName: "randomAddRelated"
            text: qsTranslate("app.views.levelEditor", "dialogs.random.addFields")
            onClicked: dialog.selector.show(true, function(cells) { randomFieldDraft.relatedFields = cells })
        }
    }

    AddLightSwitchPopup {
        id: lightSwitch
        parent: Overlay.overlay
        anchors.fill: parent
        z: 20
    }
}
