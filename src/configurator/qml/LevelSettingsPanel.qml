import QtQuick
import QtQuick.Templates as T
import Plunio.UiKit

// The level editor's settings panel right of the board: events, ghost and battery modes, who
// finishes, the ghost-path recording buttons, the help-page editor's button and the function
// parameters. The choices show and write the core's `levelSettingsPanel`; a panel taller than
// its room scrolls. Each finish choice reads on one line: the panel says how wide it must be
// for the widest of them, bold as when chosen, and the screen makes it that room.
Item {
    id: panel

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property var core: levelSettingsPanel
    readonly property string prefix: "app.views.levelEditor.settings."
    // The width the panel needs for its widest finish choice on one line.
    readonly property real neededWidth: Math.ceil(widestChoice + scrollBar.width + zr_style.spacing / 2
                                                  + 2 * zr_style.spacing)
    // Counts the finish choices made, so that the widest is looked for again.
    property int choicesMade: 0
    readonly property real widestChoice: {
        // Read again as each choice is made.
        if (choicesMade === 0)
            return 0
        let widest = 0
        for (let i = 0; i < finishChoices.count; ++i) {
            const choice = finishChoices.itemAt(i)
            if (choice)
                widest = Math.max(widest, choice.widthNeeded)
        }
        return widest
    }

    // The rows' On and Off choices stand in one column, right of the widest row label.
    readonly property real rowLabelWidth: Math.max(eventsRow.labelWidth, ghostRow.labelWidth, batteryRow.labelWidth,
                                                   paramsRow.visible ? paramsRow.labelWidth : 0)

    // One row of a label and its On and Off choices, wrapped below the label when narrow.
    component OnOffRow: Flow {
        id: row
        property string name
        property string label
        property bool on
        readonly property real labelWidth: rowLabel.implicitWidth
        signal chosen(bool on)
        width: column.width
        spacing: zr_style.spacing
        Header3 {
            id: rowLabel
            width: Math.max(implicitWidth, panel.rowLabelWidth)
            height: 40 * panel.vf
            verticalAlignment: Text.AlignVCenter
            text: row.label
        }
        // A press only asks the core: the choice shown is the level's, also when the core
        // refuses (a level without the event category keeps "Off").
        Row {
            spacing: zr_style.spacing
            RadioButton {
                objectName: row.name + "On"
                text: qsTranslate("AppTexts", panel.prefix + "on")
                checkable: false
                autoExclusive: false
                checked: row.on
                onClicked: row.chosen(true)
            }
            RadioButton {
                objectName: row.name + "Off"
                text: qsTranslate("AppTexts", panel.prefix + "off")
                checkable: false
                autoExclusive: false
                checked: !row.on
                onClicked: row.chosen(false)
            }
        }
    }

    // A card under the settings keeps the frame's decoration from showing through them.
    Rectangle {
        anchors.fill: parent
        color: zr_style.colors.color2
        border.color: zr_style.colors.color13
        border.width: 2
        radius: zr_style.radius
    }

    Flickable {
        id: list
        objectName: "levelSettingsPanel"
        anchors.fill: parent
        anchors.margins: zr_style.spacing

        contentWidth: width
        // A little room below the last row.
        contentHeight: column.implicitHeight + zr_style.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            width: list.width - scrollBar.width - zr_style.spacing / 2
            spacing: zr_style.spacing / 2

            OnOffRow {
                id: eventsRow
                name: "settingsEvents"
                label: qsTranslate("AppTexts", panel.prefix + "events")
                on: panel.core.eventsOn
                onChosen: function(on) { panel.core.setEvents(on) }
            }
            OnOffRow {
                id: ghostRow
                name: "settingsGhost"
                label: qsTranslate("AppTexts", panel.prefix + "ghostMode")
                on: panel.core.ghostMode
                onChosen: function(on) { panel.core.setGhostMode(on) }
            }
            OnOffRow {
                id: batteryRow
                name: "settingsBattery"
                label: qsTranslate("AppTexts", panel.prefix + "batteryMode")
                on: panel.core.batteryMode
                onChosen: function(on) { panel.core.setBatteryMode(on) }
            }

            Header3 {
                width: column.width
                wrapMode: Text.WordWrap
                text: qsTranslate("AppTexts", panel.prefix + "finish")
            }
            // The five finish choices: the core chooses one.
            Column {
                width: column.width
                Repeater {
                    id: finishChoices
                    model: panel.core.finishChoices
                    onItemAdded: panel.choicesMade += 1
                    delegate: RadioButton {
                        id: choice
                        required property var modelData
                        readonly property var keys: ({
                            "any": "finishAny", "plunio": "finishPlunio", "vovodivu": "finishVovodivu",
                            "all": "finishAll", "all-same-time": "finishAllSameTime"
                        })
                        // The width the choice takes on one line, chosen (bold) or not.
                        readonly property real widthNeeded: Math.max(contentItem.implicitWidth,
                                                                     contentItem.leftPadding + contentItem.rightPadding
                                                                     + Math.ceil(boldText.advanceWidth) + 1)
                        objectName: "settingsFinish_" + modelData.choice
                        width: column.width
                        text: qsTranslate("AppTexts", panel.prefix + keys[modelData.choice])
                        // Shown from the core alone, as the On and Off choices.
                        checkable: false
                        autoExclusive: false
                        checked: modelData.chosen
                        onClicked: panel.core.chooseFinish(modelData.choice)
                        TextMetrics {
                            id: boldText
                            font.family: choice.contentItem.font.family
                            font.pixelSize: choice.contentItem.font.pixelSize
                            font.letterSpacing: choice.contentItem.font.letterSpacing
                            font.bold: true
                            text: choice.text
                        }
                    }
                }
            }

            Button {
                objectName: "btnGhostMain"
                visible: ghostRecorder.mainVisible
                text: qsTranslate("AppTexts",
                                  panel.prefix + (ghostRecorder.recording === "main" ? "inProgress" : "ghostMain"))
                onClicked: ghostRecorder.buttonClicked("main")
            }
            Button {
                objectName: "btnGhostB1"
                visible: ghostRecorder.b1Visible
                text: qsTranslate("AppTexts",
                                  panel.prefix + (ghostRecorder.recording === "b1" ? "inProgress" : "ghostB1"))
                onClicked: ghostRecorder.buttonClicked("b1")
            }
            Button {
                objectName: "btnInstruction"
                text: qsTranslate("AppTexts", panel.prefix + "helpPages")
                onClicked: helpPagesEditor.configurateInstruction()
            }

            OnOffRow {
                id: paramsRow
                name: "settingsParams"
                visible: panel.core.functionsOn
                label: qsTranslate("AppTexts", panel.prefix + "paramsInFunctions")
                on: panel.core.paramsInFunctions
                onChosen: function(on) { panel.core.setParamsInFunctions(on) }
            }
        }

        T.ScrollBar.vertical: ScrollBar {
            id: scrollBar
            visible: list.interactive
        }
    }
}
