import QtQuick
import Plunio.UiKit
import Plunio.Screens
import Plunio.Popups

// Manual connection: the host's own address in four boxes with the players' states, or the
// player's keypad for typing the host's address. The rules are the screen's state (`manual`).
View {
    id: screen
    objectName: "viewManualConnection"
    background.color: "transparent"

    required property var manual
    // The host's players (the controller's flags) and this player's connection.
    required property bool player1Connected
    required property bool player2Connected
    required property bool connectedStatus
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string keys: "app.views.viewManualConnection."
    readonly property bool client: manual.state === "CLIENT"

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}

    Rectangle {
        id: container
        anchors.centerIn: parent
        width: 857 * screen.vf
        height: 487 * screen.vf
        color: zr_style.colors.color2
        border.color: zr_style.colors.color13
        border.width: 2
        radius: zr_style.radius

        Item {
            id: headerContainer
            width: parent.width
            height: 92 * screen.vf
            Row {
                objectName: "connectionStatus"
                x: 28 * screen.vf
                y: 10 * screen.vf
                height: 42 * screen.vf
                spacing: 12 * screen.vf
                visible: screen.client
                Text {
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: Tr.text(screen.keys + (screen.connectedStatus ? "playerConnected" : "playerDisconnected")).toUpperCase()
                    color: "white"
                    font.family: zr_style.luckiestGuyRegular
                    font.pixelSize: 21 * screen.vf
                }
                StatusDot {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 24 * screen.vf
                    on: screen.connectedStatus
                }
            }
            Header1 {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10 * screen.vf
                height: 42 * screen.vf
                verticalAlignment: Text.AlignVCenter
                text: Tr.text(screen.keys + "btnManualConnect")
            }
            ButtonClose {
                objectName: "btnCloseObj"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10 * screen.vf
                width: 42 * screen.vf
                height: 42 * screen.vf
                onClicked: screen.manual.closePressed()
            }
        }

        Item {
            id: contentContainer
            width: parent.width
            height: 333 * screen.vf
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60 * screen.vf

            // The QR picture, only under a root that switches it on.
            Item {
                id: qrCodeSection
                objectName: "qrCodeSection"
                visible: screen.manual.qrCode
                width: 333 * screen.vf
                height: 333 * screen.vf
                anchors.right: parent.right
                anchors.rightMargin: 28 * screen.vf
                Image {
                    id: qrImage
                    objectName: "qrImage"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                    sourceSize.height: height
                    source: screen.client ? zr_style.images.qrcode.scan_qrcode : zr_style.images.qrcode.ip_address
                }
            }

            Column {
                id: infoContainer
                objectName: "infoContainer"
                width: (screen.manual.qrCode ? 428 : 670) * screen.vf
                x: screen.manual.qrCode ? 28 * screen.vf : (parent.width - width) / 2

                Column {
                    id: textInformation
                    width: parent.width
                    height: (screen.client ? 89 : 132) * screen.vf
                    Repeater {
                        model: screen.client ? ["clientVersion.infoText1", "clientVersion.infoText2"]
                                             : ["serverVersion.infoText1", "serverVersion.infoText2", "serverVersion.infoText3"]
                        delegate: Header2 {
                            required property string modelData
                            width: textInformation.width
                            height: 44 * screen.vf
                            horizontalAlignment: screen.manual.qrCode ? Text.AlignLeft : Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 18 * screen.vf
                            text: Tr.text(screen.keys + modelData)
                        }
                    }
                }
                Item { width: 1; height: 36 * screen.vf }
                Row {
                    id: ipContainer
                    objectName: "ipContainer"
                    readonly property real boxWidth: (width - 30 * screen.vf) / 4
                    width: 426.5 * screen.vf
                    height: 56 * screen.vf
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: 4
                        delegate: Row {
                            id: part
                            required property int index
                            height: ipContainer.height
                            Text {
                                width: part.index > 0 ? 10 * screen.vf : 0
                                height: parent.height
                                visible: part.index > 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignBottom
                                text: "."
                                color: "white"
                                font.pixelSize: 24 * screen.vf
                            }
                            Rectangle {
                                readonly property bool active: screen.manual.accSection === part.index + 1 || !screen.client
                                objectName: "ipAddressText" + (part.index + 1)
                                width: ipContainer.boxWidth
                                height: parent.height
                                color: "#737477"
                                border.width: 2
                                border.color: active ? "white" : "#8C8C8C"
                                Text {
                                    anchors.centerIn: parent
                                    text: screen.manual.boxes[part.index]
                                    color: parent.active ? "white" : "#8C8C8C"
                                    font.family: zr_style.semiBoldFont
                                    font.pixelSize: 24 * screen.vf
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: screen.client
                                    onClicked: screen.manual.boxTapped(part.index + 1)
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: (screen.client ? 8.5 : 42) * screen.vf }
                Item {
                    id: keyboardContainer
                    objectName: "keyboardContainer"
                    width: 428 * screen.vf
                    height: 138 * screen.vf
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: screen.client
                    SectionVariablesAndNumbers {
                        id: keyboard
                        objectName: "keyboard"
                        x: 8.5 * screen.vf
                        width: 345.5 * screen.vf
                        height: parent.height
                        model: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
                        itemsInRow: 5
                        buttonsSize: 64
                        spacing: 8.5 * screen.vf
                        signsEnabled: false
                        onButtonClicked: (text) => screen.manual.digitPressed(text)
                    }
                    Column {
                        x: keyboard.x + keyboard.width + 8.5 * screen.vf
                        y: 4 * zr_style.spacing
                        spacing: 8.5 * screen.vf
                        IconButton {
                            objectName: "binButton"
                            width: 64 * screen.vf
                            height: 50 * screen.vf
                            sourceTextIcon: zr_style.icons.material.bin
                            sizeOfTextIcon: 40 * screen.vf
                            backgroundColor: zr_style.colors.color13
                            onClicked: screen.manual.clearPressed()
                        }
                        IconButton {
                            objectName: "okButton"
                            width: 64 * screen.vf
                            height: 50 * screen.vf
                            sourceTextIcon: "OK"
                            sizeOfTextIcon: 20 * screen.vf
                            iconColor: zr_style.colors.color13
                            iconHoveredColor: "black"
                            backgroundColor: zr_style.colors.color4
                            backgroundHoveredColor: zr_style.colors.color13
                            onClicked: screen.manual.okPressed()
                        }
                    }
                }
                Item {
                    id: playersStatus
                    objectName: "playersStatus"
                    width: 428 * screen.vf
                    height: 62 * screen.vf
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !screen.client
                    PlayerStatus {
                        objectName: "player1Status"
                        anchors.left: parent.left
                        title: Tr.text(screen.keys + "player") + " I"
                        connected: screen.player1Connected
                        keyRoot: screen.keys
                    }
                    PlayerStatus {
                        objectName: "player2Status"
                        anchors.right: parent.right
                        title: Tr.text(screen.keys + "player") + " II"
                        connected: screen.player2Connected
                        keyRoot: screen.keys
                    }
                }
            }
        }
    }
}
