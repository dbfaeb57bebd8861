import QtQuick
import Plunio.UiKit

// The condition of an if, if-else or repeat-until block: "A op B" with a comparison, an item
// the hero carries, or an item on the hero's field or a neighbouring one.
ExpressionPopup {
    id: popup
    objectName: "conditionPopup"
    Tutorial.onClicked: clicked()
    Tutorial.onSelectBookmarks: (index) => selectBookmarks(index)
    // The child may choose an item of the Board page, which the scripted answer then gives.
    Tutorial.presses: (action) => action === "clicked" ? popupModels.conditionItems.map(i => "item_" + i) : []
    Tutorial.pressThenAnswers: true

    // The tutorial's scripted answer: the item the child chose on the Board page, else the plant.
    function clicked() {
        rules.showPage(3)
        if (rules.inventory || rules.selectedItemType === "")
            rules.chooseItem("PLANT", false)
        userAccepted(rules.selectedItemType, rules.headerIconSource, rules.selectedItemDirection, rules.inventory)
    }
}
