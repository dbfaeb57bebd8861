import QtQuick
import Plunio.Tutorial
import Plunio.UiKit
import Plunio.Editor

// The strip across the top of the gameplay screen and the level list: the level-choice title
// with its arrow (or, in the editor state, the level editor's file buttons), the level title
// in the middle and a row of icon buttons at the right. It holds no game logic: its holder
// decides which buttons show and answers the signals.
Item {
    id: bar

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real spacing: zr_style.spacing

    property bool isLevelChooseAvailable: false
    property bool isLevelChooseOpened: false
    property bool hoverEnabled: true
    property string strLeftText: ""
    property string strCenterText: ""
    // True while the holder is the visible gameplay screen (the arrow shows only there).
    property bool gameplayVisible: false
    // The frame the tutorial's points are measured in (the composition root's item); the
    // points stay (0, 0) without one.
    property Item tutorialFrame: null

    readonly property alias btnBack: backButton
    readonly property alias btnHelp: helpButton
    readonly property alias btnClose: closeButton
    readonly property alias btnRuller: rullerButton
    readonly property alias btnEditor: editorButton
    readonly property alias btnPlayLevel: playLevelButton
    readonly property alias btnCompleteCode: completeCodeButton
    readonly property alias btnSendCode: sendCodeButton

    signal btnHelpClicked()
    signal btnCloseClicked()
    signal btnRullerClicked()
    signal btnEditorClicked()
    signal btnPlayClicked()
    signal btnCompleteCodeClicked()
    signal btnSendCodeClicked()
    signal showLevelChooseView()
    signal hideLevelChooseView()
    // The level editor's file buttons.
    signal btnNewLevelClicked()
    signal btnOpenLevelClicked()
    signal btnSaveLevelClicked()
    signal btnSaveAsLevelClicked()

    function toggleLevelChoice() {
        if (isLevelChooseOpened)
            hideLevelChooseView()
        else
            showLevelChooseView()
    }

    implicitWidth: 1024
    implicitHeight: 42 * vf
    state: "STATE_GAMEPLAY"
    readonly property bool editorState: state === "STATE_EDITOR"
    // The tutorial's overlay keeps the arrow and the close button lit under the pointer.
    readonly property bool tutorialShown: zr_style.tutorialOverlayShown

    Rectangle {
        anchors.fill: parent
        color: zr_style.colors.color1
    }

    ButtonBack {
        id: backButton
        x: bar.spacing
        width: 42 * bar.vf
        height: 42 * bar.vf
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        onClicked: bar.btnCloseClicked()
    }

    Item {
        id: levelChoose
        objectName: "buttonLevelChoose"
        property point globalPos: Qt.point(0, 0)
        Tutorial.globalPos: globalPos
        x: bar.spacing + 42 * bar.vf + bar.spacing / 2
        height: bar.height
        width: leftText.width + arrow.width + 4 * bar.vf
        visible: !bar.editorState

        Header2 {
            id: leftText
            objectName: "textLeft"
            height: parent.height
            text: bar.strLeftText
            isActive: true
            verticalAlignment: Text.AlignVCenter
            visible: !TwoPlayerRole.isClient
            MouseArea {
                anchors.fill: parent
                enabled: bar.isLevelChooseAvailable
                onClicked: arrow.clicked()
            }
        }
        IconButton {
            id: arrow
            objectName: "btnArrow"
            x: leftText.width + 4 * bar.vf
            width: 24 * bar.vf
            height: 24 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.gameplayVisible && !TwoPlayerRole.isClient
            hoverEnabled: bar.hoverEnabled || bar.tutorialShown
            sourceTextIcon: bar.isLevelChooseOpened ? zr_style.icons.material.keyboard_arrow_up
                                                    : zr_style.icons.material.keyboard_arrow_down
            onClicked: bar.toggleLevelChoice()
        }
    }

    Row {
        id: fileRow
        x: bar.spacing
        y: bar.spacing
        height: bar.height - 2 * bar.spacing
        spacing: bar.spacing
        visible: bar.editorState
        Repeater {
            model: [
                { name: "btnNewLevel", key: "app.toolbars.navigationTop.btnNewLevel" },
                { name: "btnOpenLevel", key: "app.toolbars.navigationTop.btnOpenLevel" },
                { name: "btnSaveLevel", key: "app.toolbars.navigationTop.btnSaveLevel" },
                { name: "btnSaveAsLevel", key: "app.toolbars.navigationTop.btnSaveAsLevel" }
            ]
            delegate: Button {
                required property var modelData
                objectName: modelData.name
                text: qsTranslate("AppTexts", modelData.key)
                height: fileRow.height
                width: implicitContentWidth + 2 * bar.spacing
                backgroundColor: "transparent"
                borderWidth: 0
                shadowEnabled: false
                onClicked: {
                    if (modelData.name === "btnNewLevel")
                        bar.btnNewLevelClicked()
                    else if (modelData.name === "btnOpenLevel")
                        bar.btnOpenLevelClicked()
                    else if (modelData.name === "btnSaveLevel")
                        bar.btnSaveLevelClicked()
                    else
                        bar.btnSaveAsLevelClicked()
                }
            }
        }
    }

    Header2 {
        id: centerText
        objectName: "textCenter"
        height: bar.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: TwoPlayerRole.isServer && bar.width <= 1024 ? -75 : 0
        text: bar.strCenterText
        // A label, not a button: the inactive grey, which still reads well on the bar's blue.
        isActive: false
        font.pixelSize: TwoPlayerRole.multiMode ? zr_style.font.size.size16 : zr_style.font.size.size18
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        id: rightRow
        anchors.right: parent.right
        anchors.rightMargin: bar.spacing
        height: bar.height
        spacing: bar.spacing

        IconButton {
            id: sendCodeButton
            objectName: "btnSendCode"
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: !TwoPlayerRole.multiMode
            sourceImageIcon: zr_style.icons.actions.moveUp
            changeColorOnHover: true
            onClicked: bar.btnSendCodeClicked()
        }
        IconButton {
            id: completeCodeButton
            objectName: "btnCompleteCode"
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: !TwoPlayerRole.multiMode
            sourceImageIcon: zr_style.icons.actions.moveDown
            changeColorOnHover: true
            onClicked: bar.btnCompleteCodeClicked()
        }
        IconButton {
            id: playLevelButton
            objectName: "btnPlayLevel"
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 42 * bar.vf
            sourceImageIcon: hovered ? zr_style.icons.playLargeBlack : zr_style.icons.playLargeWhite
            onClicked: bar.btnPlayClicked()
        }
        ButtonEditor {
            id: editorButton
            objectName: "btnEditor"
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            onClicked: bar.btnEditorClicked()
        }
        ButtonRuller {
            id: rullerButton
            objectName: "buttonRuller"
            property point globalPos: Qt.point(0, 0)
            Tutorial.globalPos: globalPos
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            checkable: true
            hoverEnabled: bar.hoverEnabled
            onClicked: bar.btnRullerClicked()
        }
        ButtonHelp {
            id: helpButton
            objectName: "buttonHelp"
            property point globalPos: Qt.point(0, 0)
            Tutorial.globalPos: globalPos
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            hoverEnabled: bar.hoverEnabled
            onClicked: bar.btnHelpClicked()
        }
        ButtonClose {
            id: closeButton
            objectName: "btnClose"
            width: visible ? 42 * bar.vf : 0
            height: 42 * bar.vf
            anchors.verticalCenter: parent.verticalCenter
            visible: !TwoPlayerRole.isClient
            hoverEnabled: bar.hoverEnabled || bar.tutorialShown
            onClicked: bar.btnCloseClicked()
        }
    }

    // The tutorial's points: the level choice's corner and the places the ruler and help buttons
    // take in the edit view, placed again when the bar gets its width.
    Component.onCompleted: placeTutorialPoints()
    onWidthChanged: placeTutorialPoints()
    // The frame settles its own size after the bar is made.
    Connections {
        target: bar.tutorialFrame
        function onWidthChanged() { Qt.callLater(bar.placeTutorialPoints) }
        function onHeightChanged() { Qt.callLater(bar.placeTutorialPoints) }
    }
    function placeTutorialPoints() {
        if (!tutorialFrame)
            return
        const r = bar.width - bar.spacing
        levelChoose.globalPos = bar.mapToItem(tutorialFrame, levelChoose.x, 0)
        rullerButton.globalPos = bar.mapToItem(tutorialFrame, r - (3 * 42 * bar.vf + 2 * bar.spacing), 0)
        helpButton.globalPos = bar.mapToItem(tutorialFrame, r - (2 * 42 * bar.vf + bar.spacing), 0)
    }
}
