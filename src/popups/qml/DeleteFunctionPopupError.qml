import QtQuick
import Plunio.Popups

// Tells why a function that is still called cannot be removed; one button, back.
ConfirmationView {
    id: view

    signal open()
    signal rejected()

    objectName: "deleteFunctionPopupError"
    hasAccept: false
    title: tr("app.popups.deleteFunctionErrorPopup.title")
    description: tr("app.popups.deleteFunctionErrorPopup.description")
    rejectText: tr("app.popups.deleteFunctionErrorPopup.btnAccept")

    onOpen: popupStack.showNotice(PopupStack.DeleteFunctionError)
    onRejected: popupStack.dismiss(PopupStack.DeleteFunctionError)
    onRejectPressed: rejected()
}
