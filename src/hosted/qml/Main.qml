import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quorvel
import Plunio.Shell

// The root of the game inside the Quorvel player: the player calls init with the chosen
// configuration and the stored settings, and the composition root loads then. The rules of
// the start and of the player's state answers are hostedRoot's; this document shows the
// background while loading and forwards.
QuorvelApplication {
    id: _main
    objectName: "hostedMain"
    anchors.fill: parent

    packageName: "plunioapp"
    packagePath: "pl.quorvel.plunio"
    parameters: params
    requiredDevices: interactionLoader.item ? interactionLoader.item.requiredDevices : []

    property var model: shellAppsModel
    readonly property bool saveCodesInArray: hostedRoot.saveCodesInArray
    property bool testServerMode: false
    // The host's lobby and hero choice go on without two clients while it is on.
    Binding {
        target: twoPlayerScreens
        property: "testServerMode"
        value: _main.testServerMode
    }
    property bool use_graphical_effects: false
    onUse_graphical_effectsChanged: zr_style.useGraphicalEffects = use_graphical_effects
    property bool qrCode: false
    property bool _OS_ANDROID: false
    property bool globalMuted: false
    readonly property var appConfiguration: hostedRoot.appConfiguration
    readonly property var appSettings: hostedRoot.appSettings
    readonly property var mainLayout: layoutLoader.item
    // The role a launcher sets before init (0 none, 1 server, 2 client).
    property int webSocketType: 0
    onWebSocketTypeChanged: hostedRoot.webSocketType = webSocketType
    property var webSocketNumberOfAllClients: mainLayout ? mainLayout.webSocketNumberOfAllClients : 0

    function init(appConfiguration, appSettings) {
        hostedRoot.init(appConfiguration, appSettings)
        if (hostedRoot.interactive)
            createInteractionComponent()
        layoutLoader.active = true
    }
    function createInteractionComponent() { interactionLoader.active = true }
    function initLevels(fileURLs) { hostedRoot.initLevels(fileURLs) }
    function initTutorial(fileUrl) {
        if (mainLayout)
            mainLayout.initTutorial(fileUrl)
    }
    function hasTutorial() { return hostedRoot.hasTutorial() }
    function getSerialId() { return hostedRoot.getSerialId() }
    function isBigAppVersion() { return hostedRoot.isBigAppVersion() }
    function setAppType(type) { hostedRoot.setAppType(type) }
    function log(value) { hostedRoot.log(String(value)) }
    // The smoke run of --runTests: its result (pending, then fulfilled, with `settled`); the
    // root starts it itself when the option is given and quits when it has ended.
    function runTests() { return hostedRoot.runTests() }

    Parameters { id: params }

    Loader {
        id: interactionLoader
        objectName: "interactionLoader"
        anchors.fill: parent
        asynchronous: false
        active: false
        sourceComponent: Component { QuorvelInteraction { appRoot: _main } }
    }

    Item {
        anchors.fill: parent

        Image {
            id: background
            anchors.fill: parent
            source: zr_style.images.background.gameplay
            fillMode: Image.PreserveAspectCrop
            visible: false
        }
        GammaAdjust {
            anchors.fill: parent
            source: background
            gamma: 0.55
            cached: true
        }
        Item {
            anchors.centerIn: parent
            width: 100
            height: 100
            BusyIndicator {
                objectName: "hostedBusyIndicator"
                anchors.fill: parent
                running: layoutLoader.status !== Loader.Ready
                visible: running
                // Light on the darkened castle.
                palette.text: "#FFFFFF"
            }
        }
    }

    Loader {
        id: layoutLoader
        objectName: "layoutLoader"
        anchors.fill: parent
        asynchronous: true
        active: false
        visible: hostedRoot.layoutReady
        sourceComponent: Component {
            MainLayout {
                onLanguageRequested: (code) => _main.setLanguage(code)
            }
        }
        onLoaded: hostedRoot.layoutLoaded()
    }

    Connections {
        target: hostedRoot
        function onTutorialRequested(url) { _main.initTutorial([url]) }
    }
    Connections {
        target: viewRoot
        function onAppCloseRequested() { _main.appClosed() }
    }
    Binding {
        target: gameAudioPlayer
        property: "rootMuted"
        value: _main.globalMuted
    }
}
