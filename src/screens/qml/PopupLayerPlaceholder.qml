import QtQuick

// Stands in for the block-parameter popups until their layer exists: twenty background
// creations, each counted by the welcome screen.
Item {
    id: popups
    required property var progress
    required property bool active
    anchors.fill: parent

    Repeater {
        model: 20
        ScreenLoader {
            progress: popups.progress
            active: popups.active
            visible: false
            sourceComponent: Component { Item {} }
        }
    }
}
