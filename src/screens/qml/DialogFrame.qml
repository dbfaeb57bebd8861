import QtQuick

// The centred panel of the confirmations, the first steps and the help sections.
Rectangle {
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    anchors.centerIn: parent
    width: 857 * vf
    height: 642 * vf
    color: "#15171C"
    border.width: 2
    border.color: "#506388"
    radius: zr_style.radius
}
