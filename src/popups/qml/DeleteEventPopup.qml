import QtQuick
import Plunio.Popups

// Asks before a program (an event and its blocks) is removed; shows the program's number.
ConfirmationView {
    id: view

    property int eventIndex: 0
    property int eventId: 0

    signal open(int eventIndex, int eventId)
    signal accepted(int index, int eventId)
    signal rejected()

    objectName: "deleteEventPopup"
    title: qsTranslate("app.popups.deleteEventPopup", "title")
    description: qsTranslate("app.popups.deleteEventPopup", "description") + " " + (eventIndex + 1)
    rejectText: qsTranslate("app.popups.deleteEventPopup", "btnReject")
    acceptText: qsTranslate("app.popups.deleteEventPopup", "btnAccept")

    onOpen: (index, id) => popupStack.showNotice(PopupStack.DeleteEvent, { index: index, id: id })
    // The program asked about, as the stack opened the confirmation with it.
    onTaken: (args) => {
        eventIndex = args.index
        eventId = args.id
    }
    onAccepted: popupStack.dismiss(PopupStack.DeleteEvent)
    onRejected: popupStack.dismiss(PopupStack.DeleteEvent)
    onAcceptPressed: accepted(eventIndex, eventId)
    onRejectPressed: rejected()
}
