import QtQuick
import QtQuick.Controls
import Plunio.UiKit
import Plunio.UiKit as UiKit
import Plunio.Screens
import Plunio.Dialogs
import Plunio.Network
import Plunio.Tutorial
import Plunio.Board
import Plunio.Editor

// The composition root's item: it fills the window, hosts the game's frame, the too-small-screen
// notice and the tutorial loader, and holds the hidden keyboard shortcuts. Every element the
// tutorial can highlight publishes its globalPos in this item's coordinates. The shared objects
// themselves are created in C++ (CompositionRoot) and reached by their ids.
Item {
    id: _mainLayout

    // Level tips on: the screen switcher starts a level's tutorial only while this is true.
    property bool tooltipsAtLevelsEnabled: true
    // Letters of the hidden key sequence since the last Ctrl+J.
    readonly property string devModeShortcut: shellKeySequence.buffer
    property alias tutorialLoader: tutorialLoader
    property var gameObj: game
    property var viewWelcomeObj: game.viewWelcomeObj
    // The language choice asks the root window for another language.
    signal languageRequested(string code)

    // Network role, client count and hero slots of the two-player mode.
    property int webSocketType: webSocketController.type
    onWebSocketTypeChanged: webSocketController.type = webSocketType
    readonly property int webSocketNumberOfAllClients: webSocketController.numberOfAllClients
    readonly property var webCharacterModel: webCharactersModel
    // The host's collected programs and whether a client's lost connection opens the reconnect
    // screen, as the controller holds them.
    readonly property var codesAtServer: webSocketController.codes
    readonly property bool shouldTryReconnect: webSocketController.shouldTryReconnect

    // Members of the game controller, for a hosting root, which sets them on `game` itself.
    readonly property int levelIndex: game.levelIndex
    readonly property var doneLevelsArray: game.doneLevelsArray
    readonly property var playerCodes: game.playerCodes
    readonly property bool mobileVersion: game.mobileVersion
    readonly property bool showFirstStep: game.showFirstStep
    readonly property bool showAppDownload: game.showAppDownload
    readonly property bool floorVersion: game.floorVersion
    readonly property int coinsEarned: game.coinsEarned
    readonly property int coinsEarnedAtPackage: game.coinsEarnedAtPackage
    Connections {
        target: webSocketController
        function onTypeChanged() { _mainLayout.webSocketType = webSocketController.type }
    }

    // Messages of the two-player mode, handed on unchanged.
    signal messageFromClientReceived(var message, var clientId)
    signal messageFromServerReceived(var message)
    onMessageFromClientReceived: (message, clientId) => webSocketController.messageFromClientReceived(message, clientId)
    onMessageFromServerReceived: (message) => webSocketController.messageFromServerReceived(message)

    function initLevelsModel(fileURLs) { globalLevelList.initFromURLs(fileURLs) }
    function initHelpModel() { viewRoot.initHelpModel() }
    function initViews() { viewRoot.initViews() }
    // Loads the tutorial script (the first URL) into the published tutorial and creates its
    // layer in the loader.
    function initTutorial(fileUrl) {
        tutorial.loadScript(fileUrl[0])
        tutorialLoader.active = true
    }
    function resetToMainMenu() { viewRoot.resetToMainMenu() }
    function loadCodeFromDB(code) { game.loadCodeFromDB(code) }
    function codeLoad() { game.codeLoad() }
    function codeUnload() { game.codeUnload() }
    function pauseGameAndShowConnectInfo() { twoPlayerScreens.showConnectInfoView() }

    // Feeds one hidden Ctrl+letter press to the sequence and applies the toggle it completes
    // (1: developer mode, 2: level tips).
    function hiddenKeyPressed(letter) {
        var action = shellKeySequence.press(letter)
        if (action === 1)
            zr_gameController.isDeveloperMode = !zr_gameController.isDeveloperMode
        else if (action === 2)
            tooltipsAtLevelsEnabled = !tooltipsAtLevelsEnabled
    }

    Shortcut { sequence: "Ctrl+J"; context: Qt.ApplicationShortcut; onActivated: _mainLayout.hiddenKeyPressed("J") }
    Shortcut { sequence: "Ctrl+Y"; context: Qt.ApplicationShortcut; onActivated: _mainLayout.hiddenKeyPressed("Y") }
    Shortcut { sequence: "Ctrl+H"; context: Qt.ApplicationShortcut; onActivated: _mainLayout.hiddenKeyPressed("H") }
    Shortcut { sequence: "Ctrl+" + shellKeySequence.tipsLetter; context: Qt.ApplicationShortcut; onActivated: _mainLayout.hiddenKeyPressed(shellKeySequence.tipsLetter) }
    Shortcut { sequence: "Ctrl+L"; context: Qt.ApplicationShortcut; enabled: zr_gameController.isDeveloperMode; onActivated: _mainLayout.codeLoad() }
    Shortcut { sequence: "Ctrl+U"; context: Qt.ApplicationShortcut; enabled: zr_gameController.isDeveloperMode; onActivated: _mainLayout.codeUnload() }

    // The game's frame: the whole layout, or for a two-player client a 768-high frame scaled to
    // the window, shown only on screens at least 1.22 times as wide as high. The client's frame
    // is never scaled past the window: at least 1128 wide, it would otherwise lose its right end
    // (the send button) on a 1024-wide screen.
    Item {
        id: gameFrame
        objectName: "game"
        readonly property real aspect: _mainLayout.height > 0 ? _mainLayout.width / _mainLayout.height : 0
        anchors.centerIn: parent
        width: webSocketController.isClient ? Math.max(1128, 768 * aspect) : _mainLayout.width
        height: webSocketController.isClient ? 768 : _mainLayout.height
        scale: webSocketController.isClient
               ? Math.min(game.scaleClient + 0.01, _mainLayout.width / width, _mainLayout.height / height) : 1
        visible: !webSocketController.isClient || aspect >= 1.22
        // The screens' backdrops are as wide as their picture; beside a client's narrower frame
        // they showed as bright strips outside the dark overlays.
        clip: webSocketController.isClient

        Rectangle {
            anchors.fill: parent
            color: zr_style.colors.color1
        }

        ViewRoot {
            id: switcherView
            anchors.fill: parent
            tutorialLoader: tutorialLoader
            tutorialFrame: _mainLayout
            setLanguage: function(code) { _mainLayout.languageRequested(code) }
        }

        // The end-of-run dialogs draw over every screen of the frame.
        GameDialogsView {
            z: 50
            dialogSet: gameDialogs
        }

        // A lost connection's screens draw over the dialogs too: the child and the teacher see
        // at once that a player is missing, whatever dialog the run left open. Two of the
        // welcome's loads, as the switcher's other screens.
        ScreenLoader {
            id: reconnectViewLoader
            z: 60
            progress: switcherView.progress
            counted: switcherView.viewsActive
            needed: switcherView.screens.reconnect
            document: NetworkDocuments.autoReconnect
            madeWith: ({ state: reconnectState })
        }
        ScreenLoader {
            id: sendConnectionInfoLoader
            z: 60
            progress: switcherView.progress
            counted: switcherView.viewsActive
            needed: switcherView.screens.connectionInfo
            document: NetworkDocuments.sendConnectionInfo
            madeWith: ({ info: twoPlayerScreens.connectionInfo })
        }
    }

    onHeightChanged: game.setWindowHeight(height)

    Item {
        id: tooSmallScreenView
        objectName: "tooSmallScreenView"
        anchors.fill: parent
        visible: !gameFrame.visible

        // The kit's backdrop, heading and button, as on every other screen.
        Background {}
        Header1 {
            objectName: "tooSmallScreenTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: 20
            text: qsTranslate("app.popups.tooSmallScreen", "title")
        }
        UiKit.Button {
            objectName: "tooSmallScreenQuit"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 20
            text: qsTranslate("app.views.viewWelcome", "endButton")
            backgroundColor: zr_style.colors.color5
            onClicked: Qt.quit()
        }
    }

    Loader {
        id: tutorialLoader
        objectName: "tutorialLoader"
        anchors.fill: parent
        z: 100
        visible: false
        asynchronous: true
        active: false
        // Named by URL: the tutorial's documents are compiled in the background once it is
        // loaded, not with the window.
        source: TutorialDocuments.layer
    }
    // The switcher's tutorial requests: end it, or start a level's tips when they are on.
    Connections {
        target: viewRoot
        function onTutorialEndRequested() {
            if (tutorialLoader.item)
                tutorialLoader.item.endTutorial()
        }
        function onTutorialStartRequested(levelIndex) {
            if (tutorialLoader.item && _mainLayout.tooltipsAtLevelsEnabled && tutorialLoader.item.init(levelIndex))
                tutorialLoader.visible = Qt.binding(function() {
                    return !viewRoot.screens.levelList && !viewRoot.screens.exitConfirmation
                })
        }
    }
    Binding {
        target: viewRoot
        property: "tutorialLoaded"
        value: tutorialLoader.item !== null
    }
    Binding {
        target: viewRoot
        property: "tutorialVisible"
        value: tutorialLoader.visible && tutorialLoader.item !== null
    }
    // Buttons give no hover feedback while the tutorial overlay is shown.
    Binding {
        target: zr_style
        property: "tutorialOverlayShown"
        value: tutorialLoader.visible && tutorialLoader.item !== null && tutorialLoader.item.visible
    }
    // The pointer is a finger on the mobile and floor editions and on a two-player client.
    Binding {
        target: zr_style
        property: "touchInput"
        value: game.mobileVersion || game.floorVersion || webSocketController.isClient
    }
    Binding { target: zr_style; property: "pointerHovers"; value: !game.mobileVersion }
    // The items' pictures, and what the board views follow of the screens and the run.
    Binding { target: ItemTable; property: "source"; value: zr_gameController }
    Binding { target: BoardViews; property: "rulerEnabled"; value: viewRoot.rullerEnabled }
    Binding { target: BoardViews; property: "gameRunning"; value: zr_blocksController.gameRunning }
    Binding { target: BoardViews; property: "editMode"; value: viewRoot.isEditMode }
    // The two-player role, for the screens below the network.
    Binding { target: TwoPlayerRole; property: "isServer"; value: webSocketController.isServer }
    Binding { target: TwoPlayerRole; property: "isClient"; value: webSocketController.isClient }
    Binding { target: TwoPlayerRole; property: "multiMode"; value: webSocketController.multiMode }
    // The kit's controls ask for their click sound; the sound player plays it.
    Connections {
        target: ClickSound
        function onRequested() { gameAudioPlayer.btnClickSoundPlay() }
    }
    Connections {
        target: tutorialLoader.item
        ignoreUnknownSignals: true
        function onEndTutorial() {
            // A lesson that ran to its end leaves what its last tip speaks of open (lesson 91's
            // variable popup); one skipped or left closes the popups.
            if (!tutorialLoader.item.completed)
                viewRoot.resetView()
            tutorialLoader.visible = false
        }
    }
}
