import QtQuick
import QtQuick.Templates as T

// A rounded progress bar whose value glides to each new value (out-cubic easing).
T.ProgressBar {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property bool dark: false
    // Glide time in ms; 0 takes the style's fast speed (300 ms).
    property int loadingDuration: 0
    // Whether the value glides at all; a bar that is not seen while it changes jumps instead,
    // so no frames are drawn for it.
    property bool gliding: true
    // The glide time in force.
    readonly property int glideDuration: loadingDuration > 0 ? loadingDuration : zr_style.animations.speed.fast
    property alias frontBarItem: frontBar
    property alias backBarItem: backBar
    property alias backBarBackground: backBarRect

    implicitWidth: 200 * vf
    implicitHeight: 21 * vf

    Behavior on value {
        enabled: control.gliding
        NumberAnimation {
            duration: control.glideDuration
            easing.type: Easing.OutCubic
        }
    }

    background: Item {
        id: backBar
        implicitWidth: 200 * control.vf
        implicitHeight: 17 * control.vf
        y: (control.height - height) / 2
        width: control.width
        height: 17 * control.vf

        Rectangle {
            id: backBarRect
            width: parent.width
            height: 21 * control.vf
            anchors.verticalCenter: parent.verticalCenter
            radius: 2 * zr_style.radius
            color: control.dark ? zr_style.colors.color1 : zr_style.colors.color4
        }
    }

    contentItem: Item {
        implicitWidth: 200 * control.vf
        implicitHeight: 17 * control.vf

        Rectangle {
            id: frontBar
            width: control.visualPosition * control.width
            height: 17 * control.vf
            anchors.verticalCenter: parent.verticalCenter
            radius: 2 * zr_style.radius
            color: control.dark ? zr_style.colors.color1 : zr_style.colors.color4
        }
    }
}
