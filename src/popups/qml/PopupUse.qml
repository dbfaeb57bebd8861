import QtQuick

// The item a use block uses and the field it is used on.
ItemDirectionPopup {
    objectName: "usePopup"
    items: viewRoot.isEditMode ? zr_gameController.usableInvertoryItemsEditMode : zr_gameController.usableInvertoryItems
    directionLeadIn: qsTranslate("app.popups.useBlockPopup", "directionDescriptions")
}
