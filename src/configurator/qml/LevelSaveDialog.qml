import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.UiKit

// The level editor's Save As dialog, drawn over its core (`choice`, a SaveFileChoice): the
// folder shown with its folders and level files, the name field and Save. Save, or Return in the
// name, takes the name typed (a file name, a path below the folder or a full path); a file that
// exists is replaced only at the second press. `saveChosen(path)` hands over the file to write.
EditorDialog {
    id: dialog

    required property var choice

    signal saveChosen(string path)

    // Opens on the folder of `currentFile` (empty: the folder last saved into).
    function show(currentFile) {
        choice.start(currentFile)
        nameField.text = choice.name
        open()
    }
    function save() {
        const path = choice.accept()
        nameField.text = choice.name
        if (path === "")
            return
        close()
        saveChosen(path)
    }

    objectName: "levelSaveDialog"
    buttonName: "levelSaveDialog"
    title: qsTranslate("app.views.levelEditor", "saveTitle")
    okText: qsTranslate("app.views.levelEditor", choice.replacing ? "saveDialog.replace" : "saveDialog.save")
    okEnabled: choice.canSave
    okAccepts: false
    onOkPressed: save()
    // As wide as a long path wants, within the window; the name field does not widen it.
    contentWidth: Math.min(720 * vf, roomWidth - leftPadding - rightPadding)
    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    ColumnLayout {
        spacing: 12 * dialog.vf
        width: dialog.availableWidth

        FolderBar {
            Layout.fillWidth: true
            objectPrefix: "levelSaveDialog"
            choice: dialog.choice
            upText: qsTranslate("app.views.levelEditor", "saveDialog.up")
        }

        FolderEntries {
            objectName: "levelSaveDialogEntries"
            entryPrefix: "levelSaveEntry_"
            Layout.fillWidth: true
            Layout.preferredWidth: dialog.availableWidth
            Layout.preferredHeight: Math.min(280 * dialog.vf, dialog.roomHeight / 3)
            choice: dialog.choice
            chosenName: dialog.choice.name
            emptyText: qsTranslate("app.views.levelEditor", "saveDialog.emptyFolder")
            onPicked: (index) => {
                dialog.choice.choose(index)
                nameField.text = dialog.choice.name
            }
        }

        Header2 { text: qsTranslate("app.views.levelEditor", "saveDialog.name") }
        TextField {
            id: nameField
            objectName: "levelSaveDialogName"
            Layout.fillWidth: true
            Layout.preferredWidth: dialog.availableWidth
            font.pixelSize: zr_style.font.size.size16
            padding: 8 * dialog.vf
            selectByMouse: true
            onTextEdited: dialog.choice.name = text
            onAccepted: dialog.save()
            background: Rectangle {
                color: "white"
                border.width: 2
                border.color: nameField.activeFocus ? zr_style.colors.color13 : "black"
            }
        }
        Header3 {
            objectName: "levelSaveDialogProblem"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            // The file a save writes, or why there is none yet.
            text: {
                const problem = dialog.choice.problem
                if (problem === "noFolder")
                    return qsTranslate("app.views.levelEditor", "saveDialog.noFolder")
                if (problem === "exists")
                    return qsTranslate("app.views.levelEditor",
                                       dialog.choice.replacing ? "saveDialog.replaceAsk" : "saveDialog.exists")
                return dialog.choice.target
            }
            isActive: dialog.choice.problem === "" || dialog.choice.problem === "noName"
        }
    }
}
