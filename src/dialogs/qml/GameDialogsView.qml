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

    // A dialog's place, under the dialog's object name (the name the tests and the tutorial find
    // it by): its view, the document in this folder the dialog names for its kind, is made when
    // the dialog first opens, so that no dialog's document is compiled before then.
    component DialogLoader: PartLoader {
        readonly property var dialog: _dialogsView.dialogSet.dialog(objectName)
        document: dialog ? dialog.document : ""
        needed: !!dialog && dialog.visible
        madeWith: ({ dialog: dialog })
    }

    DialogLoader { objectName: "gameOverPopup" }
    DialogLoader { objectName: "winPopup" }
    DialogLoader { objectName: "winPopupGhost" }
    DialogLoader { objectName: "winOnlyReturnPopup" }
    DialogLoader { objectName: "winPopupForClient" }
    DialogLoader { objectName: "winPopupGhostForClient" }
    DialogLoader { objectName: "drawPopup" }
    DialogLoader { objectName: "losePopup" }
    DialogLoader { objectName: "loseCollectPopup" }
    DialogLoader { objectName: "losePopupGhost" }
    DialogLoader { objectName: "loseForClient" }
    DialogLoader { objectName: "loseCollectForClient" }
    DialogLoader { objectName: "loseGhostForClient" }
    DialogLoader { objectName: "drawForClient" }
    DialogLoader { objectName: "errorPopup" }
    DialogLoader { objectName: "tooLongCodePopup" }
    DialogLoader { objectName: "descriptedErrorPopup" }
    DialogLoader { objectName: "viewFailCode" }
    DialogLoader { objectName: "viewServerError" }
}
