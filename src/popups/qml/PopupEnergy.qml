import QtQuick

// The hero a charge block charges, among the heroes on the board, and the field it stands on.
ItemDirectionPopup {
    objectName: "energyPopup"
    items: {
        boardModel.count
        return boardModel.getCharacters()
    }
    directionLeadIn: qsTranslate("app.popups.energyTransferBlockPopup", "directionDescriptions")
}
