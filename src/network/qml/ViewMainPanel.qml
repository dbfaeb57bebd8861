import QtQuick
import QtQuick.Controls as QQC
import Plunio.UiKit
import Plunio.Screens

// The two-player lobby: the host's download and connection pages and the player's connection
// page. Everything it shows and enables comes from the lobby's state (`lobby`).
View {
    id: panel
    objectName: "viewMainPanel"
    background.color: "transparent"

    required property var lobby
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string keys: "app.views.viewMainPanel."
    readonly property string playerTitle: Tr.text(keys + "clientVersion.title")

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}

    Column {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width

        Item { width: 1; height: 92 * panel.vf }
        Text {
            objectName: "lobbyTitle"
            width: parent.width
            height: 57 * panel.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: (Tr.text(panel.lobby.titleKey) + panel.lobby.titleSuffix).toUpperCase()
            color: "white"
            font.family: zr_style.luckiestGuyRegular
            font.pixelSize: 57 * panel.vf
        }
        Item { width: 1; height: 32 * panel.vf }
        Text {
            objectName: "lobbyDescription"
            width: 785 * panel.vf
            height: 52 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 23 * panel.vf
            text: Tr.text(panel.lobby.descriptionKey)
            color: "white"
            font.family: zr_style.semiBoldFont
            font.pixelSize: 18 * panel.vf
        }
        Item { width: 1; height: 60 * panel.vf; visible: panel.lobby.connectionButtonsShown }
        Item {
            width: 636 * panel.vf
            height: 57 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.lobby.connectionButtonsShown
            Button {
                objectName: "btnAutoConnect"
                anchors.left: parent.left
                width: 285 * panel.vf
                height: parent.height
                enabled: panel.lobby.connectionButtonsEnabled
                isSecondary: !panel.lobby.connecting
                backgroundColor: panel.lobby.connecting ? "#fff" : "transparent"
                backgroundHoveredColor: panel.lobby.connecting ? "#fff" : "transparent"
                textColor: panel.lobby.connecting ? "#000" : zr_style.colors.color3
                textHoveredColor: panel.lobby.connecting ? "#000" : zr_style.colors.color3
                text: Tr.text(panel.keys + (panel.lobby.connecting ? "connectingStatus" : "btnAutoConnect"))
                onClicked: panel.lobby.autoConnectClicked()
            }
            Button {
                objectName: "btnManualConnect"
                anchors.right: parent.right
                width: 285 * panel.vf
                height: parent.height
                enabled: panel.lobby.connectionButtonsEnabled
                isSecondary: true
                text: Tr.text(panel.keys + "btnManualConnect")
                onClicked: panel.lobby.manualConnectClicked()
            }
        }
        Item { width: 1; height: 64 * panel.vf; visible: connectInfo.visible }
        Header2 {
            id: connectInfo
            objectName: "connectInfoText"
            width: 714 * panel.vf
            height: 21 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            visible: panel.lobby.infoVisible
            color: panel.lobby.infoColor
            text: Tr.text(panel.lobby.infoKey)
        }
        // The player's own connection.
        Item {
            width: 1
            height: (connectInfo.visible ? 67 : 157) * panel.vf
            visible: panel.lobby.ownStatusShown
        }
        Row {
            objectName: "lobbyOwnStatus"
            height: 24 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * panel.vf
            visible: panel.lobby.ownStatusShown
            Text {
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: Tr.text(panel.keys + (panel.lobby.connectedStatus ? "clientVersion.playerConnected"
                                                                      : "clientVersion.playerDisconnected")).toUpperCase()
                color: "white"
                font.family: zr_style.luckiestGuyRegular
                font.pixelSize: 21 * panel.vf
            }
            StatusDot {
                height: parent.height
                on: panel.lobby.connectedStatus
            }
        }
        // The host's two players.
        Item {
            width: 1
            height: (panel.lobby.allPlayersConnected ? 50 : 117) * panel.vf
            visible: panel.lobby.playersStatusShown
        }
        Item {
            objectName: "lobbyPlayersStatus"
            width: 475 * panel.vf
            height: 62 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.lobby.playersStatusShown
            PlayerStatus {
                anchors.left: parent.left
                title: panel.playerTitle + " I"
                connected: panel.lobby.player1Connected
                keyRoot: panel.keys + "clientVersion."
            }
            PlayerStatus {
                anchors.right: parent.right
                title: panel.playerTitle + " II"
                connected: panel.lobby.player2Connected
                keyRoot: panel.keys + "clientVersion."
            }
        }
        // The download page's picture and tick box.
        Item { width: 1; height: 57 * panel.vf; visible: panel.lobby.downloadShown }
        Item {
            width: 333 * panel.vf
            height: 333 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.lobby.downloadShown
            Image {
                anchors.centerIn: parent
                height: 180 * panel.vf
                width: parent.width
                fillMode: Image.PreserveAspectFit
                source: zr_style.images.qrcode.app_download
                asynchronous: true
            }
        }
        Item {
            width: 456 * panel.vf
            height: 42 * panel.vf
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.lobby.downloadShown
            QQC.CheckBox {
                id: skipCheckBox
                objectName: "skipCheckBox"
                anchors.centerIn: parent
                text: Tr.text(panel.keys + "skipCheckbox")
                // The lobby's own font and the description's size: the control's default
                // font read small and foreign beside the rest of the page.
                font.family: zr_style.regularFont
                font.pixelSize: 18 * panel.vf
                palette.windowText: "white"
            }
        }
    }

    Item {
        width: parent.width
        height: 42 * panel.vf
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 * panel.vf
        Button {
            objectName: "lobbyBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 39 * panel.vf
            height: parent.height
            backgroundColor: zr_style.colors.color5
            text: Tr.text(panel.keys + "btnBack")
            onClicked: panel.lobby.backClicked()
        }
        Button {
            objectName: "lobbyNextButton"
            anchors.right: parent.right
            anchors.rightMargin: 39 * panel.vf
            height: parent.height
            backgroundColor: zr_style.colors.color5
            enabled: panel.lobby.nextEnabled
            text: Tr.text(panel.keys + "btnNext")
            onClicked: panel.lobby.nextClicked(skipCheckBox.checked)
        }
    }
}
