import QtQuick
import QtQuick.Controls as QQC
import Plunio.Tutorial
import Plunio.UiKit
import Plunio.Editor

// A program strip: one block list as a horizontal, scrollable row of blocks, with the
// delete-code button and the arrows. During a run it follows its running block.
// Size: 1024 f wide; 184 f high in "STATE_GAMEPLAY", in "STATE_GAME_RUN" 184 f with
// `onlyPath`, else 110 f.
Item {
    id: strip

    // The BlockList shown (null: none).
    required property var model
    // Which running block the strip follows: 0 selectedBlock, 1 selectedBlock1, 2 selectedBlock2.
    property int runningIndex: 0
    property color backgroundColor: zr_style.colors.color2
    property bool onlyPath: false
    property bool enableBlockClick: true
    property bool autoBlocksFlick: true
    property bool autoBlocksFlickInExecute: true
    property int clientId: -1
    // The lists a run may go on to show in this strip (the functions' lists, a BlockListSet, for
    // the strip that follows calls): while it is set during a run, their rows are made, hidden.
    property var runLists: null
    // Two-player host: the player's hero, whether the player's program has arrived, and whether
    // the real blocks show (until Play they stand behind blank ones).
    property string hero: "?"
    property bool codeSended: false
    property bool serverClickPlayButton: true
    property alias btnDeleteCode: deleteButton

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real bw: zr_style.block.width
    readonly property real gap: zr_style.spacing / 2
    // Room kept after a new block, also after the last one at the strip's end.
    readonly property real margin: 2 * zr_style.spacing
    // The block this strip still has to bring into view once its blocks are laid out, and
    // whether it is a running block (shown with one block's room before it).
    property var pendingBlock: null
    property bool pendingRunning: false
    // The strip jumps there instead of sliding (after a resize, which the child did not ask to see).
    property bool pendingJump: false
    // The block that runs in this strip during a run.
    readonly property var runningBlock: !zr_blocksController.gameRunning ? null
                                        : runningIndex === 1 ? zr_blocksController.selectedBlock1
                                        : runningIndex === 2 ? zr_blocksController.selectedBlock2
                                        : zr_blocksController.selectedBlock

    // The frame of the tutorial's points (the composition root's item); the gameplay screen
    // sets it for its main strip, which alone publishes the strip's tutorial anchors.
    property Item tutorialFrame: null

    signal deleteCodeClicked()

    function switchToGameplay(afterfail) {
        if (!afterfail)
            view.contentX = 0
        state = "STATE_GAMEPLAY"
    }
    function switchToGameRun() {
        view.contentX = 0
        state = "STATE_GAME_RUN"
    }
    function unSelectBlock() {
        programEditor.unselect()
    }
    // The tutorial's points on the strip: from the strip's top-left corner, the left arrow's
    // width and `blocks` block widths to the right; `above` lifts a point over the strip by its
    // height and half a block.
    readonly property var tutorialAnchorTable: [
        { name: "variableBlockInPath", blocks: -0.64, above: false },
        { name: "if_else_1", blocks: -0.58 + 2, above: false },
        { name: "emptyBlockInPath", blocks: -0.64 + 5.78, above: false },
        { name: "if_else_2", blocks: -0.58 + 4, above: false },
        { name: "if_else_3", blocks: -0.58 + 9, above: false },
        { name: "function_parameters_2", blocks: -0.64, above: false },
        { name: "wait_action", blocks: -0.64 + 3.66, above: true },
        { name: "sendmsg_block", blocks: -0.64 + 12.73, above: false }
    ]
    function publishTutorialAnchors() {
        if (!tutorialFrame)
            return
        // Each point's item stands where its point is, so the point is where it is drawn.
        for (let i = 0; i < tutorialAnchors.count; ++i) {
            const point = tutorialAnchors.itemAt(i)
            if (!point)
                continue
            const row = point.modelData
            point.x = leftArrow.width + row.blocks * bw
            point.y = row.above ? -strip.height - bw / 2 : 0
            point.globalPos = point.mapToItem(tutorialFrame, 0, 0)
        }
    }
    onBwChanged: {
        publishTutorialAnchors()
        keepSelectionInView()
    }
    // A window made smaller shrinks the blocks, not the scroll: the selected block stays seen.
    function keepSelectionInView() {
        if (autoBlocksFlick && model && zr_blocksController.selectedBlock && !zr_blocksController.gameRunning)
            bringIntoView(zr_blocksController.selectedBlock, false, true)
    }
    onHeightChanged: publishTutorialAnchors()
    onTutorialFrameChanged: publishTutorialAnchors()

    // Brings a drawn block into view during a run, with one block's room before it.
    function flickToVisibleBlock(item) {
        scrollToItem(item, bw + gap, true)
    }
    function scrollToItem(item, room, lead, jump) {
        if (item)
            scrollToPlace(item.mapToItem(view.contentItem, 0, 0).x, item.width, room, lead, jump)
    }
    function scrollToPlace(left, width, room, lead, jump) {
        if (view.contentWidth <= view.width)
            return
        scrollSlide.enabled = !jump
        view.contentX = blockStrips.scrollToShow(view.contentX, view.width, view.contentWidth, left, width, room, lead)
        scrollSlide.enabled = true
    }
    // The drawn view of a block of this strip's program; null when the strip does not draw it.
    function viewOf(block) {
        const row = strip.shownRow
        if (!block || !row)
            return null
        const pending = [row]
        for (let next = 0; next < pending.length; ++next) {
            const item = pending[next]
            if (item !== row && item.block === block && item.width > 0)
                return item
            // A list property read anew each time is made anew each time.
            const inside = item.children
            for (let i = 0; i < inside.length; ++i)
                pending.push(inside[i])
        }
        return null
    }
    // Scrolls to the block waiting to be shown, where its blocks now stand; it is asked again
    // once the row has placed them, as a new block is laid out after it is announced. A block
    // far from the part in view is not made yet: the strip goes to where it lies, which makes it.
    function showPendingBlock() {
        if (!strip.pendingBlock)
            return
        const room = strip.pendingRunning ? bw + gap : margin
        const item = viewOf(strip.pendingBlock)
        if (item) {
            scrollToItem(item, room, strip.pendingRunning, strip.pendingJump)
            return
        }
        const left = strip.shownRow ? strip.shownRow.leftOf(strip.pendingBlock) : -1
        if (left >= 0)
            scrollToPlace(left, bw, room, strip.pendingRunning, true)
    }
    function bringIntoView(block, running, jump) {
        pendingBlock = block
        pendingRunning = running
        pendingJump = !!jump
        pendingEnd.restart()
        Qt.callLater(showPendingBlock)
    }

    // The lists this strip keeps a row for (the shown one, and during a run each one shown since
    // it began and each one of `runLists`), so that a run calling a function or coming back
    // from a call shows the row already made.
    KeptStripRows {
        id: keptLists
        shown: strip.model
        running: zr_blocksController.gameRunning
        ahead: strip.runLists
        onShownChanged: if (!shown) strip.shownRow = null
    }
    // The row of the shown list (null while the strip shows none).
    property Item shownRow: null
    // The left edges of the shown row's blocks, nested ones too, taken once the row is laid out:
    // those in the last view's width of the row, the only ones the content's width depends on.
    property var blockLefts: []
    onShownRowChanged: measureBlocks()
    function measureBlocks() {
        const row = strip.shownRow
        const lefts = []
        // A block that ends before this holds no block that begins in the last view.
        const last = row ? row.width + strip.margin - view.width + strip.gap : 0
        const pending = row && last > 0 ? [row] : []
        for (let next = 0; next < pending.length; ++next) {
            const item = pending[next]
            // What is hidden hides all it holds.
            if (!item.visible)
                continue
            if (item !== row && item.block !== undefined && item.width > 0) {
                const left = item.mapToItem(row, 0, 0).x
                if (left + item.width < last)
                    continue
                lefts.push(left)
            }
            const inside = item.children
            for (let i = 0; i < inside.length; ++i)
                pending.push(inside[i])
        }
        blockLefts = lefts
    }

    width: 1024 * vf
    height: state === "STATE_GAME_RUN" && !onlyPath ? 110 * vf : 184 * vf
    state: "STATE_GAMEPLAY"
    states: [State { name: "STATE_GAMEPLAY" }, State { name: "STATE_GAME_RUN" }]

    Rectangle {
        anchors.fill: parent
        color: strip.backgroundColor
        opacity: 0.7
    }

    ButtonBin {
        id: deleteButton
        // The main strip names its button for the tutorial; the other strips and the previews
        // keep theirs apart from it.
        objectName: "stripDeleteButton"
        property point globalPos: Qt.point(0, 0)
        Tutorial.globalPos: globalPos
        // A tip at the bin leaves the program's blocks in view.
        Tutorial.keepClear: strip.shownRow ? [strip.shownRow] : []
        width: 42 * vf
        height: width
        visible: false
        onClicked: strip.deleteCodeClicked()
    }

    IconButton {
        id: leftArrow
        objectName: "stripLeftArrow"
        anchors.left: parent.left
        anchors.leftMargin: zr_style.spacing
        anchors.verticalCenter: parent.verticalCenter
        sourceTextIcon: "\ue314"
        backgroundVisible: false
        opacity: view.contentWidth > view.width ? 1 : 0
        enabled: opacity > 0 && !view.atXBeginning
        onClicked: view.contentX = Math.max(0, view.contentX - (bw + gap) * 3)
        onWidthChanged: strip.publishTutorialAnchors()
    }

    Repeater {
        id: tutorialAnchors
        model: strip.tutorialFrame ? strip.tutorialAnchorTable : []
        delegate: Item {
            required property var modelData
            objectName: modelData.name
            property point globalPos: Qt.point(0, 0)
            Tutorial.globalPos: globalPos
        }
        onItemAdded: strip.publishTutorialAnchors()
    }

    // A host's strip names its player until Play shows the program: with no program yet it
    // says whether the program has arrived, with one it shows blank blocks in its place.
    readonly property bool hostHidesProgram: !strip.serverClickPlayButton && !!strip.model
    Row {
        id: hostStripStatus
        objectName: "hostStripStatus"
        visible: TwoPlayerRole.isServer && strip.clientId >= 0 && (!strip.model || strip.hostHidesProgram)
        anchors.left: leftArrow.right
        anchors.leftMargin: zr_style.spacing
        height: parent.height
        Image {
            width: height
            height: strip.height / 3
            anchors.verticalCenter: parent.verticalCenter
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: strip.hero === "main" ? zr_style.images.characters.hero1
                  : strip.hero === "b1" ? zr_style.images.characters.hero2 : ""
        }
        Item { width: 10 * vf; height: 1 }
        Text {
            objectName: "hostStripPlayer"
            width: 105 * vf
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("app.toolbars.blocksPath", "playerStatus") + (strip.clientId === 0 ? " I" : " II")
            font.family: zr_style.luckiestGuyRegular
            font.pixelSize: 21 * vf
            font.capitalization: Font.AllUppercase
            color: zr_style.colors.color4
        }
        Text {
            objectName: "hostStripCodeStatus"
            visible: !strip.model
            width: 220 * vf
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("AppTexts", strip.codeSended ? "app.toolbars.blocksPath.codeStatusReady"
                                          : "app.toolbars.blocksPath.codeStatusCoding")
            font.family: zr_style.regularFont
            font.pixelSize: 15 * vf
            color: zr_style.colors.color4
        }
    }

    // The blank blocks, made only while they are shown; past the strip's end they are cut off.
    Item {
        visible: strip.hostHidesProgram
        anchors.left: hostStripStatus.visible ? hostStripStatus.right : parent.left
        anchors.leftMargin: hostStripStatus.visible ? strip.gap : 32 * vf
        anchors.right: parent.right
        height: parent.height
        clip: true
        Row {
            objectName: "stripPlaceholders"
            anchors.verticalCenter: parent.verticalCenter
            spacing: strip.gap
            Repeater {
                model: parent.parent.visible ? 15 : 0
                delegate: Image {
                    width: 60 * vf
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                    source: zr_style.images.blocks.blank_block
                }
            }
        }
    }

    Flickable {
        id: view
        objectName: "stripView"
        visible: strip.serverClickPlayButton
        anchors.left: leftArrow.right
        anchors.right: rightArrow.left
        anchors.leftMargin: gap
        anchors.rightMargin: gap
        height: parent.height
        clip: true
        contentWidth: blockStrips.contentWidth(strip.shownRow ? strip.shownRow.width : 0, strip.margin, width,
                                               strip.blockLefts, strip.gap)
        contentHeight: height
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        onWidthChanged: {
            strip.measureBlocks()
            strip.keepSelectionInView()
        }
        Behavior on contentX { id: scrollSlide; NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        QQC.ScrollBar.horizontal: stripBar

        // One row per kept list; only the shown list's row is drawn. During a run a hidden row
        // is made between frames with its pictures, so that it is ready when it is shown; so are
        // the rows of a host's strip while its blanks stand in front of them. A row makes the
        // blocks in view and half a view on either side (a hidden row: those at its start).
        Repeater {
            model: keptLists
            delegate: BlockRow {
                required property var model
                readonly property bool shown: !!list && list === strip.model
                readonly property real shownLeft: shown ? view.contentX : 0
                y: (view.height - zr_style.block.heightExpanded) / 2
                list: model.list
                visible: shown
                shownFrom: shownLeft - view.width / 2
                shownTo: shownLeft + view.width * 1.5
                seenTo: shownLeft + view.width
                preparing: (keptLists.running && !shown) || !strip.serverClickPlayButton
                onShownChanged: if (shown) strip.shownRow = this
                Component.onCompleted: if (shown) strip.shownRow = this
                onPositioningComplete: if (shown) {
                    strip.measureBlocks()
                    strip.showPendingBlock()
                }
                onWidthChanged: if (shown) strip.measureBlocks()
            }
        }
    }
    // Shown while the program is wider than the strip, 3 above the strip's bottom.
    ScrollBar {
        id: stripBar
        objectName: "stripScrollBar"
        orientation: Qt.Horizontal
        visible: strip.serverClickPlayButton && view.contentWidth > view.width && !Edition.floorVersion
        x: view.x
        width: view.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
    }

    IconButton {
        id: rightArrow
        objectName: "stripRightArrow"
        anchors.right: parent.right
        anchors.rightMargin: zr_style.spacing
        anchors.verticalCenter: parent.verticalCenter
        sourceTextIcon: "\ue315"
        backgroundVisible: false
        opacity: view.contentWidth > view.width ? 1 : 0
        enabled: opacity > 0 && !view.atXEnd
        onClicked: view.contentX = Math.min(view.contentWidth - view.width, view.contentX + (bw + gap) * 3)
    }

    // Previews draw the strip read-only.
    MouseArea {
        anchors.fill: parent
        visible: !strip.enableBlockClick
    }
    // Dimmed while disabled (after a failed run, until the repair button is pressed).
    Rectangle {
        anchors.fill: parent
        color: zr_style.colors.color0
        opacity: 0.5
        visible: !strip.enabled
    }

    // A new block, and during a run the running block, are brought into view once laid out.
    Connections {
        target: programEditor
        function onBlockCreatedAndSelected(created, list) {
            if (strip.autoBlocksFlick && strip.model)
                strip.bringIntoView(created, false)
        }
    }
    onRunningBlockChanged: {
        if (autoBlocksFlickInExecute && runningBlock && model)
            bringIntoView(runningBlock, true)
    }
    Timer {
        id: pendingEnd
        interval: 500
        onTriggered: strip.pendingBlock = null
    }
}
