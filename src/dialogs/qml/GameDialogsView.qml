import QtQuick

// Every end-of-run dialog and notice of the dialog set, in its stacking order: the win, draw and
// loss dialogs and the failure dialogs, then the two notices, the server-error notice topmost.
// Each item carries the object name of its dialog.
Item {
    id: _dialogsView

    // The dialog set (gameDialogs).
    required property var dialogSet

    anchors.fill: parent

    ViewLevelUnfinished { objectName: "gameOverPopup"; dialog: _dialogsView.dialogSet.dialog("gameOverPopup") }
    ViewLevelFinish { objectName: "winPopup"; dialog: _dialogsView.dialogSet.dialog("winPopup") }
    ViewLevelFinish { objectName: "winPopupGhost"; dialog: _dialogsView.dialogSet.dialog("winPopupGhost") }
    ViewLevelFinish { objectName: "winOnlyReturnPopup"; dialog: _dialogsView.dialogSet.dialog("winOnlyReturnPopup") }
    ViewLevelFinish { objectName: "winPopupForClient"; dialog: _dialogsView.dialogSet.dialog("winPopupForClient") }
    ViewLevelFinish { objectName: "winPopupGhostForClient"; dialog: _dialogsView.dialogSet.dialog("winPopupGhostForClient") }
    ViewLevelFinish { objectName: "drawPopup"; dialog: _dialogsView.dialogSet.dialog("drawPopup") }
    ViewLevelFinish { objectName: "losePopup"; dialog: _dialogsView.dialogSet.dialog("losePopup") }
    ViewLevelFinish { objectName: "loseCollectPopup"; dialog: _dialogsView.dialogSet.dialog("loseCollectPopup") }
    ViewLevelFinish { objectName: "losePopupGhost"; dialog: _dialogsView.dialogSet.dialog("losePopupGhost") }
    ViewLevelFinish { objectName: "loseForClient"; dialog: _dialogsView.dialogSet.dialog("loseForClient") }
    ViewLevelFinish { objectName: "loseCollectForClient"; dialog: _dialogsView.dialogSet.dialog("loseCollectForClient") }
    ViewLevelFinish { objectName: "loseGhostForClient"; dialog: _dialogsView.dialogSet.dialog("loseGhostForClient") }
    ViewLevelFinish { objectName: "drawForClient"; dialog: _dialogsView.dialogSet.dialog("drawForClient") }
    ViewLevelWrongCode { objectName: "errorPopup"; dialog: _dialogsView.dialogSet.dialog("errorPopup") }
    ViewTooLongCode { objectName: "tooLongCodePopup"; dialog: _dialogsView.dialogSet.dialog("tooLongCodePopup") }
    ViewLevelDescriptedError { objectName: "descriptedErrorPopup"; dialog: _dialogsView.dialogSet.dialog("descriptedErrorPopup") }
    ViewFailCode { objectName: "viewFailCode"; dialog: _dialogsView.dialogSet.dialog("viewFailCode") }
    ViewServerError { objectName: "viewServerError"; dialog: _dialogsView.dialogSet.dialog("viewServerError") }
}
