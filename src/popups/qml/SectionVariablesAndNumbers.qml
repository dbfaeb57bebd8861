import QtQuick
import Plunio.UiKit

// The keypad: a grid of value buttons (digits, signs or letters). A press reports its token;
// whether a key is offered at the moment is the hosting popup's rule (isKeyEnabled).
Item {
    id: keypad

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property var signs: ["<", ">", "="]
    property var numbers: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
    property var variables: popupModels.variablesToAdd
    property real spacing: 0
    property var model: numbers
    property int itemsInRow: 4
    property bool signsEnabled: false
    property real buttonsSize: 42
    // Decides per token whether its key can be pressed now.
    property var isKeyEnabled: function(token) { return keypad.signsEnabled || keypad.signs.indexOf(token) < 0 }

    // The popup whose header appendToHeaderValue extends; none for a keypad on its own.
    property Item host: null

    // Where the keys are drawn, in this item's coordinates.
    readonly property rect keysRect: Qt.rect(grid.x + grid.childrenRect.x, grid.y + grid.childrenRect.y,
                                             grid.childrenRect.width, grid.childrenRect.height)

    signal buttonClicked(string text)

    // Extends the host's header by the spacing rule (a blank between an operand and a sign).
    function appendToHeaderValue(text) {
        if (host)
            host.headerValue = popupModels.appendToken(host.headerValue, text, signs)
    }

    Flow {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * zr_style.spacing
        width: keypad.itemsInRow * (keypad.buttonsSize * keypad.vf + keypad.spacing)
        height: keypad.height / 2
        spacing: keypad.spacing

        Repeater {
            model: keypad.model
            delegate: Button {
                required property string modelData
                objectName: "key_" + modelData
                width: keypad.buttonsSize * keypad.vf
                height: width
                text: modelData
                shadowEnabled: false
                enabled: keypad.isKeyEnabled(modelData)
                onClicked: keypad.buttonClicked(modelData)
            }
        }
    }
}
