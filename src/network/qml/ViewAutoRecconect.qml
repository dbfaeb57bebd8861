import QtQuick
import Plunio.UiKit
import Plunio.Screens

// A client's reconnect screen: it blocks the game while five tries to reach the host run,
// then offers Try again and Cancel. The rules are `state`'s.
View {
    id: screen
    objectName: "viewAutoRecconect"
    background.color: "transparent"

    required property var state
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string keys: "app.popups.reconnectPopup."

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}

    Column {
        anchors.centerIn: parent
        width: parent.width
        Header3 {
            objectName: "reconnectHeader"
            width: parent.width
            height: 100 * screen.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Tr.text(screen.keys + "title") + " " + screen.state.progressText
        }
        Item {
            width: 400 * screen.vf
            height: 200 * screen.vf
            anchors.horizontalCenter: parent.horizontalCenter
            Button {
                objectName: "reconnectTryAgain"
                anchors.left: parent.left
                enabled: screen.state.buttonsEnabled
                text: Tr.text(screen.keys + "try-again")
                onClicked: screen.state.tryAgain()
            }
            Button {
                objectName: "reconnectCancel"
                anchors.right: parent.right
                enabled: screen.state.buttonsEnabled
                text: Tr.text(screen.keys + "cancel")
                onClicked: screen.state.cancel()
            }
        }
    }
}
