import QtQuick
import Plunio.UiKit

// One picture between a left and a right arrow that step through a list of names.
Row {
    id: slider

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property var modelData: []
    property int itemNumber: 0

    // An arrow was pressed: step -1 or 1.
    signal stepped(int step)

    spacing: zr_style.spacing / 2
    height: 88 * vf

    IconButton {
        objectName: "sliderLeft"
        anchors.verticalCenter: parent.verticalCenter
        sourceTextIcon: zr_style.icons.material.keyboard_arrow_left
        hoverEnabled: slider.itemNumber > 0 && zr_style.pointerHovers
        onClicked: slider.stepped(-1)
    }
    IconButton {
        width: 88 * slider.vf
        height: 88 * slider.vf
        onlyIcon: true
        hoverEnabled: false
        backgroundColor: "transparent"
        borderWidth: 2
        iconSize: 60 * slider.vf
        sourceImageIcon: {
            const data = popupModels.itemData(slider.modelData[slider.itemNumber] || "")
            return data ? data[1] : ""
        }
    }
    IconButton {
        objectName: "sliderRight"
        anchors.verticalCenter: parent.verticalCenter
        sourceTextIcon: zr_style.icons.material.keyboard_arrow_right
        hoverEnabled: slider.itemNumber < slider.modelData.length - 1 && zr_style.pointerHovers
        onClicked: slider.stepped(1)
    }
}
