import QtQuick

// The gameplay screen as the switcher shows it: its document is named by URL in the switcher's
// loader (GameplayDocuments.screen, handed to the switcher by the shell), so neither it nor the
// board and editor documents beneath it are compiled before the way to a first level begins. The
// loader it fills offers the composition root's tutorial frame.
ViewGameplay {
    anchors.fill: parent
    // The loader shows and hides it.
    visible: true
    progress: viewRoot.welcome
    countsLoads: false
    tutorialFrame: parent ? parent.tutorialFrame : null
    levelIndex: viewRoot.levelIndex
    categoryName: viewRoot.categoryName
    isLevelChooseAvailable: viewRoot.isLevelChooseAvailable
    isLevelChooseOpened: viewRoot.screens.levelList
    onHelpClicked: viewRoot.gameplayHelpClicked()
    onCloseClicked: viewRoot.gameplayCloseClicked()
    onBtnPlayClicked: viewRoot.playClicked()
    onBtnPauseClicked: viewRoot.pauseClicked()
    onEditorClicked: viewRoot.editorClicked()
    onEditorBtnPlayLevelClicked: viewRoot.runFromEditorClicked()
    onShowLevelChooseView: viewRoot.showLevelChooseView()
    onHideLevelChooseView: viewRoot.hideLevelChooseView()
    Component.onCompleted: {
        if (viewRoot.viewsInitialized)
            loadBoardComponents()
    }
}
