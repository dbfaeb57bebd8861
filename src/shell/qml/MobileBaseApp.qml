import QtQuick
import QtQuick.Window

// The base of every edition's root window: the translation tables and their lookup, the
// application state and the language-dependent file names. The lookups live in C++
// (shellTranslations); every function here only forwards, asking the translator once so that a
// binding showing its answer is evaluated again at every language change.
Window {
    id: base

    // The package table row that is this edition (set by the edition's root).
    property int appType: 0
    // The package table.
    property var model: null
    // The application state record: null until init, then {showFirstStep, showAppDownload,
    // doneLevelsArray, playerCodes}; writers assign whole records.
    property var appState: null
    // Two-letter code of the loaded table.
    property string currentLanguage: shellTranslations.currentLanguage
    // True once a table load has been attempted.
    property bool translationsInited: shellTranslations.translationsInited
    // The application's table (the empty string when none is loaded).
    property var apTranslation: shellTranslations.table
    // The engine module's table; none exists, so it stays the empty string.
    property var ccTranslation
    // True only under the hosting platform.
    property bool quorvelValid: true
    property bool _DEBUG_MODE: false

    // Parameters of a hosting platform root; this edition keeps the defaults.
    property bool isInteractive: false
    property var requiredDevices: []
    property string packageName: ""
    property string packagePath: ""
    property string status: ""
    property bool interactionEnabled: true
    property bool isLoaded: false
    property bool configScreensAvailable: false
    property string name: ""
    property string descSerialId: ""

    signal appClosed()

    onAppStateChanged: shellAppState.record = appState
    // The C++ side replaces the record too (the progress reset, the first steps' answer).
    Connections {
        target: shellAppState
        function onRecordChanged() { base.appState = shellAppState.record }
    }

    function appTr(_key, _default) {
        qsTranslate("AppTexts", "")
        return shellTranslations.appTr(_key, _default)
    }

    function ccTr(_key, _default) {
        return shellTranslations.trIn(ccTranslation, _key, _default)
    }

    function initTranslations(appPath, subdir, lang) {
        shellTranslations.initTranslations(appPath, subdir ? subdir : "", lang ? lang : "")
        ccTranslation = readJsonFile(appPath + "../common-components/langs/" + shellTranslations.currentLanguage + ".json")
    }

    function strTr(tr) {
        qsTranslate("AppTexts", "")
        return shellTranslations.strTr(tr)
    }

    function getTranslatedPath(path) {
        qsTranslate("AppTexts", "")
        return shellTranslations.getTranslatedPath(path)
    }

    function readJsonFile(filePath) {
        return shellTranslations.readJsonFile(filePath ? filePath : name)
    }

    // Maps a media path onto a hosting viewer's folders; no viewer hosts this edition.
    function getRelativePath(path, localComponents, depth) {
        if (!isLoaded || !path)
            return ""
        return getTranslatedPath(path)
    }

    function getSerialId() {
        return model ? model.serialIdOfType(appType) : undefined
    }

    function hasTutorial() {
        return model ? model.hasTutorialOfType(appType) : false
    }

    function isBigAppVersion() {
        return false
    }

    function log(value) {
        if (_DEBUG_MODE)
            console.log(value)
    }
}
