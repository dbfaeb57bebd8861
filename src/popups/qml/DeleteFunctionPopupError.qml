import QtQuick
import Plunio.Popups

// Tells why a function that is still called cannot be removed; one button, back.
ConfirmationView {
    id: view

    signal open()
    signal rejected()

    objectName: "deleteFunctionPopupError"
    hasAccept: false
    title: qsTranslate("app.popups.deleteFunctionErrorPopup", "title")
    description: qsTranslate("app.popups.deleteFunctionErrorPopup", "description")
    rejectText: qsTranslate("app.popups.deleteFunctionErrorPopup", "btnAccept")

    onOpen: popupStack.showNotice(PopupStack.DeleteFunctionError)
    onRejected: popupStack.dismiss(PopupStack.DeleteFunctionError)
    onRejectPressed: rejected()
}
