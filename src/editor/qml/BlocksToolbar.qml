import QtQuick
import Plunio.Editor
import Plunio.Tutorial
import Plunio.UiKit

// The block palette: the category buttons and the row of the chosen category's blocks, drawn
// from the palette core (`blocksPalette`), with the action counter above its left end while
// the level's step limit is on. Size: the screen's width, 76 f high.
Item {
    id: toolbar

    // A text of the translation table; follows a change of language.
    objectName: "blocksToolbar"

    // The palette core.
    required property var palette
    // The block list of the main strip (the program the palette's blocks go into); the
    // gameplay screen may bind it to its own main strip's model.
    property var selectedBlockModel: blockStrips.blocksModel
    // The action counter's core (shown, text); none: no counter.
    property var counter: null
    property alias blockCateogryBackgroundColor: categoryBackground.color
    // Blocks and category buttons light up under the pointer; the gameplay screen turns this
    // off while a popup is open over the palette.
    property bool blocksHoverEnable: zr_style.pointerHovers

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
                iconText: qsTranslate("AppTexts", "app.toolbars.blocksToolbar." + modelData.label)
                checked: toolbar.palette.category === modelData.name
                opacity: modelData.name === "hero" && !toolbar.palette.canUserAddHeroBlocks ? 0.5 : 1
                // "Other" has no toolbox switch, so no eye.
                isInEditMode: toolbar.palette.isInEditMode && modelData.name !== "other"
                categoryVisible: toolbar.palette.playCategories.indexOf(modelData.name) >= 0
                hoverEnabled: (modelData.name === "other" || toolbar.blocksHoverEnable) && !zr_style.tutorialOverlayShown
                onClicked: toolbar.palette.pressCategory(modelData.name)
                onVisibilityButtonClicked: toolbar.palette.toggleCategory(modelData.name)
                // Heroes cannot be added inside a function: the button says so under the pointer.
                onHoveredChanged: {
                    if (modelData.name !== "hero" || toolbar.palette.canUserAddHeroBlocks)
                        return
                    if (hovered) {
                        heroTip.state = "TEXT"
                        heroTip.hide()
                    }
                }
            }
        }
    }

    // The block area: from the category column plus one spacing to the palette's right edge
    // less one spacing; its background overhangs it by a spacing on both sides.
    Item {
        id: blockArea
        x: categoryRow.visible ? categoryRow.x + categoryRow.width + s : s
        width: toolbar.width - x - s
        height: toolbar.height

        Rectangle {
            x: -toolbar.s
            width: parent.width + 2 * toolbar.s
            height: parent.height
            color: zr_style.colors.color2
        }

        // The arrows appear only when the row is wider than the area; each moves the row by
        // about one area width, to the edge of the block that was cut off.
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
            onClicked: blockRow.scrollBack()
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
            onClicked: blockRow.scrollForward()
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
            // In the editor the blocks' eyes stand out above the blocks: the row takes the whole
            // height and its blocks move down to make room.
            anchors.topMargin: toolbar.palette.isInEditMode ? 0 : (parent.height - 64 * vf) / 2
            orientation: ListView.Horizontal
            spacing: 0.9 * s
            clip: true
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            snapMode: ListView.SnapToItem
            Behavior on contentX { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            model: toolbar.palette.blocks

            readonly property real lastX: originX + Math.max(0, contentWidth - width)
            // The row ends between blocks: the parts of the row that the blocks cut by its edges
            // take, in the row's own coordinates (0 and the row's width where an edge falls
            // between blocks); they follow the scrolling, the row's size and its blocks.
            readonly property real shownLeft: {
                const revision = contentWidth + count
                const block = cutBlockAt(contentX)
                return block === null ? 0 : block.x + block.width - contentX
            }
            readonly property real shownRight: {
                const revision = contentWidth + count
                const block = cutBlockAt(contentX + width - 1)
                return block === null ? width : block.x - contentX
            }
            // The block at content position x when the row's edges cut it, else null.
            function cutBlockAt(x) {
                const block = itemAt(x, height / 2)
                if (!block)
                    return null
                return block.x < contentX || block.x + block.width > contentX + width ? block : null
            }
            // Forward: the block cut at the right edge, or the next one, becomes the first shown.
            function scrollForward() {
                let next = cutBlockAt(contentX + width - 1)
                if (next === null)
                    next = itemAt(contentX + width + spacing, height / 2)
                contentX = Math.min(lastX, next ? next.x : contentX + width)
            }
            // Back: the block cut at the left edge, or the one before, becomes the last shown.
            function scrollBack() {
                let previous = cutBlockAt(contentX)
                if (previous === null)
                    previous = itemAt(contentX - spacing, height / 2)
                contentX = Math.max(originX, (previous ? previous.x + previous.width : contentX) - width)
            }

            delegate: Item {
                id: slot
                required property var modelData
                readonly property real eyeRoom: toolbar.palette.isInEditMode ? 12 * vf : 0
                width: paletteBlock.width
                height: 64 * vf + eyeRoom
                Block {
                    id: paletteBlock
                    y: slot.eyeRoom
                    block: slot.modelData
                    expanded: false
                    // Hero blocks and the empty block always answer the pointer.
                    hoverHighlight: toolbar.blocksHoverEnable || slot.modelData.family === BlockFamily.Character
                                    || slot.modelData.family === BlockFamily.Empty
                    onVisibilityButtonClicked: toolbar.palette.toggleBlock(slot.modelData)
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
                    y: slot.eyeRoom
                    width: zr_style.block.width
                    height: zr_style.block.height
                    sourceTextIcon: "\ue3c9"
                    backgroundColor: slot.modelData.backgroundColor
                    onClicked: toolbar.userEditFunction(slot.modelData.blockId, slot.modelData.subname,
                                                        zr_gameController.functionRowOf(slot.modelData.blockId))
                }
            }
        }
        // A block cut by either edge of the row is covered in the area's colour, and the cover
        // takes its presses, until an arrow brings it into view.
        Rectangle {
            objectName: "paletteLeftCover"
            visible: blockRow.shownLeft > 0
            color: zr_style.colors.color2
            x: blockRow.x
            y: blockRow.y
            width: blockRow.shownLeft
            height: blockRow.height
            MouseArea { anchors.fill: parent }
        }
        Rectangle {
            objectName: "paletteRightCover"
            visible: blockRow.shownRight < blockRow.width
            color: zr_style.colors.color2
            x: blockRow.x + blockRow.shownRight
            y: blockRow.y
            width: blockRow.width - blockRow.shownRight
            height: blockRow.height
            MouseArea { anchors.fill: parent }
        }
        // The blocks the row draws, from its first to its last shown one (the tutorial's point
        // at "your blocks"); the row itself reaches on to the palette's empty right end.
        Item {
            objectName: "paletteDrawnBlocks"
            x: blockRow.x + blockRow.shownLeft
            y: blockRow.y
            width: Math.max(0, Math.min(blockRow.contentWidth - blockRow.contentX + blockRow.originX, blockRow.shownRight) - blockRow.shownLeft)
            height: blockRow.height
        }
    }

    // "Unavailable in functions": at the palette's left end, over the heroes button.
    BoardTooltip {
        id: heroTip
        objectName: "characterTooltip"
        z: 3
        x: categoryRow.x
        y: categoryRow.y - height
        position: 'LEFT'
        text: qsTranslate("app.toolbars.blocksToolbar", "characterTooltip")
    }

    // The action counter: steps left of the level's step limit.
    Rectangle {
        id: actionsCounter
        objectName: "actionsCounter"
        visible: !!toolbar.counter && toolbar.counter.shown
        width: 80 * vf
        height: 50 * vf
        y: -height
        color: zr_style.colors.color2
        Header2 {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4 * vf
            text: qsTranslate("app.toolbars.blocksToolbar", "actionCounter")
            isActive: false
        }
        Header3 {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * vf
            objectName: "actionsCounterText"
            color: "#fff"
            text: toolbar.counter ? toolbar.counter.text : ""
        }
    }
}
