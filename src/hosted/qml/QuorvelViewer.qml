import QtQuick
import Quorvel

// Developer launcher: the game in the player's viewer window, as the player would run it.
ViewerWindow {
    id: viewer
    title: main.appTr("app.views.launchers.quorvelViewerTitle", "Plunio")

    Main {
        id: main
        onAppClosed: Qt.quit()
    }
    LevelFolderListing {
        root: main
        editionId: main.getSerialId()
    }
    Component.onCompleted: initMainAppObj(main)
}
