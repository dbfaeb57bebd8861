import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

// The block palette: the category buttons and the row of the chosen category's blocks, drawn
// from the palette core (`blocksPalette`), with the action counter above its left end while
// the level's step limit is on. Size: the screen's width, 76 f high.
Item {
    id: toolbar

    // A text of the translation table; follows a change of language.
    function tr(key) { return shellTranslations.revision >= 0 ? shellTranslations.appTr(key) : "" }
    objectName: "blocksToolbar"

    // The palette core.
    required property var palette
    // The block list of the main strip (the program the palette's blocks go into); the
    // gameplay screen may bind it to its own main strip's model.
    property var selectedBlockModel: blockStrips.blocksModel
    // Steps left of the step limit, and whether the limit is on.
    property int stepCounter: 0
    property bool clockMode: false
    property int clockCount: 0
    property alias blockCateogryBackgroundColor: categoryBackground.color

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real s: zr_style.spacing

    signal userAddedBlock(string name, string group, var block)
    signal userAddedNewFunction()
    signal userEditFunction(int funcId, string fName, int index)

    width: 1024 * vf
    height: 76 * vf

    readonly property var categories: [
        { name: "hero", objectName: "herosCategoryButton", label: "categoryHero", glyph: "\ue7fd", icon: "" },
        { name: "function", objectName: "functionCategoryButton", label: "categoryFunctions", glyph: "", icon: zr_style.icons.actions.functionCategory },
        { name: "other", objectName: "categoryOther", label: "categoryOthers", glyph: "\ue145", icon: "" },
        { name: "variable", objectName: "categoryVariablesButton", label: "categoryVariables", glyph: "", icon: zr_style.icons.actions.variableCategory },
        { name: "condition", objectName: "categoryConditionButton", label: "categoryConditions", glyph: "", icon: zr_style.icons.actions.conditionCategory },
        { name: "loop", objectName: "categoryLoopsButton", label: "categoryLoops", glyph: "", icon: zr_style.icons.button.loops },
        { name: "action", objectName: "categoryActionsButton", label: "categoryActions", glyph: "", icon: zr_style.icons.button.actions },
        { name: "move", objectName: "categoryMoveButton", label: "categoryMove", glyph: "\ue566", icon: "" }
    ]

    Rectangle {
        id: categoryBackground
        x: categoryRow.x - s * vf
        y: categoryRow.y - s * vf
        width: categoryRow.width + 2 * s * vf
        height: categoryRow.height + 2 * s * vf
        color: zr_style.colors.color1
        visible: !toolbar.palette.viewWithoutCategory
    }
    Row {
        id: categoryRow
        x: s
        anchors.verticalCenter: parent.verticalCenter
        spacing: s
        visible: !toolbar.palette.viewWithoutCategory
        Repeater {
            model: toolbar.categories
            delegate: BlockCategory {
                required property var modelData
                objectName: modelData.objectName
                Tutorial.onClicked: toolbar.palette.pressCategory(modelData.name)
                visible: toolbar.palette.shownCategories.indexOf(modelData.name) >= 0
                height: 60 * vf
                width: visible ? height : 0
                sourceTextIcon: modelData.glyph
                sourceImageIcon: modelData.icon
                iconText: tr("app.toolbars.blocksToolbar." + modelData.label)
                checked: toolbar.palette.category === modelData.name
                opacity: modelData.name === "hero" && !toolbar.palette.canUserAddHeroBlocks ? 0.5 : 1
                isInEditMode: toolbar.palette.isInEditMode
                onClicked: toolbar.palette.pressCategory(modelData.name)
            }
        }
    }

    Rectangle {
        id: blockArea
        x: categoryRow.visible ? categoryRow.x + categoryRow.width + 2 * s : s
        width: toolbar.width - x - s
        height: toolbar.height
        color: zr_style.colors.color2

        // The arrows appear only when the row is wider than the area; each moves it by one
        // area width.
        IconButton {
            id: rowLeftArrow
            objectName: "paletteLeftArrow"
            visible: blockRow.contentWidth > blockArea.width - 2 * s
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 32 * vf : 0
            height: 48 * vf
            sourceTextIcon: "\ue314"
            backgroundVisible: false
            enabled: !blockRow.atXBeginning
            buttonContentOpacity: enabled ? 1 : 0.3
            onClicked: blockRow.contentX = Math.max(blockRow.originX, blockRow.contentX - blockRow.width)
        }
        IconButton {
            id: rowRightArrow
            objectName: "paletteRightArrow"
            visible: blockRow.contentWidth > blockArea.width - 2 * s
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 32 * vf : 0
            height: 48 * vf
            sourceTextIcon: "\ue315"
            backgroundVisible: false
            enabled: !blockRow.atXEnd
            buttonContentOpacity: enabled ? 1 : 0.3
            onClicked: blockRow.contentX = Math.min(blockRow.originX + blockRow.contentWidth - blockRow.width,
                                                    blockRow.contentX + blockRow.width)
        }

        ListView {
            id: blockRow
            objectName: "paletteBlockRow"
            anchors.left: rowLeftArrow.right
            anchors.right: rowRightArrow.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.leftMargin: rowLeftArrow.visible ? s : 2 * s
            anchors.rightMargin: rowRightArrow.visible ? s : 0
            anchors.topMargin: (parent.height - 64 * vf) / 2
            orientation: ListView.Horizontal
            spacing: 0.9 * s
            clip: true
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            Behavior on contentX { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            model: toolbar.palette.blocks
            delegate: Item {
                id: slot
                required property var modelData
                width: paletteBlock.width
                height: 64 * vf
                Block {
                    id: paletteBlock
                    block: slot.modelData
                    expanded: false
                    onClicked: {
                        if (slot.modelData.name === "add-function")
                            toolbar.userAddedNewFunction()
                        else
                            toolbar.userAddedBlock(slot.modelData.name, slot.modelData.group, slot.modelData)
                    }
                }
                // The edit control of a function block opens the function in the strip.
                IconButton {
                    objectName: "functionEditButton"
                    visible: slot.modelData.name === "function" && !toolbar.palette.isInFunctionEditView
                    x: (paletteBlock.width - 2 * zr_style.block.width) / 2 + zr_style.block.width
                    width: zr_style.block.width
                    height: zr_style.block.height
                    sourceTextIcon: "\ue3c9"
                    backgroundColor: slot.modelData.backgroundColor
                    onClicked: toolbar.userEditFunction(slot.modelData.blockId, slot.modelData.subname,
                                                        zr_gameController.functionRowOf(slot.modelData.blockId))
                }
            }
        }
    }

    // The action counter: steps left of the level's step limit.
    Rectangle {
        id: actionsCounter
        objectName: "actionsCounter"
        visible: toolbar.clockMode
        width: 80 * vf
        height: 50 * vf
        y: -height
        color: zr_style.colors.color2
        Header2 {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4 * vf
            text: tr("app.toolbars.blocksToolbar.actionCounter")
            isActive: false
        }
        Header3 {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * vf
            color: "#fff"
            text: toolbar.stepCounter + "/" + toolbar.clockCount
        }
    }
}
