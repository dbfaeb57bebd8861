import QtQuick
import Plunio.UiKit
import Plunio.Screens

// The hero choice of the two-player mode: a player picks Plunio or the second hero; the host
// sees both picks and leads everyone to the level list. The rules are `choice`'s.
View {
    id: screen
    objectName: "viewChooseCharacter"

    required property var choice
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string keys: "app.views.viewChooseCharacter."
    readonly property bool client: choice.state === "CLIENT"
    readonly property string player1String: Tr.text(keys + "player") + " I"
    readonly property string player2String: Tr.text(keys + "player") + " II"

    // The castle backdrop of the other screens; the base view's plain grey made the white
    // titles hard to read.
    Background {}

    Column {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width

        Item { width: 1; height: 92 * screen.vf }
        Text {
            width: parent.width
            height: 57 * screen.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Tr.text(screen.keys + "header").toUpperCase()
            color: "white"
            font.family: zr_style.luckiestGuyRegular
            font.pixelSize: 57 * screen.vf
        }
        Item { width: 1; height: 32 * screen.vf }
        Text {
            objectName: "heroChoiceDescription"
            width: parent.width * 0.8
            height: 28 * screen.vf
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 23 * screen.vf
            text: Tr.text(screen.keys + (screen.client ? "client-title" : "server-title"))
            color: "white"
            font.family: zr_style.semiBoldFont
            font.pixelSize: 22 * screen.vf
        }
        Item { width: 1; height: 45 * screen.vf; visible: !screen.client }
        Item {
            objectName: "heroChoicePlayers"
            width: 571 * screen.vf
            height: 61 * screen.vf
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !screen.client
            PlayerStatus {
                anchors.left: parent.left
                width: 250 * screen.vf
                title: screen.player1String
                connected: screen.choice.player1Connected
                keyRoot: screen.keys
            }
            PlayerStatus {
                anchors.right: parent.right
                width: 250 * screen.vf
                title: screen.player2String
                connected: screen.choice.player2Connected
                keyRoot: screen.keys
            }
        }
        Item { width: 1; height: (screen.client ? 111 : 0) * screen.vf }
        Item {
            width: 572 * screen.vf
            height: 292 * screen.vf + 2 * 43 * screen.vf
            anchors.horizontalCenter: parent.horizontalCenter
            HeroCard {
                anchors.left: parent.left
                hero: screen.choice.leftHero
                label: screen.choice.leftLabel
                labelShown: screen.client
                pickEnabled: screen.client && screen.choice.leftEnabled
                borderWidth: screen.choice.leftBorder
                dimmed: screen.choice.leftDimmed
                player1String: screen.player1String
                player2String: screen.player2String
                onPicked: screen.choice.cardClicked(0)
            }
            HeroCard {
                anchors.right: parent.right
                hero: screen.choice.rightHero
                label: screen.choice.rightLabel
                labelShown: screen.client
                pickEnabled: screen.client && screen.choice.rightEnabled
                borderWidth: screen.choice.rightBorder
                dimmed: screen.choice.rightDimmed
                player1String: screen.player1String
                player2String: screen.player2String
                onPicked: screen.choice.cardClicked(1)
            }
        }
    }

    Item {
        width: parent.width
        height: 42 * screen.vf
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 * screen.vf
        Button {
            objectName: "heroChoiceBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 39 * screen.vf
            height: parent.height
            backgroundColor: zr_style.colors.color5
            text: Tr.text(screen.keys + "backButton")
            onClicked: screen.choice.backClicked()
        }
        Button {
            objectName: "heroChoiceNextButton"
            anchors.right: parent.right
            anchors.rightMargin: 39 * screen.vf
            height: parent.height
            backgroundColor: zr_style.colors.color5
            enabled: screen.choice.nextEnabled
            text: Tr.text(screen.keys + "nextButton")
            onClicked: screen.choice.nextClicked()
        }
    }
}
