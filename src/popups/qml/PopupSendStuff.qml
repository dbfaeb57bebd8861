import QtQuick

// The item a give block hands over and the field of the hero who receives it.
ItemDirectionPopup {
    objectName: "sendStuffPopup"
    items: viewRoot.isEditMode ? zr_gameController.usableInvertoryItemsEditMode : zr_gameController.usableInvertoryItems
    directionLeadIn: qsTranslate("app.popups.sendStuffBlockPopup", "directionDescriptions")
}
