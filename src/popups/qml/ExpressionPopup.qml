import QtQuick

// Common page set of the condition and variable-value popups: typed operands and signs on the
// Value and Variables pages, or an item from the Inventory or the Board page. The rules
// (ExpressionEntry) decide which keys are offered and when Submit is.
BasePopup {
    id: popup

    required property QtObject rules
    readonly property string selectedItemType: rules.selectedItemType
    readonly property var selectedItemDirection: rules.selectedItemDirection
    readonly property bool inventory: rules.inventory
    // The item shown chosen on the item pages (none while a text is typed).
    readonly property string chosenItem: rules.headerValue === "" ? rules.selectedItemType : ""

    signal userAccepted(string itemType, url itemImageUrl, var directionType, bool fromInventory)
    signal userRejected()

    function selectBookmarks(index) { subcategoriesObj.selectBookmarks(index) }
    function pressKey(token) {
        anyItemAtPopupClicked()
        rules.pressKey(token)
    }

    headerValue: rules.headerValue
    headerIconSource: rules.headerIconSource
    subcategoriesContainer.visible: true
    content: [componentNumbers, componentVariables, componentInvertoryItems, componentBoardItems][rules.page]
    btnAccept.enabled: rules.canSubmit

    onReset: {
        rules.reset()
        subcategoriesObj.reset()
    }

    Connections {
        target: popup.btnAccept
        function onClicked() {
            popup.userAccepted(popup.rules.selectedItemType, popup.rules.headerIconSource,
                               popup.rules.selectedItemDirection, popup.rules.inventory)
        }
    }
    Connections {
        target: popup.btnReject
        function onClicked() { popup.userRejected() }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.reset() }
    }
    Connections {
        target: popup.subcategoriesObj
        function onSelectedOperations() { popup.rules.showPage(0) }
        function onSelectedVariables() { popup.rules.showPage(1) }
        function onSelectedInvertory() { popup.rules.showPage(2) }
        function onSelectedBoard() { popup.rules.showPage(3) }
    }

    Component {
        id: componentNumbers
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            signs: popup.rules.signs
            model: numbers.concat(popup.rules.signs)
            isKeyEnabled: function(token) {
                popup.rules.headerValue
                return popup.rules.acceptsKey(token)
            }
            onButtonClicked: (token) => popup.pressKey(token)
        }
    }
    Component {
        id: componentVariables
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            itemsInRow: 8
            signs: popup.rules.signs
            model: popupModels.valueNames
            isKeyEnabled: function(token) {
                popup.rules.headerValue
                return popup.rules.acceptsKey(token)
            }
            onButtonClicked: (token) => popup.pressKey(token)
        }
    }
    Component {
        id: componentInvertoryItems
        SectionInvertoryItems {
            directionNeeded: false
            currentItem: popup.rules.inventory ? popup.chosenItem : ""
            onClickedItem: (itemType) => {
                popup.rules.chooseItem(itemType, true)
                popup.anyItemAtPopupClicked()
            }
        }
    }
    Component {
        id: componentBoardItems
        SectionInvertoryItems {
            model: popupModels.conditionItems
            currentItem: popup.rules.inventory ? "" : popup.chosenItem
            directionShown: popup.rules.itemNeedsDirection
            currentDirection: popup.rules.selectedItemDirection
            onClickedItem: (itemType) => {
                popup.rules.chooseItem(itemType, false)
                popup.anyItemAtPopupClicked()
            }
            onDirectionChecked: (direction) => {
                popup.anyItemAtPopupClicked()
                popup.rules.chooseDirection(direction)
            }
        }
    }
}
