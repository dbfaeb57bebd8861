import QtQuick
import QtQuick.Controls

// A number box from 0 to 99 at the size and font of the UI kit's controls, typed into or
// stepped with its arrows.
SpinBox {
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    implicitWidth: 140 * vf
    implicitHeight: 42 * vf
    from: 0
    to: 99
    editable: true
    font.pixelSize: zr_style.font.size.size16
    font.family: zr_style.regularFont
}
