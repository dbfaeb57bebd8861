import QtQuick
import Quorvel

// Developer launcher: the game in the player's plain document viewer, without the player's
// services (no configuration, no stored settings).
DocumentViewer {
    title: main.appTr("app.views.launchers.viewerTitle", "Plunio")

    Main {
        id: main
        quorvelValid: false
        onAppClosed: Qt.quit()
        Component.onCompleted: {
            init()
            isLoaded = true
            start()
        }
    }
    LevelFolderListing {
        root: main
        editionId: main.getSerialId()
    }
}
