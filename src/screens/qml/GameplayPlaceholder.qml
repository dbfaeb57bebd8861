import QtQuick
import Plunio.UiKit
import Plunio.Characters

// Stands in for the gameplay screen until it exists: the board panel with the level's heroes, a
// top bar with the level choice, help and close, and the Play button. The screen switcher relies
// on the same members of the real screen.
View {
    id: gameplay
    objectName: "viewGameplay"
    background.visible: false

    required property var progress
    property int levelIndex: -1
    property string categoryName: ""
    property string state: "STATE_GAMEPLAY"
    property alias boardItem: playground
    readonly property var gridPanel: boardLoader.item
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal helpClicked()
    signal closeClicked()
    signal btnPlayClicked()
    signal btnPauseClicked()
    signal showLevelChooseView()

    function switchToGameplay(afterFail) { state = "STATE_GAMEPLAY" }
    function switchToGameRun() { state = "STATE_GAME_RUN" }
    function switchToEditor() { state = "STATE_EDITOR" }
    function clear() {}
    function reset() {}
    // The board panel's and the editor board's loaders (two of the welcome screen's loads).
    function loadBoardComponents() {
        boardLoader.active = true
        editorBoardLoader.active = true
    }

    Background {}

    Rectangle {
        id: topBar
        objectName: "topToolbar"
        width: parent.width
        height: 42 * gameplay.vf
        color: zr_style.colors.color1
        Row {
            objectName: "buttonLevelChoose"
            anchors.left: parent.left
            anchors.leftMargin: zr_style.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            Header2 {
                text: Tr.text("app.views.viewLevelList.header")
                MouseArea { anchors.fill: parent; onClicked: gameplay.showLevelChooseView() }
            }
        }
        Header2 {
            objectName: "gameplayTitle"
            anchors.centerIn: parent
            font.pixelSize: zr_style.font.size.size18
            text: Tr.text("app.toolbars.navigationTop.centerTopText") + " " + gameplay.levelIndex + " " + gameplay.categoryName
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: zr_style.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: zr_style.spacing
            ButtonHelp { objectName: "btnHelp"; onClicked: gameplay.helpClicked() }
            ButtonClose { objectName: "btnClose"; onClicked: gameplay.closeClicked() }
        }
    }

    Rectangle {
        id: playground
        objectName: "playground"
        anchors.top: topBar.bottom
        anchors.topMargin: 12 * gameplay.vf
        anchors.horizontalCenter: parent.horizontalCenter
        height: (parent.height - topBar.height) * 0.6
        width: height * 2
        color: zr_style.colors.color19
        Loader {
            id: boardLoader
            anchors.fill: parent
            active: false
            asynchronous: true
            sourceComponent: Component { GridPanel { panel: viewRoot.gridPanel } }
            onLoaded: gameplay.progress.addLoad()
        }
    }
    Loader {
        id: editorBoardLoader
        active: false
        asynchronous: true
        visible: gameplay.state === "STATE_EDITOR"
        sourceComponent: Component { Item {} }
        onLoaded: gameplay.progress.addLoad()
    }

    ButtonPlay {
        objectName: "run_button"
        anchors.left: playground.right
        anchors.leftMargin: 35 * gameplay.vf
        anchors.bottom: playground.bottom
        onClicked: gameplay.state === "STATE_GAME_RUN" ? gameplay.btnPauseClicked() : gameplay.btnPlayClicked()
    }
}
