import QtQuick

// The level editor's dialogs: the new board, the fields' settings, the light switch and the
// files. The gameplay screen names this document by URL and makes it when the editor first
// shows, so a child who only plays never compiles them (nor Qt's file dialogs beneath).
Item {
    id: dialogs
    property alias initBoard: initBoardDialog
    property alias files: levelFileDialogs

    InitBoardDialog {
        id: initBoardDialog
    }
    ConfiguratorDialogs {
        anchors.fill: parent
    }
    // Picks the cells of a light switch; no palette entry of this edition asks for it.
    AddLightSwitchPopup {
        anchors.fill: parent
    }
    LevelFileDialogs {
        id: levelFileDialogs
    }
}
