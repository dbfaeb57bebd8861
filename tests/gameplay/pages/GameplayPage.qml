import QtQuick
import Plunio.Gameplay

// The gameplay screen alone, as the screen switcher shows it: filling the window, its board
// components loaded, visible, its Play button pressed as the app presses it.
Item {
    id: page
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
