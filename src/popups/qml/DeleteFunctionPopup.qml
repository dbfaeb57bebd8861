import QtQuick
import Plunio.Popups

// Asks before a function that nothing calls is removed; shows the function's short name.
ConfirmationView {
    id: view

    // The function's row and id while shown; -1 and 0 whenever hidden.
    property int functionIndex: -1
    property int funcId: 0

    signal open(int functionIndex, int funcId)
    signal accepted(int index, int funcId)
    signal rejected()

    objectName: "deleteFunctionPopup"
    title: qsTranslate("app.popups.deleteFunctionPopup", "title")
    description: qsTranslate("app.popups.deleteFunctionPopup", "description") + " "
                 + (functionIndex >= 0 ? popupModels.functionName(functionIndex) : "0")
    rejectText: qsTranslate("app.popups.deleteFunctionPopup", "btnReject")
    acceptText: qsTranslate("app.popups.deleteFunctionPopup", "btnAccept")

    onOpen: (index, id) => popupStack.showNotice(PopupStack.DeleteFunction, { index: index, id: id })
    // The function asked about, as the stack opened the confirmation with it.
    onTaken: (args) => {
        functionIndex = args.index
        funcId = args.id
    }
    onVisibleChanged: {
        if (!visible) {
            functionIndex = -1
            funcId = 0
        }
    }
    onAccepted: popupStack.dismiss(PopupStack.DeleteFunction)
    onRejected: popupStack.dismiss(PopupStack.DeleteFunction)
    onAcceptPressed: accepted(functionIndex, funcId)
    onRejectPressed: rejected()
}
