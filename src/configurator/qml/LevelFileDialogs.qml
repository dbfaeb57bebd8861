import QtQuick
import QtQuick.Controls
import Plunio.UiKit

// Open, Save and Save As of the level editor: the editor's own open and save dialogs over the
// roads of `editedLevel`, the question when a solution does not win, and a notice when a file
// could not be read or written.
Item {
    id: files

    function openLevel() { openDialog.show(levelFiles.currentFile) }
    function saveLevel() { editedLevel.save() }
    function saveLevelAs() { saveDialog.show(levelFiles.currentFile) }

    LevelOpenDialog {
        id: openDialog
        choice: levelOpenChoice
        onOpenChosen: (path) => editedLevel.open(path)
    }
    LevelSaveDialog {
        id: saveDialog
        choice: levelSaveChoice
        onSaveChosen: (path) => editedLevel.saveAs(path)
    }

    Connections {
        target: editedLevel
        function onSaveAsNeeded() { saveDialog.show("") }
        function onNoticeChanged() {
            if (editedLevel.failed)
                failure.open()
        }
        function onSaved() { savedNotice.open() }
        function onUnprovenChanged() {
            if (editedLevel.unproven)
                unproven.open()
            else
                unproven.close()
        }
    }

    EditorDialog {
        id: failure
        objectName: "levelFileFailure"
        cancelVisible: false
        title: qsTranslate("app.views.levelEditor", "fileFailed")
        Header2 {
            objectName: "levelFileFailureText"
            width: Math.min(implicitWidth, failure.roomWidth - failure.leftPadding - failure.rightPadding)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: editedLevel.notice
        }
    }

    // What a save came to: which file, and whether with a reference solution that wins.
    EditorDialog {
        id: savedNotice
        objectName: "levelSavedNotice"
        cancelVisible: false
        title: qsTranslate("app.views.levelEditor", "savedTitle")
        Header2 {
            objectName: "levelSavedNoticeText"
            width: Math.min(implicitWidth, savedNotice.roomWidth - savedNotice.leftPadding - savedNotice.rightPadding)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: editedLevel.notice
        }
    }

    // A save whose solution does not win waits for the designer's answer.
    EditorDialog {
        id: unproven
        objectName: "levelUnprovenSolution"
        okText: qsTranslate("app.views.levelEditor", "proof.saveWithout")
        title: qsTranslate("app.views.levelEditor", "proof.title")
        onAccepted: editedLevel.saveWithoutSolution()
        onRejected: editedLevel.keepUnsaved()
        contentWidth: Math.min(640 * vf, roomWidth - leftPadding - rightPadding)
        Column {
            width: unproven.availableWidth
            spacing: 12 * unproven.vf
            Header2 {
                objectName: "levelUnprovenSolutionText"
                width: parent.width
                wrapMode: Text.Wrap
                text: editedLevel.unprovenText
            }
            Header3 {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTranslate("app.views.levelEditor", "proof.question")
            }
        }
    }
}
