import QtQuick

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

    onOpen: visible = true
    onRejected: visible = false
    onRejectPressed: rejected()
}
