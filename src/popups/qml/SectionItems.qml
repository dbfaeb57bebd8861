import QtQuick
import Plunio.UiKit

// A scrollable grid, two rows high, of item buttons with their pictures from the item table;
// the chosen one is drawn checked. The arrows show while the list is taller than the grid.
Item {
    id: section

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property var model: popupModels.usableItems
    // The chosen name; empty for none.
    property string current: ""

    signal clickedItem(string itemType, string imageUrl, bool containsDirectionSelect)

    readonly property bool scrollable: view.contentHeight > view.height

    // Scrolls the chosen button into view (an edited block's item may lie in a later row).
    function revealCurrent() {
        const button = buttons.itemAt(model ? model.indexOf(current) : -1)
        if (!button)
            return
        if (button.y < view.contentY || button.y + button.height > view.contentY + view.height)
            view.contentY = Math.max(0, Math.min(button.y, view.contentHeight - view.height))
    }
    onCurrentChanged: Qt.callLater(revealCurrent)
    Component.onCompleted: Qt.callLater(revealCurrent)
    readonly property real rowPitch: 58 * vf + zr_style.spacing / 2

    width: parent ? parent.width : 0
    height: 2 * 58 * vf + zr_style.spacing

    Flickable {
        id: view
        y: zr_style.spacing / 2
        width: section.scrollable ? arrows.x - zr_style.spacing / 2 : section.width
        height: 2 * 58 * section.vf + zr_style.spacing / 2
        clip: true
        interactive: section.scrollable
        contentHeight: flow.height
        Behavior on contentY {
            NumberAnimation { duration: zr_style.animations.speed.fast; easing.type: Easing.InOutQuad }
        }

        Flow {
            id: flow
            width: view.width
            spacing: zr_style.spacing / 2
            Repeater {
                id: buttons
                model: section.model
                delegate: IconButton {
                    required property string modelData
                    readonly property var data: popupModels.itemData(modelData)
                    readonly property bool containsDirectionSelect: !!data && !!data[2]
                    objectName: "item_" + modelData
                    width: 58 * section.vf
                    height: 58 * section.vf
                    onlyIcon: true
                    backgroundColor: "transparent"
                    backgroundHoveredColor: "transparent"
                    borderWidth: 2
                    sourceImageIcon: data ? data[1] : ""
                    iconSize: 45 * section.vf
                    checked: section.current === modelData
                    onClicked: section.clickedItem(modelData, data ? String(data[1]) : "", containsDirectionSelect)
                }
            }
        }
    }

    Column {
        id: arrows
        anchors.right: parent.right
        visible: section.scrollable
        y: zr_style.spacing / 2
        height: section.height - zr_style.spacing
        IconButton {
            objectName: "itemsUp"
            sourceTextIcon: zr_style.icons.material.keyboard_arrow_up
            enabled: view.contentY > 0
            onClicked: view.contentY = view.contentY > section.rowPitch ? view.contentY - section.rowPitch : 0
        }
        Item { width: 1; height: arrows.height - 2 * 42 * section.vf - zr_style.spacing }
        IconButton {
            objectName: "itemsDown"
            sourceTextIcon: zr_style.icons.material.keyboard_arrow_down
            enabled: view.contentY + view.height < view.contentHeight
            onClicked: view.contentY = Math.min(view.contentY + section.rowPitch, view.contentHeight - view.height)
        }
    }
}
