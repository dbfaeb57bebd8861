import QtQuick

// A screen created in the background; each creation counts towards the welcome screen's menu.
Loader {
    required property var progress
    anchors.fill: parent
    asynchronous: true
    onLoaded: progress.addLoad()
}
