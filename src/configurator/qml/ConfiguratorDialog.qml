import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Plunio.Configurator
import Plunio.UiKit

// One element's configuration dialog: buttons that pick fields on the board, check boxes, and
// any controls of its own. OK hands the level editor what the controls hold; Cancel writes
// nothing. `resetKeys` are set back to `defaults` at each opening, the other values stay for
// the next element of the same kind. Opened with a reply function (a dialog inside another
// dialog), it answers that function instead, and a Cancel answers nothing.
EditorDialog {
    id: dialog

    // The board selection the pick buttons open.
    required property var selector
    // [{text, key, many, sort, append, required}]: a pick button per row, `text` its translation
    // key (many: several fields, sorted unless sort is false, each confirmed pick appended to the
    // list when append is set; otherwise a single field; required: OK waits for the pick).
    property var picks: []
    // [{text, key}]: a check box per row, `text` its translation key.
    property var checks: []
    property var defaults: ({})
    property var resetKeys: []
    // Values of the picks and check boxes by key.
    readonly property var values: answers.values
    // The dialog's own values merged into the answer (its own controls).
    property var extraAnswer: function() { return {} }
    default property alias content: extra.data
    property var reply: null

    // Raised at each opening, after the reset: the dialog's own controls reset themselves.
    signal prepared()

    function show(replyTo) {
        reply = replyTo || null
        dialog.answers.start()
        prepared()
        open()
    }
    function setValue(key, value) {
        dialog.answers.setValue(key, value)
    }
    function shown(value) {
        if (!dialog.answers.isPicked(value))
            return qsTranslate("app.views.levelEditor", "dialogs.notChosen")
        if (!Array.isArray(value))
            return String(value)
        return value.length > 0 && Array.isArray(value[0]) ? JSON.stringify(value) : "[" + value.join(", ") + "]"
    }

    // The values, and when OK may be pressed, are the answers' own.
    readonly property PickAnswers answers: PickAnswers {
        picks: dialog.picks
        defaults: dialog.defaults
        resetKeys: dialog.resetKeys
    }

    contentWidth: body.implicitWidth
    contentHeight: body.implicitHeight
    okEnabled: dialog.answers.canAccept

    onAccepted: {
        const answer = Object.assign({}, values, extraAnswer())
        const to = reply
        reply = null
        if (to)
            to(answer)
        else
            levelEditor.dialogAccepted(answer)
    }
    onRejected: {
        if (reply)
            reply = null
        else
            levelEditor.dialogRejected()
    }

    ColumnLayout {
        id: body
        anchors.fill: parent
        spacing: 12 * dialog.vf

        Repeater {
            model: dialog.picks
            delegate: RowLayout {
                required property var modelData
                spacing: 12 * dialog.vf
                EditorButton {
                    objectName: dialog.objectName + "_" + modelData.key
                    text: qsTranslate("app.views.levelEditor", "dialogs." + modelData.text)
                    onClicked: {
                        const key = modelData.key
                        const append = modelData.append === true
                        if (modelData.many)
                            dialog.selector.show(modelData.sort !== false, function(v) {
                                dialog.setValue(key, append ? (dialog.values[key] || []).concat([v]) : v)
                            })
                        else
                            dialog.selector.selectOne(function(v) { dialog.setValue(key, v) })
                    }
                }
                Header2 {
                    objectName: dialog.objectName + "_" + modelData.key + "Shown"
                    Layout.maximumWidth: dialog.roomWidth / 3
                    elide: Text.ElideRight
                    text: dialog.shown(dialog.values[modelData.key])
                    isActive: dialog.answers.isPicked(dialog.values[modelData.key])
                }
            }
        }
        Repeater {
            model: dialog.checks
            delegate: EditorCheckBox {
                required property var modelData
                objectName: dialog.objectName + "_" + modelData.key
                text: qsTranslate("app.views.levelEditor", "dialogs." + modelData.text)
                checked: dialog.values[modelData.key] === true
                onToggled: dialog.setValue(modelData.key, checked)
            }
        }
        ColumnLayout {
            id: extra
            spacing: 12 * dialog.vf
        }
    }
}
