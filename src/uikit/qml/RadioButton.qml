import QtQuick
import QtQuick.Templates as T

// A radio button with a round white indicator and a Header3 label, bold and white while
// chosen. Radio buttons under one parent exclude each other.
T.RadioButton {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    height: 40 * vf
    implicitHeight: 40 * vf
    implicitWidth: indicator.width + label.implicitWidth
    spacing: 14 * vf
    padding: 0

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 20 * control.vf
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2 * control.vf
        border.color: zr_style.font.color.white

        Rectangle {
            anchors.centerIn: parent
            width: 10 * control.vf
            height: width
            radius: 7
            color: "white"
            visible: control.checked
        }
    }

    contentItem: Header3 {
        id: label
        text: control.text
        topPadding: 1
        // The spacing is scaled once more here, as the original layout was drawn.
        leftPadding: control.indicator.width + control.spacing * control.vf
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.letterSpacing: 0.44
        font.pixelSize: zr_style.font.size.size16
        font.bold: control.checked
        lineHeight: 32 * control.vf
        lineHeightMode: Text.FixedHeight
        isActive: control.checked
    }
}
