import QtQuick
import Plunio.UiKit

// The speed switch: a normal (walking) and a fast (running) half. Presses play the click
// sound like any icon button; the rules object takes a change only while no run is on.
Item {
    id: root

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // The switch's rules (gameplayScreen.speedSwitch).
    required property var rules
    property bool hoverEnabled: true
    readonly property bool switchCheckable: rules.switchCheckable
    readonly property alias normalSpeedBtn: normalHalf
    readonly property alias fastSpeedBtn: fastHalf

    signal leftSwitchClicked()
    signal rightSwitchClicked()

    Connections {
        target: root.rules
        function onLeftSwitchClicked() { root.leftSwitchClicked() }
        function onRightSwitchClicked() { root.rightSwitchClicked() }
    }

    component Half: IconButton {
        id: half
        // The rounded top corner: left or right.
        property bool roundLeft: true
        width: root.width / 2
        height: 42 * root.vf
        anchors.bottom: parent.bottom
        // Checked follows the rules; a press never toggles it by itself.
        checkable: false
        hoverEnabled: root.hoverEnabled
        backgroundVisible: false
        changeColorOnHover: true
        iconColor: "white"
        iconHoveredColor: "black"
        iconSize: 24 * root.vf
        Rectangle {
            z: -1
            anchors.fill: parent
            radius: zr_style.radius
            color: half.checked ? "#fff" : zr_style.colors.color1
            // Square off the three corners that are not rounded.
            Rectangle {
                width: parent.width
                height: parent.height - zr_style.radius
                anchors.bottom: parent.bottom
                color: parent.color
            }
            Rectangle {
                width: parent.width - zr_style.radius
                height: parent.height
                x: half.roundLeft ? zr_style.radius : 0
                color: parent.color
            }
        }
    }

    Half {
        id: normalHalf
        objectName: "normalSpeedBtn"
        x: 0
        roundLeft: true
        checked: !root.rules.fastChecked
        sourceImageIcon: zr_style.icons.button.normalSpeedBtn
        onClicked: root.rules.pressNormal()
    }
    Half {
        id: fastHalf
        objectName: "fastSpeedBtn"
        x: root.width / 2
        roundLeft: false
        checked: root.rules.fastChecked
        sourceImageIcon: zr_style.icons.button.fastSpeedBtn
        onClicked: root.rules.pressFast()
    }
}
