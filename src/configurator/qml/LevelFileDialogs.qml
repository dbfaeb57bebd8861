import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Plunio.UiKit

// Open, Save and Save As of the level editor: the open dialog, the editor's own save dialog, the
// level files' reading and writing (levelFiles), and a notice when a file could not be read or
// written.
Item {
    id: files

    // Reads a translation key (the notice's title and button).
    required property var tr

    function openLevel() { openDialog.open() }
    function saveLevel() { levelFiles.save() }
    function saveLevelAs() { saveDialog.show(levelFiles.currentFile) }

    FileDialog {
        id: openDialog
        objectName: "levelOpenDialog"
        title: files.tr("app.views.levelEditor.openTitle")
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.json"]
        onAccepted: levelFiles.open(selectedFile)
    }
    LevelSaveDialog {
        id: saveDialog
        choice: levelSaveChoice
        onSaveChosen: (path) => levelFiles.saveAsPath(path)
    }

    Connections {
        target: levelFiles
        function onSaveAsNeeded() { saveDialog.show("") }
        function onFailed(message) {
            failureText.text = message
            failure.open()
        }
    }

    EditorDialog {
        id: failure
        objectName: "levelFileFailure"
        cancelVisible: false
        title: files.tr("app.views.levelEditor.fileFailed")
        Header2 {
            id: failureText
            objectName: "levelFileFailureText"
            width: Math.min(implicitWidth, failure.roomWidth - failure.leftPadding - failure.rightPadding)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
