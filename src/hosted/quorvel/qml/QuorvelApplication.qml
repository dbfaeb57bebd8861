import QtQuick

// The Quorvel player's base of an application's root: the state storage by key with its
// answers as signals, the translation loading, the level listing and the two-player sending
// signals. On a developer's machine the player's services are quorvelPlayer's; the texts come
// from the game's own translation tables.
Item {
    id: app

    property string packageName: ""
    property string packagePath: ""
    // The application's parameter set.
    property var parameters: null
    // The player's services are present.
    property bool quorvelValid: true
    // The application state record the player keeps for the application.
    property var appState: null
    // The devices the application asks the player for.
    property var requiredDevices: []
    property bool interactionEnabled: true
    property bool isLoaded: false
    property bool configScreensAvailable: false
    property string name: ""
    property string descSerialId: ""
    readonly property bool _DEBUG_MODE: quorvelPlayer.debugMode
    readonly property string currentLanguage: shellTranslations.currentLanguage
    readonly property bool translationsInited: shellTranslations.translationsInited

    signal receiveState(string paramKey, string state)
    signal receivePackageState(string paramKey, string state)
    signal setNewState(string newState)
    signal profileChangedByUser()
    signal messageReceived(string message, int clientId)
    signal sendMessage(string message, int clientId)
    signal sendMessageToAllClients(string message)
    signal appClosed()

    onAppStateChanged: shellAppState.record = appState
    Connections {
        target: shellAppState
        function onRecordChanged() { app.appState = shellAppState.record }
    }
    Connections {
        target: quorvelPlayer
        function onReceiveState(paramKey, state) { app.receiveState(paramKey, state) }
        function onReceivePackageState(paramKey, state) { app.receivePackageState(paramKey, state) }
        function onSetNewState(newState) { app.setNewState(newState) }
        function onProfileChangedByUser() { app.profileChangedByUser() }
    }

    function start() { isLoaded = true }
    function getStateByParamKey(paramKey) { quorvelPlayer.getStateByParamKey(paramKey) }
    function saveStateByParamKey(paramKey, value) { quorvelPlayer.saveStateByParamKey(paramKey, value) }
    function getPackageStateByParamKey(paramKey) { quorvelPlayer.getPackageStateByParamKey(paramKey) }
    function savePackageStateByParamKey(paramKey, value) { quorvelPlayer.savePackageStateByParamKey(paramKey, value) }
    function clearAppState() { quorvelPlayer.clearAppState() }
    function nextApp() {}
    function getLevels(id, callback) { callback(quorvelPlayer.getLevels(id)) }
    function setLanguage(lang) { shellTranslations.initTranslations("qrc:/plunioapp/", "", lang) }

    // The lookups forward to shellTranslations, asking the translator once so that a binding
    // showing their answer is evaluated again at every language change.
    function appTr(_key, _default) {
        qsTranslate("AppTexts", "")
        return shellTranslations.appTr(_key, _default)
    }
    function strTr(tr) {
        qsTranslate("AppTexts", "")
        return shellTranslations.strTr(tr)
    }
    function getTranslatedPath(path) {
        qsTranslate("AppTexts", "")
        return shellTranslations.getTranslatedPath(path)
    }
}
