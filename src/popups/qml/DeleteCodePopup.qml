import QtQuick
import Plunio.Popups

// Asks before the whole program returns to the level's starting program. Shown while the popup
// stack holds it; an answer closes it there.
ConfirmationView {
    id: view

    signal open()
    signal accepted()
    signal rejected()

    objectName: "deleteCodePopup"
    title: qsTranslate("app.popups.deleteCodePopup", "title")
    description: qsTranslate("app.popups.deleteCodePopup", "description")
    picture: zr_style.images.popups.first_steps_2
    rejectText: qsTranslate("app.popups.deleteCodePopup", "btnReject")
    acceptText: qsTranslate("app.popups.deleteCodePopup", "btnAccept")

    onOpen: popupStack.showNotice(PopupStack.DeleteCode)
    onAccepted: popupStack.dismiss(PopupStack.DeleteCode)
    onRejected: popupStack.dismiss(PopupStack.DeleteCode)
    onAcceptPressed: accepted()
    onRejectPressed: rejected()
}
