import QtQuick
import Plunio.UiKit
import Plunio.Screens
import Plunio.Gameplay
import Plunio.Popups
import Plunio.Editor
import Plunio.Network

// The screen switcher's view: every screen, stacked in a fixed order, each shown while the
// switcher (`viewRoot`) says so. Presses go to the switcher's operations; nothing here decides
// where the child goes next.
View {
    id: switcherView
    objectName: "viewRoot"
    background.visible: false

    // The composition root's tutorial loader (its script lists the tutorial levels).
    required property var tutorialLoader
    // Asks the root window for another language ("pl", "en").
    required property var setLanguage
    // The composition root's item, in whose coordinates the tutorial's targets publish their points.
    property Item tutorialFrame: null

    readonly property var screens: viewRoot.screens
    readonly property var progress: viewRoot.welcome
    readonly property bool viewsActive: viewRoot.viewsInitialized
    property alias viewGameplay: gameplay
    property alias viewWelcomeObj: welcome
    property alias viewLevelList: levelList
    property alias viewLevelHelp: levelHelp
    property alias loadingScreenLoader: loadingScreenLoader
    readonly property var popupLayer: popupLayerLoader.item ? popupLayerLoader.item.popups : null

    // 1. The gameplay screen (its board panel and editor board count two loads).
    ViewGameplay {
        id: gameplay
        anchors.fill: parent
        visible: switcherView.screens.gameplay
        progress: switcherView.progress
        tutorialFrame: switcherView.tutorialFrame
        levelIndex: viewRoot.levelIndex
        categoryName: viewRoot.categoryName
        isLevelChooseAvailable: viewRoot.isLevelChooseAvailable
        isLevelChooseOpened: switcherView.screens.levelList
        onHelpClicked: viewRoot.gameplayHelpClicked()
        onCloseClicked: viewRoot.gameplayCloseClicked()
        onBtnPlayClicked: viewRoot.playClicked()
        onBtnPauseClicked: viewRoot.pauseClicked()
        onShowLevelChooseView: viewRoot.showLevelChooseView()
        onHideLevelChooseView: viewRoot.hideLevelChooseView()
    }
    // 2. The level list.
    ViewLevelList {
        id: levelList
        anchors.fill: parent
        visible: switcherView.screens.levelList
        switcher: viewRoot
        model: globalLevelList
        tutorialLevels: switcherView.tutorialLoader.item ? switcherView.tutorialLoader.item.tutorialLevelIndex : []
    }
    // 3, 4. The reset and exit confirmations.
    ScreenLoader {
        id: viewResetLevelsLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.resetLevels
        sourceComponent: Component { ViewResetLevels { switcher: viewRoot } }
    }
    ScreenLoader {
        id: viewExitConfirmationLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.exitConfirmation
        sourceComponent: Component { ViewExitConfirmation { switcher: viewRoot } }
    }
    // 5. The welcome screen.
    ViewWelcome {
        id: welcome
        anchors.fill: parent
        visible: switcherView.screens.welcome
        progress: switcherView.progress
        onBtnStartClicked: viewRoot.startClicked()
        onBtnLearnClicked: viewRoot.learnClicked()
        onBtnLanguageSetClicked: viewRoot.languageClicked()
        onBtnCloseClicked: viewRoot.endClicked()
        Component.onCompleted: loadingScreenLoader.active = true
    }
    // 6, 7. The two-player lobby and manual connection.
    ScreenLoader {
        id: viewMainPanelLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.mainPanel
        sourceComponent: Component { ViewMainPanel { lobby: twoPlayerScreens.lobby } }
    }
    ScreenLoader {
        id: viewManualConnectionLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.manualConnection
        sourceComponent: Component {
            ViewManualConnection {
                manual: twoPlayerScreens.manualConnection
                player1Connected: twoPlayerScreens.heroChoice.player1Connected
                player2Connected: twoPlayerScreens.heroChoice.player2Connected
                connectedStatus: twoPlayerScreens.lobby.connectedStatus
            }
        }
    }
    // 8. The language choice.
    ViewLanguageSet {
        id: languageSet
        anchors.fill: parent
        visible: switcherView.screens.languageSet
        switcher: viewRoot
        setLanguage: switcherView.setLanguage
    }
    // 9. The level help.
    ViewLevelHelp {
        id: levelHelp
        anchors.fill: parent
        visible: switcherView.screens.levelHelp
        switcher: viewRoot
    }
    // 10-12. First steps, help section, help centre.
    ScreenLoader {
        id: viewFirstStepsLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.firstSteps
        sourceComponent: Component { ViewFirstSteps { switcher: viewRoot } }
    }
    ScreenLoader {
        id: viewHelpSectionLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.helpSection
        sourceComponent: Component { ViewHelpSection { switcher: viewRoot } }
    }
    ScreenLoader {
        id: viewHelpCenterLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.helpCenter
        sourceComponent: Component { ViewHelpCenter { switcher: viewRoot } }
    }
    // 13. The loading screen, activated as soon as the welcome screen is complete.
    ScreenLoader {
        id: loadingScreenLoader
        progress: switcherView.progress
        active: false
        visible: switcherView.screens.loading
        sourceComponent: Component { ViewLoadBoard { sequence: viewRoot.loading } }
    }
    // 14. The hero choice of the two-player mode.
    ScreenLoader {
        id: viewChooseCharacterLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.chooseCharacter
        sourceComponent: Component { ViewChooseCharacter { choice: twoPlayerScreens.heroChoice } }
    }
    // 15-33. The block-parameter popups and confirmations.
    // The layer is created in the background like the screens; it counts as its twenty popups
    // and confirmations.
    Loader {
        id: popupLayerLoader
        objectName: "popupLayerLoader"
        anchors.fill: parent
        active: switcherView.viewsActive
        asynchronous: true
        sourceComponent: Component {
            Item {
                readonly property alias popups: layer
                anchors.fill: parent
                PopupLayer {
                    id: layer
                    anchors.fill: parent
                    tutorialShown: zr_style.tutorialOverlayShown
                }
                EditorPopups { popupLayer: layer }
                Binding { target: viewRoot; property: "popupsVisible"; value: layer.isAnyPopupVisible }
            }
        }
        onLoaded: switcherView.progress.addLoads(20)
    }
    // 34, 35. The reconnect and connection-info screens of the two-player mode.
    ScreenLoader {
        id: reconnectViewLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.reconnect
        sourceComponent: Component { Item {} }
    }
    ScreenLoader {
        id: sendConnectionInfoLoader
        progress: switcherView.progress
        active: switcherView.viewsActive
        visible: switcherView.screens.connectionInfo
        sourceComponent: Component { ViewSendConnectionInfo { info: twoPlayerScreens.connectionInfo } }
    }

    Connections {
        target: viewRoot
        function onViewsInitializedChanged() {
            if (viewRoot.viewsInitialized)
                gameplay.loadBoardComponents()
        }
        // The gameplay screen's state follows the switcher in C++ (the composition root).
        function onGameplayClearRequested() { gameplay.clear() }
        function onPopupsResetRequested() {
            if (switcherView.popupLayer)
                switcherView.popupLayer.hideAll()
        }
        function onGameplayEditorRequested() { gameplay.switchToEditor() }
        // The board area is grabbed once the level is in and drawn; the switcher writes it.
        function onBoardImageRequested() {
            switcherView.boardPictureDue = true
            switcherView.grabBoard()
        }
    }
    Connections {
        target: gameplay
        function onVisibleChanged() { switcherView.grabBoard() }
    }

    property bool boardPictureDue: false
    function grabBoard() {
        if (!boardPictureDue || !gameplay.visible)
            return
        boardPictureDue = false
        if (!gameplay.boardItem.grabToImage(function(result) {
            viewRoot.boardPictureTaken(BoardImageEncoder.png(result.image))
        }))
            viewRoot.boardPictureTaken("")
    }
}
