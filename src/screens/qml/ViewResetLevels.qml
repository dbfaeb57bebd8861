import QtQuick
import Plunio.UiKit

// The reset confirmation: forgetting the finished levels and the coins earned.
View {
    id: reset
    objectName: "viewResetLevels"
    background.color: "transparent"

    required property var switcher
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher { objectName: "resetLevelsPressCatcher" }

    DialogFrame {
        Column {
            width: parent.width
            height: 300 * reset.vf
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -42 * reset.vf
            Header1 {
                width: parent.width
                height: 42 * reset.vf
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Tr.text("app.views.viewResetLevels.title")
            }
            Header2 {
                width: parent.width - 60 * reset.vf
                height: 55 * reset.vf
                anchors.horizontalCenter: parent.horizontalCenter
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 32 * reset.vf
                text: Tr.text("app.views.viewResetLevels.description")
            }
            Item { width: 1; height: 60 * reset.vf }
            Row {
                height: 42 * reset.vf
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24 * reset.vf
                Button {
                    objectName: "resetLevelsBack"
                    isSecondary: true
                    text: Tr.text("app.views.viewResetLevels.btnBack")
                    onClicked: reset.switcher.resetRejected()
                }
                Button {
                    objectName: "resetLevelsConfirm"
                    text: Tr.text("app.views.viewResetLevels.btnConfirm")
                    onClicked: reset.switcher.resetConfirmed()
                }
            }
        }
    }
}
