import QtQuick
import QtQuick.Window
import Quorvel

// Developer launcher: a two-player client in a window.
ViewerWindow {
    title: main.appTr("app.views.launchers.clientTitle", "Plunio")
    visibility: Window.Windowed

    Main {
        id: main
        webSocketType: 2
        onAppClosed: Qt.quit()
    }
    Component.onCompleted: initMainAppObj(main)
}
