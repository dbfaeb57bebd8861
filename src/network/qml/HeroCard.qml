import QtQuick
import Plunio.UiKit
import Plunio.Screens

// One card of the hero choice: the label above it, the hero's picture in a white frame, the
// hero's name below. A press on an enabled card picks its hero.
Column {
    id: card
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    required property string hero
    required property string label
    required property bool labelShown
    required property bool pickEnabled
    required property int borderWidth
    required property bool dimmed
    required property string player1String
    required property string player2String
    signal picked()

    readonly property string keys: "app.views.viewChooseCharacter."
    width: 250 * vf
    spacing: 15 * vf
    opacity: dimmed ? 0.5 : 1

    Text {
        width: parent.width
        height: 28 * card.vf
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        visible: card.labelShown
        text: (card.label === "yourChoice" ? Tr.text(card.keys + "hero-header")
              : card.label === "player1" ? card.player1String
              : card.label === "player2" ? card.player2String : "").toUpperCase()
        color: "white"
        font.family: zr_style.luckiestGuyRegular
        font.pixelSize: 28 * card.vf
    }
    Rectangle {
        objectName: "heroCard_" + card.hero
        width: parent.width
        height: width
        radius: 9 * card.vf
        color: "transparent"
        border.color: "white"
        border.width: card.borderWidth
        Image {
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.PreserveAspectFit
            visible: card.hero !== "?"
            source: card.hero === "main" ? zr_style.images.characters.hero1Large
                  : card.hero === "b1" ? zr_style.images.characters.hero2Large : ""
            asynchronous: true
        }
        MouseArea {
            anchors.fill: parent
            enabled: card.pickEnabled
            onClicked: card.picked()
        }
    }
    Text {
        width: parent.width
        height: 28 * card.vf
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: (card.hero === "main" ? Tr.text(card.keys + "hero1Name")
              : card.hero === "?" ? "?" : Tr.text(card.keys + "hero2Name")).toUpperCase()
        color: "white"
        font.family: zr_style.luckiestGuyRegular
        font.pixelSize: 28 * card.vf
    }
}
