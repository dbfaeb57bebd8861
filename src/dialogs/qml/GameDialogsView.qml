import QtQuick

// Every end-of-run dialog and notice of the dialog set, in its stacking order: the win, draw and
// loss dialogs and the failure dialogs, then the two notices, the server-error notice topmost.
// Each dialog's view is made the first time its dialog opens (at once, in the same frame) and
// kept; until then only its loader stands in its place, under the dialog's object name.
Item {
    id: _dialogsView

    // The dialog set (gameDialogs).
    required property var dialogSet

    anchors.fill: parent

    component DialogLoader: Loader {
        id: loader
        readonly property var dialog: _dialogsView.dialogSet.dialog(objectName)
        property bool wanted: false
        anchors.fill: parent
        visible: !!dialog && dialog.visible
        active: wanted
        Connections {
            target: loader.dialog
            function onVisibleChanged() {
                if (loader.dialog.visible)
                    loader.wanted = true
            }
        }
    }

    DialogLoader { objectName: "gameOverPopup"; sourceComponent: Component { ViewLevelUnfinished { dialog: _dialogsView.dialogSet.dialog("gameOverPopup") } } }
    DialogLoader { objectName: "winPopup"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("winPopup") } } }
    DialogLoader { objectName: "winPopupGhost"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("winPopupGhost") } } }
    DialogLoader { objectName: "winOnlyReturnPopup"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("winOnlyReturnPopup") } } }
    DialogLoader { objectName: "winPopupForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("winPopupForClient") } } }
    DialogLoader { objectName: "winPopupGhostForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("winPopupGhostForClient") } } }
    DialogLoader { objectName: "drawPopup"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("drawPopup") } } }
    DialogLoader { objectName: "losePopup"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("losePopup") } } }
    DialogLoader { objectName: "loseCollectPopup"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("loseCollectPopup") } } }
    DialogLoader { objectName: "losePopupGhost"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("losePopupGhost") } } }
    DialogLoader { objectName: "loseForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("loseForClient") } } }
    DialogLoader { objectName: "loseCollectForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("loseCollectForClient") } } }
    DialogLoader { objectName: "loseGhostForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("loseGhostForClient") } } }
    DialogLoader { objectName: "drawForClient"; sourceComponent: Component { ViewLevelFinish { dialog: _dialogsView.dialogSet.dialog("drawForClient") } } }
    DialogLoader { objectName: "errorPopup"; sourceComponent: Component { ViewLevelWrongCode { dialog: _dialogsView.dialogSet.dialog("errorPopup") } } }
    DialogLoader { objectName: "tooLongCodePopup"; sourceComponent: Component { ViewTooLongCode { dialog: _dialogsView.dialogSet.dialog("tooLongCodePopup") } } }
    DialogLoader { objectName: "descriptedErrorPopup"; sourceComponent: Component { ViewLevelDescriptedError { dialog: _dialogsView.dialogSet.dialog("descriptedErrorPopup") } } }
    DialogLoader { objectName: "viewFailCode"; sourceComponent: Component { ViewFailCode { dialog: _dialogsView.dialogSet.dialog("viewFailCode") } } }
    DialogLoader { objectName: "viewServerError"; sourceComponent: Component { ViewServerError { dialog: _dialogsView.dialogSet.dialog("viewServerError") } } }
}
