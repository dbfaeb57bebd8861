import QtQuick

// A screen of the switcher made the first time it is shown, in that same frame so it shows at
// once, and kept from then on: a screen the child never opens holds no items or pictures. The
// screen is named by its document's URL, so that its document is not even compiled before then.
Loader {
    // The switcher's flag for this screen.
    required property bool shown
    // The screen's document, relative to this module's folder ("ViewLevelList.qml") or full.
    required property url screen
    // What the screen is made with, its required properties among them: values, or bindings
    // (Qt.binding) that it follows from then on. Read once, when the screen is made.
    property var screenProperties: ({})
    property bool wanted: false
    anchors.fill: parent
    visible: shown

    function make() {
        if (wanted)
            return
        wanted = true
        setSource(Qt.resolvedUrl(screen), screenProperties)
    }
    onShownChanged: if (shown) make()
    Component.onCompleted: if (shown) make()
}
