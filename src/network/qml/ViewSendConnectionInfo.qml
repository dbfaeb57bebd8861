import QtQuick
import Plunio.UiKit
import Plunio.Screens

// The host's connection-info screen: re-announces the host's address while a player is
// missing, then offers Try again and Cancel; or says that a new device took a lost player's
// place, with OK. The rules are `info`'s.
View {
    id: screen
    objectName: "viewSendConnectionInfo"
    background.color: "transparent"

    required property var info
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string keys: "app.popups.reconnectPopup."
    readonly property bool seatGiven: info.seatGivenTo >= 0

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
            objectName: "connectionInfoHeader"
            width: parent.width
            height: 100 * screen.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: screen.seatGiven ? Tr.text(screen.keys + "seatGiven") + (screen.info.seatGivenTo === 0 ? " I" : " II")
                                   : Tr.text(screen.keys + "title") + " " + screen.info.tryText
        }
        Item {
            width: 400 * screen.vf
            height: 200 * screen.vf
            anchors.horizontalCenter: parent.horizontalCenter
            Button {
                objectName: "connectionInfoTryAgain"
                visible: !screen.seatGiven
                anchors.left: parent.left
                enabled: screen.info.buttonsEnabled
                text: Tr.text(screen.keys + "try-again")
                onClicked: screen.info.tryAgain()
            }
            Button {
                objectName: "connectionInfoCancel"
                visible: !screen.seatGiven
                anchors.right: parent.right
                enabled: screen.info.buttonsEnabled
                text: Tr.text(screen.keys + "cancel")
                onClicked: screen.info.cancel()
            }
            Button {
                objectName: "connectionInfoOk"
                visible: screen.seatGiven
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.text(screen.keys + "ok")
                onClicked: screen.info.acknowledge()
            }
        }
    }
}
