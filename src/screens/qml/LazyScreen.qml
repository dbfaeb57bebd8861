import QtQuick

// A screen of the switcher made the first time it is shown, in that same frame so it shows at
// once, and kept from then on: a screen the child never opens holds no items or pictures.
Loader {
    // The switcher's flag for this screen.
    required property bool shown
    property bool wanted: false
    anchors.fill: parent
    visible: shown
    active: wanted
    onShownChanged: {
        if (shown)
            wanted = true
    }
}
