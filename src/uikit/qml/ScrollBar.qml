import QtQuick
import QtQuick.Templates as T

// The lists' vertical scroll bar, always shown.
T.ScrollBar {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    orientation: Qt.Vertical
    active: true
    size: 0.2
    implicitWidth: 8 * vf
    implicitHeight: 100
    padding: 0

    contentItem: Rectangle {
        implicitWidth: 8 * control.vf
        implicitHeight: 100
        radius: width / 2
        color: control.pressed ? Qt.lighter(zr_style.colors.color13, 1.2) : zr_style.colors.color13
    }

    background: Rectangle {
        implicitWidth: 8 * control.vf
        implicitHeight: 100
        x: (control.width - width) / 2
        width: 8 * control.vf
        radius: width / 2
        color: zr_style.colors.color13
        opacity: 0.30
    }
}
