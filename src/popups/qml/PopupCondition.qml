import QtQuick
import Plunio.Tutorial

// The condition of an if, if-else or repeat-until block: "A op B" with a comparison, an item
// the hero carries, or an item on the hero's field or a neighbouring one.
ExpressionPopup {
    id: popup
    objectName: "conditionPopup"
    Tutorial.onClicked: clicked()
    Tutorial.onSelectBookmarks: (index) => selectBookmarks(index)

    // The tutorial's scripted answer: the plant on the Board page.
    function clicked() {
        rules.showPage(3)
        rules.chooseItem("PLANT", false)
        userAccepted(rules.selectedItemType, rules.headerIconSource, rules.selectedItemDirection, rules.inventory)
    }
}
