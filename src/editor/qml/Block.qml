import QtQuick
import Plunio.Editor
import Plunio.Tutorial
import Plunio.UiKit

// One block, drawn from its core object (a BlockItem): the same component draws every family
// (value blocks, heroes, placeholders and slots, loops and ifs, if-elses, calls), in the
// palette look (`expanded` false: compact, with its name under it) or in the strip look.
// Presses go to the editor's core; the component decides nothing.
Item {
    id: view

    // The BlockItem drawn (a Loader sets it for the blocks inside a container).
    property var block: null
    // Strip look (true) or palette look (false).
    property bool expanded: true
    // The palette hides the blocks its toolbox switches off.
    property bool shown: true
    // Whether a palette block lights up under the pointer (off while a popup is open).
    property bool hoverHighlight: true
    // Made ahead, hidden, for a later step of a run (a strip's kept row): it loads its pictures
    // though hidden, and the blocks it holds are made between frames.
    property bool preparing: false
    // The part of the strip in view, in the block's own coordinates: a container makes only the
    // blocks inside it that lie there (all by default).
    property real shownFrom: -1e12
    property real shownTo: 1e12

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real bw: zr_style.block.width
    readonly property real bh: zr_style.block.height
    readonly property real be: zr_style.block.heightExpanded
    readonly property real spacing: block && block.family === BlockFamily.StackedDouble ? 5 : 4
    readonly property int family: block ? block.family : BlockFamily.Action
    readonly property bool isContainer: family === BlockFamily.Stacked || family === BlockFamily.StackedDouble
    readonly property bool running: zr_blocksController.gameRunning
    readonly property bool selected: !!block && expanded
                                     && (zr_blocksController.selectedBlock === block
                                         || (family === BlockFamily.Action && (zr_blocksController.selectedBlock1 === block
                                                              || zr_blocksController.selectedBlock2 === block)))
    readonly property color blockColor: block ? block.backgroundColor : "#0E4472"
    readonly property color faceColor: selected || (!expanded && hoverHighlight && hover.containsMouse && hover.enabled)
                                       ? "white" : blockColor
    readonly property real headWidth: isContainer && valueParts.object && valueParts.object.textWidth > bw
                                      ? 2 * bw + spacing : bw
    readonly property int level: block ? block.stackedLevel : 1
    readonly property bool slotShown: isContainer && expanded && !running && zr_blocksController.isAnyBlockSelected
                                      && block.model.count === 0 && slotRelated(block.emptyBlock, block.model)
    // An empty else branch always shows its slot, so the child sees where its blocks go.
    readonly property bool slotElseShown: family === BlockFamily.StackedDouble && expanded && !running && block.modelSecond.count === 0

    function slotRelated(slot, list) {
        const s = zr_blocksController.selectedBlock
        if (!s)
            return false
        return s === slot || s === block || s.parentModel === list
               || (family === BlockFamily.StackedDouble && (s === block.emptyBlock || s === block.emptyBlockElse
                                    || s.parentModel === block.model || s.parentModel === block.modelSecond))
    }
    function press() {
        if (!block)
            return
        if (expanded)
            programEditor.select(block)
        view.clicked()
    }

    signal clicked()
    // The level editor's eye: carries whether the block is offered in play now.
    signal visibilityButtonClicked(bool visibility)

    objectName: block ? block.objectName : ""
    Tutorial.onClicked: press()
    Tutorial.onValueClick: blockPopups.blockValueClicked(view.block)
    // The child opens the value popup with the value box, adds a palette block with the block.
    Tutorial.presses: (action) => action === "valueClick" ? (valueParts.object ? [valueParts.object] : [])
                                  : action === "clicked" ? [view] : []
    enabled: !running
    visible: shown
    width: !shown ? 0 : !expanded ? (isContainer && family === BlockFamily.Stacked ? 99 * vf : !!block && block.isCall ? 128 * vf : 88 * vf)
           : isContainer ? headWidth + spacing + (containerParts.object ? containerParts.object.contentWidth : 0) + spacing + bw / 4
           : family === BlockFamily.Function && block.paramsCount > 0 ? bw * (block.paramsCount + 1) : bw
    height: !shown ? 0 : expanded ? be : 64 * vf

    // The block's face: the coloured rectangle (the head of a container).
    Rectangle {
        id: face
        width: expanded ? (isContainer ? headWidth : family === BlockFamily.Function && block.paramsCount > 0 ? bw : bw) : (!!block && block.isCall ? 2 * bw : bw)
        height: expanded ? (isContainer ? be + 6 * level : be) : bh
        anchors.horizontalCenter: expanded ? undefined : parent.horizontalCenter
        radius: zr_style.radius
        color: family === BlockFamily.Empty ? (block && block.isSlot ? zr_style.colors.color2 : "#2F3D5A")
               : family === BlockFamily.Character ? Qt.lighter(blockColor, 2.1) : faceColor
        border.width: family === BlockFamily.Empty ? zr_style.block.borderWidth : 0
        border.color: family === BlockFamily.Empty ? (selected ? zr_style.colors.color3 : (block && block.isSlot ? blockColor : "#000000")) : "transparent"
        opacity: !expanded && !view.enabled && family !== BlockFamily.Character ? zr_style.opacity_disabled : 1

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            enabled: view.enabled && !(block && block.isSlot && !expanded)
            onClicked: view.press()
        }

        // A hero block: the light frame holds the hero's colour and picture (centred in the
        // frame, which lies evenly inside the face).
        ShownPart {
            when: family === BlockFamily.Character
            into: face
            Rectangle {
                anchors.fill: parent
                anchors.margins: zr_style.block.borderWidth
                radius: zr_style.radius
                color: view.faceColor
                Image {
                    anchors.centerIn: parent
                    width: 24 * vf * 1.7
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: block ? block.sourceImage : ""
                    sourceSize.width: width
                }
            }
        }
        ShownPart {
            when: family === BlockFamily.Empty && !(block && block.isSlot)
            into: face
            Text {
                anchors.centerIn: parent
                text: "?"
                font.family: zr_style.mediumFont
                font.pixelSize: zr_style.font.size.size24
                color: "#A0ACC3"
            }
        }

        Column {
            id: parts
            readonly property bool withIcon: family === BlockFamily.Action || isContainer || family === BlockFamily.Function
            visible: withIcon
            // A palette function block keeps its right half for the edit control.
            width: !expanded && !!block && block.isCall ? bw : parent.width
            height: parent.height
            readonly property bool withValue: expanded && !!block && block.isValueAvailable && family !== BlockFamily.Function
            // The value box on top, the icon below; a block without a value centres its icon.
            // The box is made where it shows, and on a container, whose head widens for a
            // long value.
            Item {
                id: valueArea
                width: parent.width
                height: parts.withValue ? (isContainer ? (family === BlockFamily.StackedDouble ? bh : bw) : parent.height / 2) : 0
                visible: parts.withValue
                ShownPart {
                    id: valueParts
                    when: parts.withValue || isContainer
                    into: valueArea
                    Rectangle {
                        objectName: "valueBox"
                        readonly property real textWidth: valueText.paintedWidth
                        anchors.fill: parent
                        anchors.margins: 1
                        radius: zr_style.radius
                        color: zr_style.colors.color2
                        border.width: zr_style.block.borderWidth
                        border.color: view.selected ? zr_style.colors.blockSelected : view.blockColor
                        Header3 {
                            id: valueText
                            anchors.centerIn: parent
                            text: block ? block.text : ""
                            color: zr_style.colors.color3
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: zr_blocksController.selectedBlock === view.block && view.enabled
                            onClicked: blockPopups.blockValueClicked(view.block)
                        }
                    }
                }
            }
            Item {
                id: iconArea
                width: parent.width
                height: parts.withValue && isContainer ? valueArea.height : parent.height - valueArea.height
                Image {
                    anchors.centerIn: parent
                    width: 24 * vf
                    height: width
                    visible: !!block && block.sourceImage !== "" && family !== BlockFamily.Character
                    source: visible || (view.preparing && !!block && parts.withIcon) ? block.sourceImage : ""
                    sourceSize.width: width
                    fillMode: Image.PreserveAspectFit
                }
                ShownPart {
                    when: !!block && (block.name === "variable" || block.name === "add-variable" || family === BlockFamily.Function)
                    into: iconArea
                    Text {
                        anchors.centerIn: parent
                        text: !block ? "" : family === BlockFamily.Function ? (block.name === "add-function" ? "+" : block.subname)
                                       : block.name === "add-variable" ? "+" : block.variableName
                        font.family: zr_style.mediumFont
                        font.pixelSize: 20 * vf
                        color: block && block.name === "add-function" ? "white" : "black"
                    }
                }
            }
        }
        // The chosen item, drawn over the top square of an expanded block.
        ShownPart {
            when: expanded && !!block && block.itemImageSource !== ""
            into: face
            Image {
                z: 1
                x: isContainer ? 0.055 * bw : 0
                y: isContainer ? 0.09 * bw : 0
                width: isContainer ? 0.85 * bw : bw
                height: width
                source: block ? block.itemImageSource : ""
                sourceSize.width: width
                fillMode: Image.PreserveAspectFit
            }
        }
    }

    // A call's parameter columns: each parameter's value over its name.
    ShownPart {
        when: expanded && family === BlockFamily.Function && !!block && block.paramsCount > 0
        into: view
        Row {
            x: bw
            Repeater {
                model: view.shown && family === BlockFamily.Function && block ? block.paramValues.slice(1) : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "callValue_" + modelData.name
                    width: bw
                    height: be
                    radius: zr_style.radius
                    color: view.selected ? "white" : view.blockColor
                    Rectangle {
                        width: bw - 1
                        height: bh - 1
                        radius: zr_style.radius
                        color: zr_style.colors.color2
                        border.width: zr_style.block.borderWidth
                        border.color: view.selected ? "white" : view.blockColor
                        Header3 {
                            anchors.centerIn: parent
                            text: modelData.value === "" || modelData.value === undefined ? "-" : modelData.value
                        }
                    }
                    Header3 {
                        y: bh
                        height: be - bh
                        width: bw
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.name
                        color: view.selected ? "#000" : "#fff"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: zr_blocksController.selectedBlock === view.block ? blockPopups.blockValueClicked(view.block) : view.press()
                    }
                }
            }
        }
    }

    // A container's contents: the slot, then the child blocks; an if-else's else branch follows
    // its separator. Then the tail bar under the contents with its closing stub; nested bars lie
    // 6 apart. Made for an expanded container only.
    ShownPart {
        id: containerParts
        when: expanded && isContainer
        into: view
        Item {
            readonly property real contentWidth: contentRow.width
            Row {
                id: contentRow
                x: headWidth + spacing
                spacing: view.spacing
                BlockRow {
                    list: isContainer ? block.model : null
                    preparing: view.preparing
                    shownFrom: view.shownFrom - contentRow.x - x
                    shownTo: view.shownTo - contentRow.x - x
                    slotBlock: isContainer ? block.emptyBlock : null
                    slotVisible: view.slotShown
                }
                Rectangle {
                    visible: family === BlockFamily.StackedDouble
                    width: bw / 2
                    height: face.height / 2
                    y: be + spacing - height
                    radius: zr_style.radius
                    color: view.faceColor
                    MouseArea { anchors.fill: parent; onClicked: view.press() }
                }
                BlockRow {
                    visible: family === BlockFamily.StackedDouble
                    list: family === BlockFamily.StackedDouble ? block.modelSecond : null
                    preparing: view.preparing
                    shownFrom: view.shownFrom - contentRow.x - x
                    shownTo: view.shownTo - contentRow.x - x
                    slotBlock: family === BlockFamily.StackedDouble ? block.emptyBlockElse : null
                    slotVisible: view.slotElseShown
                }
            }
            Rectangle {
                x: 1
                y: face.height + 2
                width: tail.width - 2
                height: tail.height
                radius: zr_style.radius
                color: "black"
            }
            Rectangle {
                id: tail
                y: face.height - radius
                width: view.width - bw / 4
                height: 6 * level + zr_style.radius / 2 + radius
                radius: zr_style.radius
                color: view.faceColor
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: bw / 4
                    height: bh / 2 + 6 * (level - 1)
                    radius: zr_style.radius
                    color: view.faceColor
                    MouseArea { anchors.fill: parent; onClicked: view.press() }
                }
            }
        }
    }

    // The name under a palette block.
    ShownPart {
        when: !expanded
        into: view
        Header4 {
            y: face.height
            width: view.width
            height: 22 * vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            isActive: false
            text: !block ? "" : block.captionSubject !== "" ? qsTranslate("AppTexts", block.captionKey) + " " + block.captionSubject
                                                            : qsTranslate("AppTexts", block.captionKey)
        }
    }

    // The remove button of the selected block (a lock on a locked block), and the direction badge.
    // The button is made only while its block is selected, as a strip holds many blocks and at
    // most one shows it; the badge only on a strip block that has a direction.
    ShownPart {
        when: expanded && view.selected && view.enabled && family !== BlockFamily.Empty && zr_blocksController.selectedBlock === block
        into: view
        IconButton {
            objectName: "btnRemoveBlock"
            x: bw / 2 - width / 2
            y: -height + zr_style.spacing
            z: 5
            width: 24 * vf * 1.4
            height: width
            onlyIcon: true
            backgroundVisible: false
            sourceImageIcon: block && block.isRemoveBlockAvailable ? zr_style.icons.button.removeBlock : zr_style.icons.button.lockedBlock
            iconSize: width
            onClicked: if (block.isRemoveBlockAvailable) zr_blocksController.removeBlock(String(block.blockId), block.createdAtEmptyBlock)
        }
    }
    ShownPart {
        when: expanded && !!block && block.directionBlockVisible
        into: view
        Image {
            objectName: "blockDirection"
            visible: (!view.selected || view.running) && source.toString() !== ""
            width: 24 * vf * 1.4
            height: width
            x: bw / 2 - width / 2
            y: -height + zr_style.spacing
            z: 4
            readonly property string direction: block ? block.directionForImage : ""
            source: direction === "UP" || direction === "DOWN" || direction === "LEFT" || direction === "RIGHT"
                    || direction === "UNDER" ? zr_style.icons.directions[direction.toLowerCase()] : ""
            sourceSize.width: width
        }
    }

    // The level editor's eye on a palette block: whether the level offers the block in play.
    // Made only in the level editor's palette.
    ShownPart {
        when: !expanded && !!block && block.isInEditMode
        into: view
        IconButton {
            objectName: "btnChangeVisibility"
            // Its centre on the block's top-left corner, so it reads as the block's own.
            x: face.x - width / 2
            y: -height / 2
            z: 6
            width: 24 * vf
            height: width
            onlyIcon: true
            backgroundVisible: false
            hoverEnabled: false
            iconSize: width
            sourceImageIcon: block && block.blockVisibleInGameplay ? zr_style.icons.blockVisible : zr_style.icons.blockInVisible
            onClicked: view.visibilityButtonClicked(block.blockVisibleInGameplay)
        }
    }
}
