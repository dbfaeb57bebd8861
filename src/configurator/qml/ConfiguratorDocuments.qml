pragma Singleton
import QtQml

// The level editor's parts that the gameplay screen loads by URL, so that a child who only
// plays never compiles them.
QtObject {
    readonly property url palettes: Qt.resolvedUrl("EditorPalettes.qml")
    readonly property url settingsPanel: Qt.resolvedUrl("LevelSettingsPanel.qml")
    readonly property url board: Qt.resolvedUrl("EditorBoard.qml")
    readonly property url dialogs: Qt.resolvedUrl("LevelEditorDialogs.qml")
}
