import QtQuick

// The item a give block hands over and the field of the hero who receives it.
ItemDirectionPopup {
    objectName: "sendStuffPopup"
    items: popupModels.usableItems
    directionLeadIn: qsTranslate("app.popups.sendStuffBlockPopup", "directionDescriptions")
}
