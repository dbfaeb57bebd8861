import QtQuick
import QtQuick.Controls as QQC
import Plunio.UiKit
import Plunio.Editor

// The level list: every level in level order under its category headings, the done marks, the
// tutorial glyphs, Go on the highlighted entry, and the reset button. Over a level being played
// it is a dimmed overlay; from the menu it has its own background.
View {
    id: levelList
    objectName: "viewLevelList"
    background.visible: false

    required property var switcher
    required property var model
    // Level rows the tutorial script lists (empty without a script).
    required property var tutorialLevels
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property bool loadingShown: switcher.screens.loading
    readonly property bool overGameplay: switcher.screens.gameplay
    readonly property string state: switcher.levelList.state
    property alias list: entries
    property alias topToolbar: topBar
    property alias resetLevelsButton: resetButton
    property alias imgBackgroundObj: backgroundPicture

    Background {
        id: backgroundPicture
        visible: !levelList.overGameplay
    }
    PressCatcher {}
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }

    ListTopBar {
        id: topBar
        width: parent.width
        levelChooseOpened: levelList.visible
        levelChooseAvailable: levelList.switcher.isLevelChooseAvailable
        onHideLevelChooseView: levelList.switcher.hideLevelChooseView()
        onBtnCloseClicked: levelList.switcher.levelListCloseClicked()
        onBtnEditorClicked: levelList.switcher.editorClicked()
    }

    Item {
        id: listArea
        anchors.top: topBar.bottom
        anchors.bottom: resetButton.top
        anchors.bottomMargin: 24 * levelList.vf
        anchors.left: parent.left
        anchors.right: parent.right

        ListView {
            id: entries
            objectName: "levelListView"
            width: parent.width * 0.9
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            interactive: !levelList.loadingShown
            boundsBehavior: Flickable.StopAtBounds
            model: levelList.model
            currentIndex: levelList.switcher.levelList.currentIndex
            highlightFollowsCurrentItem: false
            section.property: "mCategory"
            section.criteria: ViewSection.FullString
            section.delegate: Item {
                required property string section
                width: entries.width
                height: 68 * levelList.vf
                Row {
                    anchors.bottom: parent.bottom
                    height: 42 * levelList.vf
                    Item { width: parent.height; height: parent.height }
                    Header2 {
                        objectName: "levelCategory"
                        text: parent.parent.section
                        verticalAlignment: Text.AlignTop
                        font.pixelSize: zr_style.font.size.size18
                    }
                }
            }
            delegate: LevelEntryDelegate {
                width: entries.width
                isCurrent: index === entries.currentIndex
                isLevelDone: levelList.switcher.levelDoneIndex.indexOf(index) !== -1
                isTutorial: levelList.tutorialLevels.indexOf(index) !== -1
                isPlayAvailable: isCurrent && levelList.state === "SERVER"
                showPlayMark: levelList.overGameplay ? index === levelList.switcher.levelIndex : isCurrent
                enabledNow: !levelList.loadingShown
                onEntryClicked: (row) => levelList.switcher.levelEntryClicked(row)
                onBtnPlayClicked: levelList.switcher.levelGoClicked(index)
                onBtnEditClicked: levelList.switcher.levelEditClicked(index)
            }
            QQC.ScrollBar.vertical: verticalBar
            // Every showing starts at the highlighted entry.
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        }

        Column {
            anchors.left: entries.right
            width: 42 * levelList.vf
            height: parent.height
            IconButton {
                objectName: "levelListUp"
                width: parent.width
                height: 42 * levelList.vf
                sourceTextIcon: zr_style.icons.material.keyboard_arrow_up
                backgroundVisible: false
                onClicked: entries.flick(0, 300)
            }
            ScrollBar {
                id: verticalBar
                objectName: "levelListScrollBar"
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height - 84 * levelList.vf
            }
            IconButton {
                objectName: "levelListDown"
                width: parent.width
                height: 42 * levelList.vf
                sourceTextIcon: zr_style.icons.material.keyboard_arrow_down
                backgroundVisible: false
                onClicked: entries.flick(0, -300)
            }
        }
    }

    Button {
        id: resetButton
        objectName: "btnResetLevels"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: zr_style.spacing * 6
        anchors.bottomMargin: zr_style.spacing * 3
        isSecondary: true
        borderColor: "white"
        textHoveredColor: zr_style.colors.color12
        borderHoveredColor: zr_style.colors.color12
        text: Tr.text("app.views.viewLevelList.levelReset")
        width: textObj.implicitWidth + 2 * zr_style.spacing
        height: textObj.implicitHeight + zr_style.spacing
        visible: !TwoPlayerRole.multiMode || TwoPlayerRole.isServer
        enabled: !levelList.loadingShown
        onClicked: levelList.switcher.resetLevelsClicked()
    }
}
