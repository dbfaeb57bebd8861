import QtQuick
import Plunio.UiKit

// The editor's three palettes side by side: fields, modifiers and items. A press on an entry
// makes it current and its palette the active one; a drag places it wherever it is dropped.
Item {
    id: palettes
    objectName: "editorPalettes"

    // The item drawn over the board, which carries the dragged pictures.
    required property Item dragItemParent
    readonly property real gap: 2 * zr_style.spacing
    readonly property real paletteWidth: Math.max(0, (width - 2 * gap) / 4)
    // A title too wide for its palette breaks onto a second line, and all three titles then
    // take two, so the lists start level.
    readonly property int titleLines: Math.max(fieldsTitle.implicitWidth, modifiersTitle.implicitWidth,
                                               itemsTitle.implicitWidth) > paletteWidth ? 2 : 1

    // The titles on one line, measured unseen.
    Header3 {
        id: fieldsTitle
        visible: false
        text: qsTranslate("app.views.levelEditor.palettes", "fields")
    }
    Header3 {
        id: modifiersTitle
        visible: false
        text: qsTranslate("app.views.levelEditor.palettes", "modifiers")
    }
    Header3 {
        id: itemsTitle
        visible: false
        text: qsTranslate("app.views.levelEditor.palettes", "items")
    }

    // A card under the palettes keeps the frame's decoration from showing through them.
    Rectangle {
        anchors.fill: parent
        color: zr_style.colors.color2
        border.color: zr_style.colors.color13
        border.width: 2
        radius: zr_style.radius
    }

    Row {
        anchors.fill: parent
        anchors.margins: palettes.gap
        spacing: palettes.gap
        // Each palette takes a quarter of the row.
        readonly property real paletteWidth: palettes.paletteWidth

        FieldGroup {
            objectName: "fieldsGroup"
            width: parent.paletteWidth
            height: parent.height
            type: "FIELDS"
            title: qsTranslate("app.views.levelEditor.palettes", "fields")
            titleLines: palettes.titleLines
            model: levelEditor.fieldsModel
            active: !levelEditor.isModificator && !levelEditor.isItems
            currentIndex: levelEditor.fieldsModel.currentIndex
            dragItemParent: palettes.dragItemParent
            onClicked: function(index) { levelEditor.selectEntry("FIELDS", index) }
        }
        FieldGroup {
            objectName: "modificatorsGroup"
            width: parent.paletteWidth
            height: parent.height
            type: "MODIFICATORS"
            title: qsTranslate("app.views.levelEditor.palettes", "modifiers")
            titleLines: palettes.titleLines
            model: levelEditor.modificatorModel
            active: levelEditor.isModificator
            currentIndex: levelEditor.modificatorModel.currentIndex
            dragItemParent: palettes.dragItemParent
            onClicked: function(index) { levelEditor.selectEntry("MODIFICATORS", index) }
        }
        FieldGroup {
            objectName: "itemsGroup"
            width: parent.paletteWidth
            height: parent.height
            type: "ITEMS"
            title: qsTranslate("app.views.levelEditor.palettes", "items")
            titleLines: palettes.titleLines
            model: levelEditor.itemsModel
            active: levelEditor.isItems
            currentIndex: levelEditor.itemsModel.currentIndex
            dragItemParent: palettes.dragItemParent
            onClicked: function(index) { levelEditor.selectEntry("ITEMS", index) }
        }
    }
}
