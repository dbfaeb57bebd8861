import QtQuick
import Plunio.UiKit

// The exit confirmation over a level: back to the level, to the level list, or to the menu.
View {
    id: exitView
    objectName: "viewExitConfirmation"
    background.color: "transparent"

    required property var switcher
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string strLevelName: Tr.text("app.views.viewExitConfirm.title") + " " + switcher.levelIndex

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    // The dimmed area around the frame takes the press too: a press there must not reach the
    // level beneath while it asks whether to leave it.
    PressCatcher { objectName: "exitConfirmationPressCatcher" }

    ButtonClose {
        objectName: "exitConfirmationClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: zr_style.spacing
        checked: true
        autoExclusive: true
        onClicked: exitView.switcher.exitBack()
    }

    DialogFrame {
        Column {
            width: parent.width / 2
            height: 517 * exitView.vf
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -42 * exitView.vf
            Header1 {
                objectName: "exitConfirmationTitle"
                width: parent.width
                height: 42 * exitView.vf
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: exitView.strLevelName
            }
            Header2 {
                width: parent.width * 1.6
                height: 55 * exitView.vf
                anchors.horizontalCenter: parent.horizontalCenter
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 32 * exitView.vf
                text: Tr.text("app.views.viewExitConfirm.description")
            }
            Image {
                width: parent.width
                height: 300 * exitView.vf
                fillMode: Image.PreserveAspectFit
                source: zr_style.images.popups.go_to_menu
                asynchronous: true
            }
            Item { width: 1; height: 40 * exitView.vf }
            Row {
                height: 42 * exitView.vf
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24 * exitView.vf
                Button {
                    objectName: "exitBackToGame"
                    isSecondary: true
                    text: Tr.text("app.views.viewExitConfirm.backBtn")
                    onClicked: exitView.switcher.exitBack()
                }
                Button {
                    objectName: "btnChooseLevel"
                    isSecondary: true
                    text: Tr.text("app.views.viewExitConfirm.btnLevelView")
                    onClicked: exitView.switcher.exitToLevelList()
                }
                Button {
                    objectName: "exitQuit"
                    text: Tr.text("app.views.viewExitConfirm.acceptBtn")
                    onClicked: exitView.switcher.exitToMenu()
                }
            }
        }
    }
}
