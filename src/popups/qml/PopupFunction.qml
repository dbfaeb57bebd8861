import QtQuick
import Plunio.UiKit

// The values of one function call, one per parameter: the parameter buttons over the title bar
// pick the parameter, the keypads give its value (a number or a variable).
BasePopup {
    id: popup

    // The CallValues.
    required property QtObject rules
    readonly property int selectedParameterIndex: rules.selectedParameterIndex
    readonly property string selectedParameterName: rules.selectedParameterName
    readonly property int maximumDigitsCount: rules.maximumDigitsCount
    readonly property bool firstEdit: rules.firstEdit

    signal userAccepted(url itemImageUrl)
    signal userRejected()
    signal selectParameter(int index, string name)
    signal saveParameter(int index, string value)
    signal selectFirstParameter()

    // "character" followed by one {name, value} per parameter, for the block.
    function saveParamsToBlock() { return rules.saveParamsToBlock() }

    objectName: "functionPopup"
    headerValue: rules.headerValue
    headerText: rules.selectedParameterName === "" ? ""
                : qsTranslate("app.popups.functionCreatePopup", "header") + " " + rules.selectedParameterName + ": "
    titlebarTextObj.color: "transparent"
    subcategoriesContainer.visible: true
    subcategoriesObj.btnInvertoryObj.visible: false
    subcategoriesObj.btnBoardObj.visible: false
    content: rules.page === 1 ? componentVariables : componentNumbers
    btnAccept.enabled: rules.canSubmit

    onInit: {
        if (processedBlock)
            rules.init(String(processedBlock.parameters || ""), processedBlock.paramValues ? processedBlock.paramValues : [])
    }
    onSelectParameter: (index) => rules.selectParameter(index)
    onSelectFirstParameter: rules.selectParameter(0)
    onVisibleChanged: if (visible) selectFirstParameter()
    onReset: {
        rules.reset()
        subcategoriesObj.reset()
    }

    Connections {
        target: popup.btnAccept
        function onClicked() { popup.userAccepted("") }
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
    }

    Row {
        id: parameterButtons
        y: popup.popupWindowTopMargin
        height: 42 * popup.vf
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: zr_style.spacing / 2
        Repeater {
            model: popup.rules.parameters
            delegate: Button {
                required property var modelData
                required property int index
                objectName: "parameter_" + modelData.name
                anchors.verticalCenter: parent.verticalCenter
                width: 36 * popup.vf
                height: 36 * popup.vf
                text: modelData.name
                shadowEnabled: false
                backgroundColor: "transparent"
                backgroundHoveredColor: zr_style.colors.color0
                textColor: popup.rules.isValidValue(modelData.value) ? zr_style.colors.color0 : "#B00020"
                textHoveredColor: zr_style.colors.color3
                borderWidth: 2
                borderColor: zr_style.colors.color0
                borderHoveredColor: zr_style.colors.color0
                checked: index === popup.rules.selectedParameterIndex
                onClicked: {
                    popup.anyItemAtPopupClicked()
                    popup.selectParameter(index, modelData.name)
                }
            }
        }
    }

    Component {
        id: componentNumbers
        SectionVariablesAndNumbers {
            spacing: zr_style.spacing / 2
            onButtonClicked: (token) => {
                popup.anyItemAtPopupClicked()
                popup.rules.pressDigit(token)
                popup.saveParameter(popup.rules.selectedParameterIndex, popup.rules.headerValue)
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
                popup.saveParameter(popup.rules.selectedParameterIndex, popup.rules.headerValue)
            }
        }
    }
}
