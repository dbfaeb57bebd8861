import QtQuick
import Plunio.UiKit

// Every end-of-run dialog and notice of the dialog set, in its stacking order: the win, draw and
// loss dialogs and the failure dialogs, then the two notices, the server-error notice topmost.
// Each dialog's view is made the first time its dialog opens (at once, in the same frame) and
// kept; until then only its loader stands in its place, under the dialog's object name, and
// the view's document is not compiled.
Item {
    id: _dialogsView

    // The dialog set (gameDialogs).
    required property var dialogSet

    anchors.fill: parent

    // A dialog's place, under the dialog's object name: its view, named by its document's URL in
    // this folder, is made when the dialog first opens, so that no dialog's document is compiled
    // before then.
    component DialogLoader: PartLoader {
        readonly property var dialog: _dialogsView.dialogSet.dialog(objectName)
        needed: !!dialog && dialog.visible
        madeWith: ({ dialog: dialog })
    }

    DialogLoader { objectName: "gameOverPopup"; document: "ViewLevelUnfinished.qml" }
    DialogLoader { objectName: "winPopup"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "winPopupGhost"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "winOnlyReturnPopup"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "winPopupForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "winPopupGhostForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "drawPopup"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "losePopup"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "loseCollectPopup"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "losePopupGhost"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "loseForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "loseCollectForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "loseGhostForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "drawForClient"; document: "ViewLevelFinish.qml" }
    DialogLoader { objectName: "errorPopup"; document: "ViewLevelWrongCode.qml" }
    DialogLoader { objectName: "tooLongCodePopup"; document: "ViewTooLongCode.qml" }
    DialogLoader { objectName: "descriptedErrorPopup"; document: "ViewLevelDescriptedError.qml" }
    DialogLoader { objectName: "viewFailCode"; document: "ViewFailCode.qml" }
    DialogLoader { objectName: "viewServerError"; document: "ViewServerError.qml" }
}
