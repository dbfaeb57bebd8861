import QtQuick
import QtQuick.Window

// The player's viewer window: it hosts one application root, hands it the configuration and
// the stored settings (from the event loop, never while loading) and forwards the devices.
Window {
    id: viewer
    width: 1024
    height: 768
    visible: true
    color: "black"

    property var mainAppObj: null

    // config: the configuration record; without one the player's own choice (--config).
    function initMainAppObj(main, config) {
        mainAppObj = main
        var chosen = arguments.length > 1 ? config : quorvelPlayer.configuration()
        Qt.callLater(function() { main.init(chosen, quorvelPlayer.storedSettings()) })
    }
}
