import QtQuick
import Plunio.Gameplay
import Plunio.Board
import Plunio.UiKit

// The gameplay screen alone, as the screen switcher shows it: filling the window, its board
// components loaded, visible, its Play button pressed as the app presses it.
Item {
    id: page
    // What the shell hands the board views and the kit.
    Binding { target: ItemTable; property: "source"; value: zr_gameController }
    Binding { target: BoardViews; property: "rulerEnabled"; value: viewRoot.rullerEnabled }
    Binding { target: BoardViews; property: "gameRunning"; value: zr_blocksController.gameRunning }
    Binding { target: BoardViews; property: "editMode"; value: viewRoot.isEditMode }
    ViewGameplay {
        id: screen
        anchors.fill: parent
        visible: true
        tutorialFrame: page
        progress: viewRoot.welcome
        levelIndex: viewRoot.levelIndex
        onBtnPlayClicked: viewRoot.playClicked()
        Component.onCompleted: loadBoardComponents()
    }
}
