import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// The level editor's Open dialog, drawn over its core (`choice`, an OpenFileChoice) as the Save
// As dialog is: the folder shown with its folders and level files alone, a file chosen by a
// press (a second press on it opens it) and Open. `openChosen(path)` hands over the file.
EditorDialog {
    id: dialog

    required property var choice

    signal openChosen(string path)

    // Opens on the folder of `currentFile` (empty: the folder last used).
    function show(currentFile) {
        choice.start(currentFile)
        open()
    }
    function openChosenFile() {
        const path = choice.accept()
        if (path === "")
            return
        close()
        openChosen(path)
    }

    objectName: "levelOpenDialog"
    buttonName: "levelOpenDialog"
    title: qsTranslate("app.views.levelEditor", "openTitle")
    okText: qsTranslate("app.views.levelEditor", "openDialog.open")
    okEnabled: choice.canOpen
    okAccepts: false
    onOkPressed: openChosenFile()
    contentWidth: Math.min(720 * vf, roomWidth - leftPadding - rightPadding)

    ColumnLayout {
        spacing: 12 * dialog.vf
        width: dialog.availableWidth

        FolderBar {
            Layout.fillWidth: true
            objectPrefix: "levelOpenDialog"
            choice: dialog.choice
            upText: qsTranslate("app.views.levelEditor", "saveDialog.up")
        }

        FolderEntries {
            objectName: "levelOpenDialogEntries"
            entryPrefix: "levelOpenEntry_"
            Layout.fillWidth: true
            Layout.preferredWidth: dialog.availableWidth
            Layout.preferredHeight: Math.min(320 * dialog.vf, dialog.roomHeight / 2.5)
            choice: dialog.choice
            chosenName: dialog.choice.chosen
            emptyText: qsTranslate("app.views.levelEditor", "openDialog.noLevels")
            onPicked: (index, name, isFolder) => {
                const again = !isFolder && name === dialog.choice.chosen
                dialog.choice.choose(index)
                if (again)
                    dialog.openChosenFile()
            }
        }

        Header3 {
            objectName: "levelOpenDialogChosen"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.choice.chosen === "" ? qsTranslate("app.views.levelEditor", "openDialog.chooseFile")
                                              : dialog.choice.chosenPath
            isActive: dialog.choice.chosen !== ""
        }
    }
}
