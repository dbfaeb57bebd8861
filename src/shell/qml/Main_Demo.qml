import QtQuick
import QtQuick.Window
import Qt.labs.folderlistmodel
import Plunio.Shell

// The root of this edition: the window, its package table, the level-folder listing, the
// composition root and the root's host functions. init("pl") is called once, queued, after the
// event loop has started; it begins with the state the game kept from its last run.
MobileBaseApp {
    id: _main
    visible: true
    // Full screen; without a window manager (a bare X server) the size alone fills the screen.
    x: 0
    y: 0
    width: Screen.width > 0 ? Screen.width : 1024
    height: Screen.height > 0 ? Screen.height : 768
    visibility: Window.FullScreen
    color: "black"

    appType: 27
    model: shellAppsModel
    quorvelValid: false

    property bool _OS_ANDROID: true
    property bool use_graphical_effects: false
    onUse_graphical_effectsChanged: zr_style.useGraphicalEffects = use_graphical_effects
    property bool qrCode: false
    property bool globalMuted: false
    property bool testServerMode: false
    // The host's lobby and hero choice go on without two clients while it is on.
    Binding {
        target: twoPlayerScreens
        property: "testServerMode"
        value: _main.testServerMode
    }
    property alias webSocketType: mainLayout.webSocketType
    property alias webSocketNumberOfAllClients: mainLayout.webSocketNumberOfAllClients
    property alias webCharacterModel: mainLayout.webCharacterModel

    onAppClosed: Qt.quit()
    // Closed by the window manager or a logout: the level's program and the progress are kept.
    onClosing: shellGameEnd.ending()

    // The language choice: every text and localised picture follows the new table at once.
    function setLanguage(lang) {
        initTranslations("qrc:/plunioapp/", "", lang)
    }

    Connections {
        target: viewRoot
        function onAppCloseRequested() { _main.appClosed() }
    }

    Connections { target: shellStart; function onInitRequested(language) { _main.init(language) } }

    // A two-player client lists the levels of its host's edition; an edition whose levels this
    // game does not ship keeps the levels listed now.
    Connections {
        target: webSocketController
        function onEditionChosen(editionId) {
            var folder = "qrc:/plunioapp/data/local-app-desc/" + editionId
            if (shellTranslations.folderExists(folder))
                levelsFolderModel.folder = folder
        }
    }

    function init(lang) {
        appState = shellAppState.initialRecord()
        initTranslations("qrc:/plunioapp/", "", lang)
        levelsFolderModel.folder = "qrc:/plunioapp/data/local-app-desc/" + getSerialId()
        // A folder that does not exist is never reported ready: no level is listed.
        if (!shellTranslations.folderExists(levelsFolderModel.folder))
            mainLayout.initLevelsModel([])
        mainLayout.initHelpModel()
        mainLayout.initViews()
        game.scaleClient = 1
    }

    function isBigAppVersion() {
        return true
    }

    // Host functions of a hosting player. The game's own calls go to its host in C++ (the state
    // file of the standalone game); these stay for scripts and do nothing.
    function getStateByParamKey(paramKey) {}
    function saveStateByParamKey(paramKey, obj) {}
    function getPackageStateByParamKey(paramKey) {}
    function savePackageStateByParamKey(paramKey, obj) {}
    function nextApp() {}
    function clearAppState() {}

    QtObject {
        id: params
        property var _alias_assetsPath: ({ title: "Ścieżka do assetów", value: "media" })
        property var _alias_type: ({ title: "Mock", value: 1 })
    }

    FolderListModel {
        id: levelsFolderModel
        nameFilters: ["*.json"]
        showDirs: false
        onStatusChanged: {
            if (status !== FolderListModel.Ready)
                return
            // A listing still running when the folder changed reports its old rows: hand over
            // only the files of the folder shown now.
            var folderPath = String(folder).replace(/^[a-z]+:(\/\/)?/, "") + "/"
            var urls = []
            for (var i = 0; i < count; ++i) {
                var url = get(i, "fileURL")
                if (String(url).indexOf(folderPath) !== -1)
                    urls.push(url)
            }
            mainLayout.initLevelsModel(urls)
        }
    }

    MainLayout {
        id: mainLayout
        anchors.fill: parent
        onLanguageRequested: (code) => _main.setLanguage(code)
        Component.onCompleted: {
            // The tutorial script lies in the level folder, named by its full resource URL so it
            // does not depend on where the module puts MainLayout.
            if (_main.hasTutorial())
                initTutorial(["qrc:/plunioapp/data/local-app-desc/" + _main.getSerialId() + "/TutorialData"])
        }
    }
}
