import QtQuick

// The item a use block uses and the field it is used on.
ItemDirectionPopup {
    objectName: "usePopup"
    items: popupModels.usableItems
    directionLeadIn: qsTranslate("app.popups.useBlockPopup", "directionDescriptions")
}
