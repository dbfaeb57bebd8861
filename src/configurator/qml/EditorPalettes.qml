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

    Row {
        anchors.fill: parent
        anchors.margins: palettes.gap
        spacing: palettes.gap
        // Each palette takes a quarter of the row.
        readonly property real paletteWidth: width / 4

        FieldGroup {
            objectName: "fieldsGroup"
            width: parent.paletteWidth
            height: parent.height
            type: "FIELDS"
            title: "Pola"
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
            title: "Modyfikatory"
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
            title: "Przedmioty"
            model: levelEditor.itemsModel
            active: levelEditor.isItems
            currentIndex: levelEditor.itemsModel.currentIndex
            dragItemParent: palettes.dragItemParent
            onClicked: function(index) { levelEditor.selectEntry("ITEMS", index) }
        }
    }
}
