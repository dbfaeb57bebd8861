pragma Singleton
import QtQml

// The tutorial's layer over the composition root, loaded by URL: its documents are compiled in
// the background once a tutorial is loaded, not with the window.
QtObject {
    readonly property url layer: Qt.resolvedUrl("BaseTutorialData.qml")
}
