import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

// The mode bar: what the code area shows (one program, the programs, their preview, the
// functions, their preview, one function) and its buttons, drawn from the mode-bar core
// (`modeBar`), plus the repair overlay shown after a failed run. Size: 1024 f wide, 42 f high.
Item {
    id: bar

    // A text of the translation table; follows a change of language.
    objectName: "navigationCenter"

    // The mode-bar core.
    required property var modeBar
    // The side buttons name their side under the pointer: the screen that holds the bar turns
    // this off for a touch edition and while an overlay covers the game.
    required property bool hoverTips
    property alias resetGameBtn: repairOverlay
    // The buttons that act on the lists (what a tip at a list's row leaves in view).
    readonly property var listButtons: [addButton, previewButton]

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real s: zr_style.spacing

    width: 1024 * vf
    height: 42 * vf

    function switchStateTo(state) { modeBar.switchStateTo(state) }

    // A label of the bar: grey or white as the Part of the bar says, also while a run disables
    // the bar (the disabled grey of the kit would be unreadable on the bar's dark colours).
    component BarText: Header3 {
        height: bar.height
        verticalAlignment: Text.AlignVCenter
        color: isActive ? zr_style.colors.color3 : colorInactive
    }

    Rectangle {
        anchors.fill: parent
        color: zr_style.colors[bar.modeBar.background]
    }

    Row {
        id: leftGroup
        x: s
        height: parent.height
        spacing: s / 2

        ButtonBack {
            id: backArrow
            objectName: "navigationCenter_backArrow"
            Tutorial.onClicked: bar.modeBar.backClicked()
            visible: bar.modeBar.backArrowVisible
            anchors.verticalCenter: parent.verticalCenter
            onClicked: bar.modeBar.backClicked()
        }
        BarText {
            id: title
            objectName: "navigationCenterTitle"
            isActive: false
            text: qsTranslate("AppTexts", "app.toolbars.navigationCenter." + bar.modeBar.titleKey)
                  + (bar.modeBar.titleSuffix !== "" ? " " + bar.modeBar.titleSuffix : "")
        }
        // The add button's place, s after the title; kept while the start group follows it, so
        // the program's title and how it starts stay apart.
        Item {
            visible: bar.modeBar.addButtonVisible || bar.modeBar.startGroupVisible
            width: addButton.width + bar.s / 2
            height: bar.height
            ButtonAdd {
                id: addButton
                objectName: "navigationCenter_addProgram"
                x: bar.s / 2
                visible: bar.modeBar.addButtonVisible
                anchors.verticalCenter: parent.verticalCenter
                Tutorial.onClicked: bar.modeBar.addClicked()
                onClicked: bar.modeBar.addClicked()
            }
        }
        ButtonPreview {
            id: previewButton
            objectName: "navigationCenter_programPreview"
            Tutorial.onClicked: bar.modeBar.previewClicked()
            visible: bar.modeBar.previewButtonVisible
            anchors.verticalCenter: parent.verticalCenter
            onClicked: bar.modeBar.previewClicked()
        }
        ButtonBin {
            objectName: "navigationCenter_removeFunction"
            visible: bar.modeBar.functionControlsVisible
            anchors.verticalCenter: parent.verticalCenter
            onClicked: bar.modeBar.removeFunctionClicked()
        }
        BarText {
            objectName: "function_parameters_1"
            visible: bar.modeBar.functionControlsVisible
            isActive: false
            text: qsTranslate("app.toolbars.navigationCenter", "functionParameters") + ": "
                  + (bar.modeBar.functionParameters !== "" ? bar.modeBar.functionParameters
                                                           : qsTranslate("app.toolbars.navigationCenter", "noFunctionParameters"))
        }
        ButtonEditor {
            objectName: "navigationCenter_editParameters"
            visible: bar.modeBar.functionControlsVisible && bar.modeBar.parametersAllowed
            anchors.verticalCenter: parent.verticalCenter
            onClicked: bar.modeBar.editParametersClicked()
        }
        // How the open program starts.
        Row {
            visible: bar.modeBar.startGroupVisible
            height: bar.height
            leftPadding: s / 2
            spacing: s / 2
            BarText {
                isActive: false
                text: qsTranslate("app.toolbars.navigationCenter", "middleText")
            }
            BarText {
                id: startOption
                text: bar.modeBar.startOptionKey !== "" ? qsTranslate("AppTexts", "app.toolbars.navigationCenter." + bar.modeBar.startOptionKey) : ""
            }
            // The Play button's arrow beside "button".
            Item {
                visible: startOption.text !== "" && bar.modeBar.startOptionKey === "startOption1"
                width: bar.height
                height: bar.height
                Image {
                    anchors.centerIn: parent
                    width: bar.height / 2
                    height: bar.height / 2
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: zr_style.icons.play_arrow_mini
                }
            }
        }
        // Where the next block goes: after or before the selected block.
        Row {
            id: placement
            objectName: "addBeforeAfterBlock"
            visible: bar.modeBar.placementGroupVisible
            height: bar.height
            leftPadding: s / 2
            spacing: s
            BarText {
                isActive: false
                text: qsTranslate("app.toolbars.navigationCenter", "blockBtnDescription")
            }
            BarText {
                visible: zr_blocksController.isAnyBlockSelected
                width: Math.max(implicitWidth, 60 * vf)
                text: qsTranslate("AppTexts", zr_blocksController.addBeforeBlock
                                              ? "app.toolbars.navigationCenter.blockBtnDescriptionValue2"
                                              : "app.toolbars.navigationCenter.blockBtnDescriptionValue1")
            }
            SideButton {
                id: beforeButton
                objectName: "addBeforeButton"
                tip: beforeTip
                other: afterTip
                checked: zr_blocksController.addBeforeBlock
                sourceImageIcon: zr_style.icons.button.afterLoop
                onClicked: zr_blocksController.addBeforeBlock = true
            }
            SideButton {
                id: afterButton
                objectName: "addAfterButton"
                tip: afterTip
                other: beforeTip
                checked: !zr_blocksController.addBeforeBlock
                sourceImageIcon: zr_style.icons.button.inLoop
                onClicked: zr_blocksController.addBeforeBlock = false
            }
        }
    }

    // A side button of the placement group; under the pointer it names its side in a tip.
    component SideButton: IconButton {
        required property var tip
        required property var other
        visible: bar.modeBar.sideButtonsVisible && bar.enabled
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * vf * 1.4
        height: width
        checkable: true
        changeColorOnHover: true
        hoverEnabled: bar.hoverTips && !zr_style.tutorialOverlayShown
        onHoveredChanged: {
            if (hovered) {
                other.state = "NULL"
                tip.showOver(this)
            } else {
                tip.state = "NULL"
            }
        }
        onVisibleChanged: if (!visible) tip.state = "NULL"
    }
    // The side buttons' tips, centred over their buttons with the pointer at the button.
    component SideTip: BoardTooltip {
        property point at: Qt.point(0, 0)
        function showOver(button) {
            at = button.mapToItem(bar, button.width / 2, 0)
            state = "TEXT"
        }
        z: 6
        x: at.x - width / 2
        y: at.y - height
    }
    SideTip {
        id: beforeTip
        objectName: "tooltipAddBefore"
        text: qsTranslate("app.toolbars.navigationCenter", "tooltipAddBefore")
    }
    SideTip {
        id: afterTip
        objectName: "tooltipAddAfter"
        text: qsTranslate("app.toolbars.navigationCenter", "tooltipAddAfter")
    }

    // The right end: in a two-player role the program exchange button, then the switch button.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: s
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 2 * s
        spacing: s

        Button {
            objectName: "downloadCodeButton"
            visible: bar.modeBar.downloadButtonVisible
            height: parent.height
            width: Math.max(implicitWidth, textObj.implicitWidth + 2 * bar.s)
            backgroundColor: zr_style.colors.color5
            text: qsTranslate("app.toolbars.navigationCenter", "downloadCodeButton")
            onClicked: bar.modeBar.downloadCodeClicked()
        }
        Button {
            objectName: "sendCodeButton"
            visible: bar.modeBar.sendButtonVisible
            enabled: bar.modeBar.sendButtonEnabled
            height: parent.height
            width: Math.max(implicitWidth, textObj.implicitWidth + 2 * bar.s)
            backgroundColor: zr_style.colors.color5
            text: qsTranslate("AppTexts", "app.toolbars.navigationCenter." + bar.modeBar.sendTextKey)
            onClicked: bar.modeBar.sendCodeClicked()
        }
        Button {
            objectName: "navigationCenter_buttonSwitch"
            Tutorial.onClicked: bar.modeBar.switchClicked()
            visible: bar.modeBar.switchButtonVisible
            height: parent.height
            isSecondary: true
            text: qsTranslate("AppTexts", "app.toolbars.navigationCenter." + bar.modeBar.switchTextKey)
            onClicked: bar.modeBar.switchClicked()
        }
    }

    // The repair overlay: after a failed run it covers everything above the bar's bottom edge
    // until its one button is pressed.
    Item {
        id: repairOverlay
        objectName: "repairOverlay"
        visible: bar.modeBar.repairVisible
        width: bar.width
        height: bar.Window.window ? bar.Window.window.height : 768 * vf
        anchors.bottom: bar.bottom
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 76 * vf * 2 / 3
            color: zr_style.colors.color1
            Button {
                objectName: "repairCodeButton"
                anchors.centerIn: parent
                width: 250 * vf
                height: parent.height * 0.8
                text: qsTranslate("app.toolbars.blocksToolbar", "repairCode")
                onClicked: bar.modeBar.repairAccepted()
            }
        }
    }
}
