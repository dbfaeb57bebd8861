import QtQuick

// Asks before the whole program returns to the level's starting program.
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

    onOpen: visible = true
    onAccepted: visible = false
    onRejected: visible = false
    onAcceptPressed: accepted()
    onRejectPressed: rejected()
}
