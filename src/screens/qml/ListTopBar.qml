import QtQuick
import Plunio.UiKit
import Plunio.Editor

// The level list's top bar: "Select Level" with its arrow (closes the list over a level), the
// editor button in developer mode and the close button.
Rectangle {
    id: bar
    required property bool levelChooseAvailable
    required property bool levelChooseOpened
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal hideLevelChooseView()
    signal btnCloseClicked()
    signal btnEditorClicked()

    height: 42 * vf
    color: zr_style.colors.color1

    Row {
        // Not the tutorial's level choice, which is the gameplay screen's.
        objectName: "levelListChoose"
        anchors.left: parent.left
        anchors.leftMargin: zr_style.spacing * 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * bar.vf
        visible: !TwoPlayerRole.isClient
        Header2 {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("app.views.viewLevelList.header")
            MouseArea {
                anchors.fill: parent
                enabled: bar.levelChooseAvailable
                onClicked: bar.hideLevelChooseView()
            }
        }
        IconButton {
            objectName: "levelChooseArrow"
            width: 24 * bar.vf
            height: 24 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.levelChooseAvailable
            sourceTextIcon: bar.levelChooseOpened ? zr_style.icons.material.keyboard_arrow_up
                                                  : zr_style.icons.material.keyboard_arrow_down
            backgroundVisible: false
            onClicked: bar.hideLevelChooseView()
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: zr_style.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: zr_style.spacing
        ButtonEditor {
            objectName: "levelListEditor"
            visible: zr_gameController.isDeveloperMode
            onClicked: bar.btnEditorClicked()
        }
        ButtonClose {
            objectName: "levelListClose"
            visible: !TwoPlayerRole.isClient
            onClicked: bar.btnCloseClicked()
        }
    }
}
