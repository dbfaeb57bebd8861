import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One element's configuration dialog: buttons that pick fields on the board, check boxes, and
// any controls of its own. OK hands the level editor what the controls hold; Cancel writes
// nothing. `resetKeys` are set back to `defaults` at each opening, the other values stay for
// the next element of the same kind.
Dialog {
    id: dialog

    // The board selection the pick buttons open.
    required property var selector
    // [{text, key, many, sort}]: a pick button per row (many: several fields, sorted unless
    // sort is false; otherwise a single field).
    property var picks: []
    // [{text, key}]: a check box per row.
    property var checks: []
    property var defaults: ({})
    property var resetKeys: []
    // Values of the picks and check boxes by key.
    property var values: ({})
    // The dialog's own values merged into the answer (its own controls).
    property var extraAnswer: function() { return {} }
    default property alias content: extra.data

    // Raised at each opening, after the reset: the dialog's own controls reset themselves.
    signal prepared()

    function show() {
        const next = Object.assign({}, values)
        for (const key of resetKeys)
            next[key] = defaults[key]
        for (const key in defaults) {
            if (next[key] === undefined)
                next[key] = defaults[key]
        }
        values = next
        prepared()
        open()
    }
    function setValue(key, value) {
        const next = Object.assign({}, values)
        next[key] = value
        values = next
    }
    function shown(value) {
        if (value === undefined || value === null)
            return ""
        return Array.isArray(value) ? "[" + value.join(", ") + "]" : String(value)
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "#22282e" }

    onAccepted: levelEditor.dialogAccepted(Object.assign({}, values, extraAnswer()))
    onRejected: levelEditor.dialogRejected()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: dialog.picks
            delegate: RowLayout {
                required property var modelData
                spacing: 12
                Button {
                    objectName: dialog.objectName + "_" + modelData.key
                    text: modelData.text
                    onClicked: {
                        const key = modelData.key
                        if (modelData.many)
                            dialog.selector.show(modelData.sort !== false, function(v) { dialog.setValue(key, v) })
                        else
                            dialog.selector.selectOne(function(v) { dialog.setValue(key, v) })
                    }
                }
                Label {
                    text: dialog.shown(dialog.values[modelData.key])
                    color: "white"
                }
            }
        }
        Repeater {
            model: dialog.checks
            delegate: CheckBox {
                required property var modelData
                objectName: dialog.objectName + "_" + modelData.key
                text: modelData.text
                checked: dialog.values[modelData.key] === true
                onToggled: dialog.setValue(modelData.key, checked)
                palette.windowText: "white"
            }
        }
        ColumnLayout {
            id: extra
            spacing: 12
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: dialog.objectName + "Ok"
            text: "OK"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: dialog.objectName + "Cancel"
            text: "Cancel"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
