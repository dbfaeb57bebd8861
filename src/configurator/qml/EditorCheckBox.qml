import QtQuick
import QtQuick.Templates as T
import Plunio.UiKit

// A check box drawn like the UI kit's radio buttons: a white square with a white mark while
// ticked, and a Header3 label, bold while ticked.
T.CheckBox {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    implicitHeight: 40 * vf
    implicitWidth: indicator.width + spacing + label.implicitWidth
    spacing: 14 * vf
    padding: 0

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 20 * control.vf
        height: width
        radius: 3
        color: "transparent"
        border.width: 2 * control.vf
        border.color: zr_style.font.color.white

        Rectangle {
            anchors.centerIn: parent
            width: 10 * control.vf
            height: width
            radius: 2
            color: "white"
            visible: control.checked
        }
    }

    contentItem: Header3 {
        id: label
        text: control.text
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: zr_style.font.size.size16
        font.bold: control.checked
        isActive: control.checked
    }
}
