import QtQuick
import QtQuick.Templates as T

// The lists' scroll bar, always shown: vertical unless an instance sets the orientation to
// Qt.Horizontal (the program strips' bar).
T.ScrollBar {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property bool isVertical: orientation === Qt.Vertical

    orientation: Qt.Vertical
    active: true
    size: 0.2
    implicitWidth: isVertical ? 8 * vf : 100
    implicitHeight: isVertical ? 100 : 8 * vf
    padding: 0

    contentItem: Rectangle {
        implicitWidth: control.isVertical ? 8 * control.vf : 100
        implicitHeight: control.isVertical ? 100 : 8 * control.vf
        radius: (control.isVertical ? width : height) / 2
        color: control.pressed ? Qt.lighter(zr_style.colors.color13, 1.2) : zr_style.colors.color13
    }

    background: Rectangle {
        implicitWidth: control.isVertical ? 8 * control.vf : 100
        implicitHeight: control.isVertical ? 100 : 8 * control.vf
        x: control.isVertical ? (control.width - width) / 2 : 0
        y: control.isVertical ? 0 : (control.height - height) / 2
        width: control.isVertical ? 8 * control.vf : control.width
        height: control.isVertical ? control.height : 8 * control.vf
        radius: (control.isVertical ? width : height) / 2
        color: zr_style.colors.color13
        opacity: 0.30
    }
}
