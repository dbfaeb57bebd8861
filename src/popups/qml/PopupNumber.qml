import QtQuick
import Plunio.UiKit

// The count of a repeat, wait or edited move block: one or two digits, or a variable.
BasePopup {
    id: popup

    // The NumberEntry that holds the count.
    required property QtObject rules
    readonly property int maximumDigitsCount: rules.maximumDigitsCount
    readonly property bool firstEdit: rules.firstEdit

    signal userAccepted(string number)
    signal userRejected()

    // The tutorial's scripted answer: the count the child typed on the tip before it, else the
    // count its step gives, else 3.
    function clicked(count) {
        if (!rules.firstEdit && rules.page === 0) {
            userAccepted(rules.headerValue)
            return
        }
        rules.reset()
        for (const digit of String(count > 0 ? count : 3))
            rules.pressDigit(digit)
        userAccepted(rules.headerValue)
    }

    objectName: "loopPopup"
    Tutorial.onClicked: (index) => clicked(index)
    // The child may type the count a tip asks for: its one digit, or any digit.
    Tutorial.presses: (action, index) => action !== "clicked" || index > 9 ? []
                                         : index > 0 ? ["key_" + index]
                                         : ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"].map(d => "key_" + d)
    Tutorial.pressThenAnswers: true
    headerValue: rules.headerValue
    subcategoriesContainer.visible: true
    subcategoriesObj.visible: subcategoriesObj.variablesOffered
    subcategoriesObj.btnInvertoryObj.visible: false
    subcategoriesObj.btnBoardObj.visible: false
    content: rules.page === 1 ? componentVariables : componentNumbers
    btnAccept.enabled: rules.canSubmit
    // The tip on the count points at the keys.
    tipArea: contentItem ? contentItem.keysRect : Qt.rect(0, 0, 0, 0)

    onInit: rules.init(processedBlock ? String(processedBlock.text) : "",
                       !!processedBlock && editingBlock)
    onReset: {
        rules.reset()
        subcategoriesObj.reset()
    }

    Connections {
        target: popup.btnAccept
        function onClicked() { popup.userAccepted(popup.rules.headerValue) }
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
        function onSelectedOperations() { popup.rules.showNumbers() }
        function onSelectedVariables() { popup.rules.showVariables() }
    }

    Component {
        id: componentNumbers
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            onButtonClicked: (token) => {
                popup.anyItemAtPopupClicked()
                popup.rules.pressDigit(token)
            }
        }
    }
    Component {
        id: componentVariables
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            itemsInRow: 8
            model: popupModels.valueNames
            onButtonClicked: (token) => {
                popup.anyItemAtPopupClicked()
                popup.rules.chooseVariable(token)
            }
        }
    }
}
