import QtQuick
import Plunio.Popups

// Tells the child to fill the empty blocks before Play; one button, back to the code.
ConfirmationView {
    id: view

    signal open()
    signal rejected()

    objectName: "emptyBlockPopup"
    hasAccept: false
    title: qsTranslate("app.popups.emptyBlockPopup", "title")
    description: qsTranslate("app.popups.emptyBlockPopup", "description")
    picture: zr_style.images.popups.empty_blocks
    rejectText: qsTranslate("app.popups.emptyBlockPopup", "btnReject")

    onOpen: popupStack.showNotice(PopupStack.EmptyBlock)
    onRejected: popupStack.dismiss(PopupStack.EmptyBlock)
    onRejectPressed: rejected()
}
