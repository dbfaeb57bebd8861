import QtQuick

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
                 + (functionIndex >= 0 ? zr_gameController.modelFunctions.get(functionIndex).mSubname : "0")
    rejectText: qsTranslate("app.popups.deleteFunctionPopup", "btnReject")
    acceptText: qsTranslate("app.popups.deleteFunctionPopup", "btnAccept")

    onOpen: (index, id) => {
        functionIndex = index
        funcId = id
        visible = true
    }
    onVisibleChanged: {
        if (!visible) {
            functionIndex = -1
            funcId = 0
        }
    }
    onAccepted: visible = false
    onRejected: visible = false
    onAcceptPressed: accepted(functionIndex, funcId)
    onRejectPressed: rejected()
}
