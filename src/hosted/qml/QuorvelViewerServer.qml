import QtQuick
import QtQuick.Window
import Quorvel

// Developer launcher: a two-player host in a window, on the server edition (type 28), with the
// camera interaction and its own WebSocket server, started once the launcher is complete.
ViewerWindow {
    title: main.appTr("app.views.launchers.serverTitle", "Plunio")
    visibility: Window.Windowed

    Main {
        id: main
        webSocketType: 1
        onAppClosed: Qt.quit()
    }
    LevelFolderListing {
        root: main
        editionId: { main.setAppType(28); return main.getSerialId() }
    }
    // The frames the server receives, as the root's own signal (the network controller takes
    // them from the server directly).
    Connections {
        target: webSocketServer
        function onMessageReceived(message, clientId) { main.messageReceived(message, clientId) }
    }
    Component.onCompleted: {
        initMainAppObj(main, { "isInteractive": true, "isServer": true })
        webSocketServer.active = true
    }
}
