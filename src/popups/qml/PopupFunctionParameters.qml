import QtQuick
import Plunio.UiKit

// The parameter names of a function: up to four letters, in the order chosen. Editing keeps
// the function's order and row; the bin clears the names but stays an edit.
BasePopup {
    id: popup

    // The ParameterNames.
    required property QtObject rules
    readonly property var parameters: rules.parameters
    readonly property int maximumParameters: rules.maximumParameters
    // Set by the opener; kept in the rules, which reset them after an answer.
    property bool isEditing: false
    property int editingItemIndex: -1
    property bool switchState: false

    signal userAccepted(int index, var parameters)
    signal userRejected()
    signal setEditedParameters(var names)

    objectName: "functionParametersPopup"
    headerValue: rules.headerValue
    btnAccept.enabled: rules.canSubmit

    onIsEditingChanged: rules.isEditing = isEditing
    onEditingItemIndexChanged: rules.editingItemIndex = editingItemIndex
    onSwitchStateChanged: rules.switchState = switchState
    onSetEditedParameters: (names) => rules.setEditedParameters(String(names || ""))
    onReset: rules.reset()
    onTaken: (args) => {
        switchState = !!args.switchState
        isEditing = !!args.edit
        editingItemIndex = args.edit ? args.index : -1
        if (args.edit)
            setEditedParameters(args.parameters)
    }

    Connections {
        target: popup.rules
        function onChanged() {
            popup.isEditing = popup.rules.isEditing
            popup.editingItemIndex = popup.rules.editingItemIndex
        }
    }
    Connections {
        target: popup.btnAccept
        function onClicked() { popup.userAccepted(popup.rules.editingItemIndex, popup.rules.parameters) }
    }
    Connections {
        target: popup.btnReject
        function onClicked() { popup.userRejected() }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.rules.clear() }
    }

    content: Component {
        Item {
            Flow {
                readonly property real vf: zr_layoutSystem.actualVerticalFactor
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4 * zr_style.spacing
                width: 8 * (42 * vf + zr_style.spacing / 2)
                spacing: zr_style.spacing / 2
                Repeater {
                    model: popup.rules.letters
                    delegate: Button {
                        required property string modelData
                        objectName: "letter_" + modelData
                        width: 42 * popup.vf
                        height: 42 * popup.vf
                        text: modelData
                        isSecondary: true
                        shadowEnabled: false
                        checked: {
                            popup.rules.headerValue
                            return popup.rules.isChosen(modelData)
                        }
                        onClicked: {
                            popup.anyItemAtPopupClicked()
                            popup.rules.toggle(modelData)
                        }
                    }
                }
            }
        }
    }
}
