import QtQuick
import QtQuick.Window
import Plunio.UiKit
import Plunio.Screens

// The screen switcher's view: every screen, stacked in a fixed order, each shown while the
// switcher (`viewRoot`) says so. Presses go to the switcher's operations; nothing here decides
// where the child goes next.
//
// Only the welcome screen is made with the view, so that it draws at once. The popup layer and
// the loading screen are made after its first frame, the gameplay screen on the way to a first
// level (once the level list has been drawn, or with the loading or gameplay screen); every
// other screen (a PartLoader, or ScreenLoader when it counts as one of the welcome's loads) is
// made the first time it is shown. Every screen but the welcome is named by its document's URL,
// so that no other screen's document is even compiled before the first frame. New screens
// follow the same pattern.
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
    // What the shell hands in from the layers above: the gameplay screen's document, the
    // two-player screens' documents (NetworkDocuments) and their states (lobby, manualConnection,
    // heroChoice), the translation table's readiness and the language on show.
    required property url gameplayDocument
    required property var twoPlayerDocuments
    required property var twoPlayer
    required property bool textsReady
    required property string currentLanguage

    readonly property var screens: viewRoot.screens
    readonly property var progress: viewRoot.welcome
    readonly property bool viewsActive: viewRoot.viewsInitialized
    // The window has shown its first frame (the welcome screen): the rest is made from then on.
    property bool welcomeDrawn: false
    readonly property Item viewGameplay: gameplayLoader.item
    property alias viewWelcomeObj: welcome
    readonly property Item viewLevelList: levelListLoader.item
    readonly property Item viewLevelHelp: levelHelpLoader.item
    property alias loadingScreenLoader: loadingScreenLoader
    readonly property var popupLayer: popupLayerLoader.item ? popupLayerLoader.item.popups : null

    Connections {
        target: switcherView.Window.window
        enabled: !switcherView.welcomeDrawn
        function onFrameSwapped() { Qt.callLater(function() { switcherView.welcomeDrawn = true }) }
    }

    // 1. The gameplay screen. Its board panel and editor board are two of the welcome's loads,
    // counted once the views are initialised, as for the other screens made on first showing.
    Loader {
        id: gameplayLoader
        // Made in the background, it stays out of the scene until it is needed: every item it
        // adds or lays out there would otherwise make the window draw a frame, though hidden.
        // Beneath every other screen, as the first of them.
        parent: placed ? switcherView : null
        z: -1
        width: switcherView.width
        height: switcherView.height
        property bool placed: false
        visible: switcherView.screens.gameplay
        property bool wanted: false
        // Needed now: its screen or the loading screen before it shows, or the level editor was
        // asked for. It is then completed at once, in slices before that.
        property bool forced: false
        readonly property bool needed: forced || switcherView.screens.gameplay || switcherView.screens.loading
        readonly property bool due: switcherView.welcomeDrawn && needed
        onDueChanged: if (due) wanted = true
        onNeededChanged: if (needed) placed = true
        // The level list leads to a level: the screen is begun once the list has been drawn, and
        // made in slices between the list's frames, so that the list stays smooth meanwhile.
        readonly property bool soon: switcherView.welcomeDrawn && switcherView.screens.levelList && !wanted
        Connections {
            target: switcherView.Window.window
            enabled: gameplayLoader.soon
            function onFrameSwapped() { Qt.callLater(function() { gameplayLoader.wanted = true }) }
        }
        // The composition root's item, for the tutorial's points on the screen.
        readonly property Item tutorialFrame: switcherView.tutorialFrame
        asynchronous: !needed
        active: wanted
        source: switcherView.gameplayDocument
    }
    // 2. The level list.
    PartLoader {
        id: levelListLoader
        needed: switcherView.screens.levelList
        document: "ViewLevelList.qml"
        madeWith: ({
            switcher: viewRoot,
            model: globalLevelList,
            tutorialLevels: Qt.binding(function() {
                return switcherView.tutorialLoader.item ? switcherView.tutorialLoader.item.tutorialLevelIndex : []
            })
        })
    }
    // 3, 4. The reset and exit confirmations.
    ScreenLoader {
        id: viewResetLevelsLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.resetLevels
        document: "ViewResetLevels.qml"
        madeWith: ({ switcher: viewRoot })
    }
    ScreenLoader {
        id: viewExitConfirmationLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.exitConfirmation
        document: "ViewExitConfirmation.qml"
        madeWith: ({ switcher: viewRoot })
    }
    // 5. The welcome screen.
    ViewWelcome {
        id: welcome
        anchors.fill: parent
        visible: switcherView.screens.welcome
        covered: viewRoot.welcomeCovered
        progress: switcherView.progress
        notice: viewRoot.progressNotice
        textsReady: switcherView.textsReady
        onBtnStartClicked: viewRoot.startClicked()
        onBtnLearnClicked: viewRoot.learnClicked()
        onBtnLanguageSetClicked: viewRoot.languageClicked()
        onBtnCloseClicked: viewRoot.endClicked()
    }
    // 6, 7. The two-player lobby and manual connection.
    ScreenLoader {
        id: viewMainPanelLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.mainPanel
        document: switcherView.twoPlayerDocuments.mainPanel
        madeWith: ({ lobby: switcherView.twoPlayer.lobby })
    }
    ScreenLoader {
        id: viewManualConnectionLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.manualConnection
        document: switcherView.twoPlayerDocuments.manualConnection
        madeWith: ({
            manual: switcherView.twoPlayer.manualConnection,
            player1Connected: Qt.binding(function() { return switcherView.twoPlayer.heroChoice.player1Connected }),
            player2Connected: Qt.binding(function() { return switcherView.twoPlayer.heroChoice.player2Connected }),
            connectedStatus: Qt.binding(function() { return switcherView.twoPlayer.lobby.connectedStatus })
        })
    }
    // 8. The language choice.
    PartLoader {
        id: languageSetLoader
        needed: switcherView.screens.languageSet
        document: "ViewLanguageSet.qml"
        madeWith: ({
            switcher: viewRoot,
            setLanguage: switcherView.setLanguage,
            currentLanguage: Qt.binding(function() { return switcherView.currentLanguage })
        })
    }
    // 9. The level help.
    PartLoader {
        id: levelHelpLoader
        needed: switcherView.screens.levelHelp
        document: "ViewLevelHelp.qml"
        madeWith: ({ switcher: viewRoot })
    }
    // 10-12. First steps, help section, help centre.
    ScreenLoader {
        id: viewFirstStepsLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.firstSteps
        document: "ViewFirstSteps.qml"
        madeWith: ({ switcher: viewRoot })
    }
    ScreenLoader {
        id: viewHelpSectionLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.helpSection
        document: "ViewHelpSection.qml"
        madeWith: ({ switcher: viewRoot })
    }
    ScreenLoader {
        id: viewHelpCenterLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.helpCenter
        document: "ViewHelpCenter.qml"
        madeWith: ({ switcher: viewRoot })
    }
    // 13. The loading screen, made in the background once the welcome screen has drawn.
    Loader {
        id: loadingScreenLoader
        anchors.fill: parent
        active: switcherView.welcomeDrawn
        asynchronous: true
        visible: switcherView.screens.loading
        // Named by URL: compiled, as made, in the background.
        Component.onCompleted: setSource("ViewLoadBoard.qml", { sequence: viewRoot.loading })
        onLoaded: switcherView.progress.addLoad()
    }
    // 14. The hero choice of the two-player mode.
    ScreenLoader {
        id: viewChooseCharacterLoader
        progress: switcherView.progress
        counted: switcherView.viewsActive
        needed: switcherView.screens.chooseCharacter
        document: switcherView.twoPlayerDocuments.chooseCharacter
        madeWith: ({ choice: switcherView.twoPlayer.heroChoice })
    }
    // 15-33. The block-parameter popups and confirmations.
    // The layer is made after the welcome's first frame, and each popup in it on first use; the
    // layer counts as its twenty popups and confirmations.
    Loader {
        id: popupLayerLoader
        objectName: "popupLayerLoader"
        anchors.fill: parent
        active: switcherView.viewsActive && switcherView.welcomeDrawn
        source: "SwitcherPopups.qml"
        onLoaded: switcherView.progress.addLoads(20)
    }
    // 34, 35: the reconnect and connection-info screens of the two-player mode are the
    // composition root's, over the end-of-run dialogs.

    Connections {
        target: viewRoot
        function onViewsInitializedChanged() {
            if (!viewRoot.viewsInitialized)
                return
            switcherView.progress.addLoad()
            switcherView.progress.addLoad()
            if (switcherView.viewGameplay)
                switcherView.viewGameplay.loadBoardComponents()
        }
        // The gameplay screen's state follows the switcher in C++ (the composition root).
        function onGameplayClearRequested() {
            if (switcherView.viewGameplay)
                switcherView.viewGameplay.clear()
        }
        // Play found an empty block: the notice tells the child to fill it in.
        function onEmptyBlockNoticeRequested() {
            const notice = switcherView.popupLayer ? switcherView.popupLayer.prepare("emptyBlockPopupLoader") : null
            if (notice)
                notice.open()
        }
        function onPopupsResetRequested() {
            if (switcherView.popupLayer)
                switcherView.popupLayer.hideAll()
        }
        // The screen's core has switched to its editor state; it may be asked for before the
        // gameplay screen was first shown.
        function onGameplayEditorRequested() {
            gameplayLoader.forced = true
            gameplayLoader.wanted = true
        }
        // The board area is grabbed once the level is in and drawn; the switcher writes it.
        function onBoardImageRequested() {
            switcherView.boardPictureDue = true
            switcherView.grabBoard()
        }
    }
    Connections {
        target: gameplayLoader
        function onVisibleChanged() { switcherView.grabBoard() }
    }

    property bool boardPictureDue: false
    // The size the level help draws the board picture at: the board fitted into its frame
    // (684 by 342 at the layout's scale, less the frame's border; ViewLevelHelp's picture row).
    // The board is grabbed at that size, so that neither the grab nor the picture holds more
    // pixels than the page shows.
    function boardPictureSize(board) {
        const vf = zr_layoutSystem.actualVerticalFactor
        const frameWidth = 684 * vf - 6
        const frameHeight = 342 * vf - 3
        if (board.width <= 0 || board.height <= 0 || frameWidth <= 0 || frameHeight <= 0)
            return Qt.size(board.width, board.height)
        const scale = Math.min(1, frameWidth / board.width, frameHeight / board.height)
        return Qt.size(Math.max(1, Math.round(board.width * scale)), Math.max(1, Math.round(board.height * scale)))
    }
    function grabBoard() {
        if (!boardPictureDue || !gameplayLoader.visible || !viewGameplay)
            return
        boardPictureDue = false
        const board = viewGameplay.boardItem
        if (!board.grabToImage(function(result) {
            viewRoot.boardPictureTaken(BoardImageEncoder.png(result.image))
        }, boardPictureSize(board)))
            viewRoot.boardPictureTaken("")
    }
}
