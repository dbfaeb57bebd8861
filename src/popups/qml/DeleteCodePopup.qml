import QtQuick

// Asks before the whole program returns to the level's starting program.
ConfirmationView {
    id: view

    signal open()
    signal accepted()
    signal rejected()

    objectName: "deleteCodePopup"
    title: tr("app.popups.deleteCodePopup.title")
    description: tr("app.popups.deleteCodePopup.description")
    picture: zr_style.images.popups.first_steps_2
    rejectText: tr("app.popups.deleteCodePopup.btnReject")
    acceptText: tr("app.popups.deleteCodePopup.btnAccept")

    onOpen: visible = true
    onAccepted: visible = false
    onRejected: visible = false
    onAcceptPressed: accepted()
    onRejectPressed: rejected()
}
