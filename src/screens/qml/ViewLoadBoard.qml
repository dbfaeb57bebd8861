import QtQuick
import Plunio.UiKit
import Plunio.Editor

// The loading screen: a dimming overlay with a picture and a bar that runs for two seconds
// while a level is opened. It takes every press, so that neither the level being left nor the
// one being opened beneath it can be touched before it closes.
View {
    id: loadingView
    objectName: "loadingScreen"
    background.color: "transparent"

    required property var sequence
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property alias progressbar: bar

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}
    // The sequence leaves out the steps that would move the bar by less than a pixel.
    Binding { target: loadingView.sequence; property: "resolution"; value: bar.width }

    Column {
        anchors.fill: parent
        Item { width: 1; height: (parent.height - 442 * loadingView.vf - parent.height * 0.2) / 2 }
        Image {
            objectName: "loadingPicture"
            width: parent.width
            height: 442 * loadingView.vf
            // Held only while the loading screen shows: hidden, it would keep a picture of the
            // window's width in memory through the whole level.
            source: !loadingView.visible ? ""
                    : TwoPlayerRole.multiMode ? zr_style.images.popups.board_loading_multimode
                                                    : zr_style.images.popups.board_loading
            // Decoded at the size it is drawn, in the frame the screen opens in: a few
            // milliseconds, so that the picture never shows up after the screen.
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Item {
            width: parent.width * 0.7
            height: parent.height * 0.2
            anchors.horizontalCenter: parent.horizontalCenter
            ProgressBar {
                id: bar
                objectName: "loadingProgress"
                anchors.centerIn: parent
                width: parent.width
                height: 17 * loadingView.vf
                from: 0
                to: 1
                // The sequence moves the bar step by step itself.
                gliding: false
                value: loadingView.sequence.position
                frontBarItem.color: "#FFA01C"
                backBarBackground.color: "#192F15"
            }
        }
    }
}
