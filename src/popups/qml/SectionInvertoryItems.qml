import QtQuick
import Plunio.UiKit

// An item page of the condition and variable-value popups: the item grid with a notice for an
// empty list and, for a board item that stands on a field, the row of that field's direction.
Item {
    id: page

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property bool directionNeeded: true
    property alias model: items.model
    property alias currentItem: items.current
    // The chosen item asks for its field: the direction row shows (where directions are needed).
    property bool directionShown: false
    property var currentDirection

    signal clickedItem(string itemType, string imageUrl, bool containsDirectionSelect)
    signal directionChecked(string direction)

    Column {
        anchors.fill: parent
        // Closer to the tabs than the other pages, so that the direction row fits below two
        // rows of items.
        anchors.topMargin: zr_style.spacing
        anchors.leftMargin: 44 * page.vf
        anchors.rightMargin: 44 * page.vf
        anchors.bottomMargin: zr_style.spacing
        spacing: zr_style.spacing

        Header2 {
            objectName: "emptyInventory"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: !page.model || page.model.length === 0
            color: "#fff"
            text: qsTranslate("app.popups.sectionInventory", "emptyInventory")
        }
        SectionItems {
            id: items
            onClickedItem: (itemType, imageUrl, flag) => page.clickedItem(itemType, imageUrl, flag)
        }
        SectionDirections {
            width: parent.width
            titleHeight: 32 * page.vf
            visible: page.directionNeeded && page.directionShown
            headerText: qsTranslate("app.popups.sectionInventory", "directionDescriptions") + " "
            current: page.currentDirection
            onChecked: (direction) => page.directionChecked(direction)
        }
    }
}
