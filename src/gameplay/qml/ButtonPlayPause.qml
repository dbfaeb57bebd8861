import QtQuick
import Plunio.UiKit

// The Play button: the play picture while no run is on, the stop picture during a run. Its
// press handling is only its states' (no click sound, no 200 ms catcher): the rules object
// decides whether a press counts and guards the next 350 ms.
IconButton {
    id: control

    // The button's rules (gameplayScreen.playButton).
    required property var rules
    readonly property bool btnIsReady: rules.btnIsReady
    // The mode bar's repair-code button is shown: presses are refused.
    property bool isRepairCodeVisible: false

    signal playClicked()
    signal pauseClicked()

    implicitHeight: 88 * vf
    implicitWidth: implicitHeight
    backgroundVisible: false
    opacity: rules.dimmed ? 0.6 : 1
    hoverEnabled: !rules.dimmed
    iconSize: 88 * vf
    readonly property bool darkPicture: hovered && !isRepairCodeVisible

    // The dark hovered picture stands on the kit's white hover square, not on the dark panel.
    Rectangle {
        z: -1
        anchors.fill: parent
        radius: zr_style.radius
        color: zr_style.colors.color3
        visible: control.darkPicture && control.hoverEnabled
    }

    Binding {
        target: control.rules
        property: "isRepairCodeVisible"
        value: control.isRepairCodeVisible
    }
    Connections {
        target: control.rules
        function onPlayClicked() { control.playClicked() }
        function onPauseClicked() { control.pauseClicked() }
    }

    state: rules.state
    states: [
        State {
            name: "STATE_PLAY"
            PropertyChanges {
                target: control
                sourceImageIcon: control.darkPicture ? zr_style.icons.playLargeBlack : zr_style.icons.playLargeWhite
                onClicked: control.rules.press()
            }
        },
        State {
            name: "STATE_PAUSE"
            PropertyChanges {
                target: control
                sourceImageIcon: control.darkPicture ? zr_style.icons.pauseLargeBlack : zr_style.icons.pauseLargeWhite
                onClicked: control.rules.press()
            }
        }
    ]
}
