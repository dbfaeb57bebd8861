import QtQuick
import Plunio.Tutorial
import Plunio.UiKit
import Plunio.Characters
import Plunio.Editor
import Plunio.Configurator

// The gameplay screen: the top bar, the middle band with the board area, the inventory panels
// and the run controls, and the code editor's regions along the bottom. Its state and layout
// are the core's `gameplayScreen`; this view draws them, forwards presses and carries out the
// core's requests for the regions it hosts.
View {
    id: viewGameplay
    objectName: "viewGameplay"

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property var core: gameplayScreen
    // The platforms and enemies the board panel draws.
    readonly property var boardMovingThings: movingThings

    // The welcome screen's load counter: the board panel and the editor board count one each.
    required property var progress
    // Whether the two board loaders count as welcome loads; a screen made after the loads were
    // counted for it does not count them again.
    property bool countsLoads: true
    property int levelIndex: -1
    property string categoryName: ""
    // The level choice in the top bar, as the screen switcher sets it.
    property bool isLevelChooseAvailable: false
    property bool isLevelChooseOpened: false
    // Steps left of the level's step limit; the game controller keeps it.
    property int stepCounter: runner.stepCounter
    property bool validCodeLoaded: false
    // The composition root's item, the frame of the tutorial's points (none: they stay 0, 0).
    property Item tutorialFrame: null

    readonly property alias topToolbar: toolbarTopObj
    readonly property alias centerToolbar: regions.toolbarCenter
    readonly property var resetGameBtn: regions.toolbarCenter.resetGameBtn
    readonly property alias blocksToolbar: regions.toolbarBlocksObj
    readonly property alias blocksPath: regions.containerBlocks
    readonly property alias blocksPath1: regions.containerBlocks1
    readonly property alias blocksPath2: regions.containerBlocks2
    // The block lists the three strips show (the editor's blockStrips holds them).
    readonly property var blocksModel: blockStrips.blocksModel
    readonly property var blocksModel1: blockStrips.blocksModel1
    readonly property var blocksModel2: blockStrips.blocksModel2
    readonly property var gridPanel: gridPanelLoader.item
    readonly property var gridPanelEditor: editorGridLoader.item
    readonly property bool mainInventoryVisible: core.mainInventoryVisible
    readonly property bool b1InventoryVisible: core.b1InventoryVisible
    readonly property bool b2InventoryVisible: core.b2InventoryVisible
    readonly property alias boardItem: rectPlayground
    readonly property alias btnPlay: playButton
    readonly property alias speedSwitch: speedSwitchItem

    signal btnPlayClicked()
    signal btnPauseClicked()
    signal helpClicked()
    signal closeClicked()
    signal editorClicked()
    signal editorBtnPlayLevelClicked()
    signal btnAddFunctionClicked(bool switchState)
    signal btnAddEventClicked()
    signal btnEditFunctionClicked(int index, int funcId)
    signal btnRemoveFunctionClicked(int index, int funcId)
    signal btnEditEventClicked(int index, int eventId)
    signal btnRemoveEventClicked(int index, int eventId)
    signal btnDeleteCodeClicked()
    signal showLevelChooseView()
    signal hideLevelChooseView()

    function switchToGameplay(afterFail) { core.switchToGameplay(afterFail === true) }
    function switchToGameRun() { core.switchToGameRun() }
    function switchToEditor() { core.switchToEditor() }
    function loadBoardComponents() {
        gridPanelLoader.active = true
    }
    function clear() {
        regions.clearPalette("")
        inventoryMain.clear()
        inventoryB1.clear()
        inventoryB2.clear()
    }
    function reset() { zr_gameController.resetBlocksToolbarVisibility() }

    state: core.state
    visible: false
    // The picture background below covers the whole screen.
    background.visible: false

    // The core follows the window.
    Binding { target: viewGameplay.core; property: "windowSize"; value: Qt.size(viewGameplay.width, viewGameplay.height) }
    Connections {
        target: viewGameplay.core
        function onMainStripToGameplay(keepScroll) { regions.containerBlocks.switchToGameplay(keepScroll) }
        function onMainStripToGameRun() { regions.containerBlocks.switchToGameRun() }
    }

    Background {
        anchors.fill: parent
    }

    NavigationTop {
        id: toolbarTopObj
        objectName: "toolbarTopObj"
        width: parent.width
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        tutorialFrame: viewGameplay.tutorialFrame
        gameplayVisible: viewGameplay.visible
        hoverEnabled: !viewRoot.isAnyPopupVisible
        state: viewGameplay.state === "STATE_EDITOR" ? "STATE_EDITOR" : "STATE_GAMEPLAY"
        strLeftText: qsTranslate("app.views.viewLevelList", "header")
        // Read again when the language changes or a hosting root names its package.
        // The level editor's own document (a file, a new level) goes by its own name, also while
        // it is played.
        strCenterText: (viewGameplay.state === "STATE_EDITOR" || viewRoot.runFromEditor) && editedLevel.title !== ""
                       ? editedLevel.title
                       : Tr.follow(gameplayScreen.levelTitle(gameplayScreen.packageType, viewGameplay.levelIndex,
                                                             viewGameplay.categoryName))
        btnHelp.visible: viewGameplay.state === "STATE_GAMEPLAY"
        btnRuller.visible: viewGameplay.state === "STATE_GAMEPLAY"
        btnPlayLevel.visible: viewGameplay.state === "STATE_EDITOR"
        btnEditor.visible: viewGameplay.state !== "STATE_EDITOR" && viewRoot.btnEditorAvailable
        btnCompleteCode.visible: false
        btnSendCode.visible: false
        onBtnHelpClicked: viewGameplay.helpClicked()
        onBtnCloseClicked: viewGameplay.closeClicked()
        onBtnEditorClicked: viewGameplay.editorClicked()
        onBtnPlayClicked: viewGameplay.editorBtnPlayLevelClicked()
        onBtnNewLevelClicked: editorDialogs.item.initBoard.open()
        onBtnOpenLevelClicked: editorDialogs.item.files.openLevel()
        onBtnSaveLevelClicked: editorDialogs.item.files.saveLevel()
        onBtnSaveAsLevelClicked: editorDialogs.item.files.saveLevelAs()
        isLevelChooseAvailable: viewGameplay.isLevelChooseAvailable
        isLevelChooseOpened: viewGameplay.isLevelChooseOpened
        onShowLevelChooseView: viewGameplay.showLevelChooseView()
        onHideLevelChooseView: viewGameplay.hideLevelChooseView()
    }

    // The switcher publishes the ruler toggle of this bar; the board measures while it is on.
    Binding { target: viewRoot; property: "rullerEnabled"; value: toolbarTopObj.btnRuller.checked }

    // The level editor's step-limit setter, below the top bar at the right edge.
    StepCounterInfo {
        id: stepCounterInfo
        anchors.top: toolbarTopObj.bottom
        anchors.right: parent.right
        editMode: viewGameplay.state === "STATE_EDITOR"
    }

    // The middle band between the top bar and the mode bar.
    Item {
        id: containerPlayground
        objectName: "containerPlayground"
        x: viewGameplay.core.band.x
        y: viewGameplay.core.band.y
        width: viewGameplay.core.band.width
        height: viewGameplay.core.band.height
        readonly property real margin: 12 * viewGameplay.vf
        // The board area in the band's coordinates.
        readonly property rect boardRect: Qt.rect(viewGameplay.core.board.x - x, viewGameplay.core.board.y - y,
                                                  viewGameplay.core.board.width, viewGameplay.core.board.height)

        // Tints around the board area.
        Rectangle {
            x: 0
            y: -containerPlayground.margin
            width: containerPlayground.boardRect.x
            height: containerPlayground.height + 2 * containerPlayground.margin
            color: zr_style.colors.color0
            opacity: 0.4
        }
        Rectangle {
            x: containerPlayground.boardRect.x + containerPlayground.boardRect.width
            y: -containerPlayground.margin
            width: containerPlayground.width - x
            height: containerPlayground.height + 2 * containerPlayground.margin
            color: zr_style.colors.color0
            opacity: 0.4
        }
        Rectangle {
            x: containerPlayground.boardRect.x
            y: -containerPlayground.margin
            width: containerPlayground.boardRect.width
            height: containerPlayground.margin
            color: zr_style.colors.color0
            opacity: 0.4
        }
        Rectangle {
            x: containerPlayground.boardRect.x
            y: containerPlayground.height
            width: containerPlayground.boardRect.width
            height: containerPlayground.margin
            color: zr_style.colors.color0
            opacity: 0.4
        }

        Image {
            id: imgBackgroundLeftTop
            x: 0
            y: -containerPlayground.margin
            source: zr_style.images.background.gameplay_pic_left_top
            width: sourceSize.width * viewGameplay.vf
            height: sourceSize.height * viewGameplay.vf
        }
        Image {
            id: imgBackgroundLeftBottom
            x: 0
            y: containerPlayground.height + containerPlayground.margin - height
            source: zr_style.images.background.gameplay_pic_left_bottom
            width: sourceSize.width * viewGameplay.vf
            height: sourceSize.height * viewGameplay.vf
        }
        Image {
            id: imgBackgroundRight
            x: containerPlayground.width - width
            y: -containerPlayground.margin
            source: zr_style.images.background.gameplay_pic_right_top
            width: sourceSize.width * viewGameplay.vf
            height: sourceSize.height * viewGameplay.vf
        }

        // The inventory panels, centred in the strip left of the board area.
        Item {
            id: inventoryContainer
            objectName: "inventoryContainer"
            width: containerPlayground.boardRect.x
            height: containerPlayground.height
            visible: viewGameplay.state !== "STATE_EDITOR"

            Row {
                id: inventoryRow
                height: parent.height
                spacing: viewGameplay.core.inventorySpacing
                readonly property real panelsWidth: {
                    let w = 0
                    let n = 0
                    for (const p of [inventoryMain, inventoryB1, inventoryB2]) {
                        if (p.visible) {
                            w += p.width
                            n += 1
                        }
                    }
                    return n > 0 ? w + (n - 1) * spacing : 0
                }
                Item {
                    id: leftMarginItem
                    objectName: "leftMarginItem"
                    width: Math.max(0, (inventoryContainer.width - inventoryRow.panelsWidth) / 2 - inventoryRow.spacing)
                    height: 1
                }
                PlayerInvertory {
                    id: inventoryMain
                    objectName: "eqObject"
                    property point globalPos: Qt.point(0, 0)
                    Tutorial.globalPos: globalPos
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.min(implicitHeight, inventoryRow.height)
                    heroName: "main"
                    heroIcon: zr_style.images.characters.hero1
                    model: zr_playerControllerMain.invertory
                    visible: viewGameplay.mainInventoryVisible
                    onXChanged: Qt.callLater(viewGameplay.publishTutorialPoints)
                    onWidthChanged: Qt.callLater(viewGameplay.publishTutorialPoints)
                    onHeightChanged: Qt.callLater(viewGameplay.publishTutorialPoints)
                }
                PlayerInvertory {
                    id: inventoryB1
                    objectName: "invertoryB1"
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.min(implicitHeight, inventoryRow.height)
                    heroName: "b1"
                    heroIcon: zr_style.images.characters.hero2
                    model: zr_playerControllerB1.invertory
                    visible: viewGameplay.b1InventoryVisible
                }
                PlayerInvertory {
                    id: inventoryB2
                    objectName: "invertoryB2"
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.min(implicitHeight, inventoryRow.height)
                    heroName: "b2"
                    heroIcon: zr_style.images.characters.hero3
                    model: zr_playerControllerB2.invertory
                    visible: viewGameplay.b2InventoryVisible
                }
            }
        }

        // The level editor's palettes, left of the board, made when the editor first shows.
        Loader {
            x: 0
            width: Math.max(0, containerPlayground.boardRect.x - 24)
            height: containerPlayground.height
            visible: viewGameplay.state === "STATE_EDITOR"
            active: viewGameplay.core.editorShown
            // Named by URL: not compiled before the editor first shows.
            Component.onCompleted: setSource(ConfiguratorDocuments.palettes, { dragItemParent: rectPlayground })
        }

        // The level editor's settings, right of the board and clear of the step-limit setter,
        // made when the editor first shows. The screen gives them the room their widest line
        // needs.
        Loader {
            id: levelSettings
            readonly property real setterBottom: stepCounterInfo.y + stepCounterInfo.rowHeight + zr_style.spacing
                                                 - containerPlayground.y
            x: containerPlayground.boardRect.x + containerPlayground.boardRect.width + 2 * zr_style.spacing
            y: Math.max(containerPlayground.boardRect.y, setterBottom)
            width: Math.max(0, containerPlayground.width - x - zr_style.spacing)
            height: Math.max(0, containerPlayground.height - y)
            visible: viewGameplay.state === "STATE_EDITOR"
            active: viewGameplay.core.editorShown
            Component.onCompleted: setSource(ConfiguratorDocuments.settingsPanel)
        }
        Binding {
            target: viewGameplay.core
            property: "editorSettingsWidth"
            value: levelSettings.item ? levelSettings.item.neededWidth + 3 * zr_style.spacing : 0
        }

        // Each panel shows the board panel's hero of its id once there is one.
        Connections {
            target: viewGameplay.gridPanel ? viewGameplay.gridPanel.panel : null
            function onRobotsChanged() { viewGameplay.followHeroes() }
        }

        Rectangle {
            id: rectPlayground
            objectName: "playground"
            property point globalPos: Qt.point(0, 0)
            Tutorial.globalPos: globalPos
            x: containerPlayground.boardRect.x
            y: containerPlayground.boardRect.y
            width: containerPlayground.boardRect.width
            height: containerPlayground.boardRect.height
            color: zr_style.colors.color19
            readonly property real cell: viewGameplay.gridPanel ? viewGameplay.gridPanel.cellSize : 0
            onCellChanged: viewGameplay.publishTutorialPoints()

            // The tutorial's marks on the board, each over the cells boardTipAnchors gives it on
            // the level loaded.
            Repeater {
                id: anchorsRepeater
                model: boardTipAnchors.names
                onItemAdded: Qt.callLater(viewGameplay.publishTutorialPoints)
                delegate: Item {
                    required property string modelData
                    objectName: modelData
                    property point globalPos: Qt.point(0, 0)
                    Tutorial.globalPos: globalPos
                    // A tip on the board leaves the heroes in view.
                    Tutorial.keepClear: viewGameplay.gridPanel ? viewGameplay.gridPanel.heroItems : []
                }
            }
            Connections {
                target: boardModel
                function onBoardChanged() { Qt.callLater(viewGameplay.publishTutorialPoints) }
            }

            Loader {
                id: editorGridLoader
                objectName: "editorGridLoader"
                anchors.fill: parent
                // Made when the level editor first shows: a played level never needs it.
                active: viewGameplay.core.editorShown
                asynchronous: true
                visible: viewGameplay.state === "STATE_EDITOR"
                source: ConfiguratorDocuments.board
                onLoaded: if (viewGameplay.countsLoads) viewGameplay.progress.addLoad()
            }

            RobotSpeedSwitch {
                id: speedSwitchItem
                objectName: "robotSpeedSwitch"
                property point globalPos: Qt.point(0, 0)
                Tutorial.globalPos: globalPos
                rules: viewGameplay.core.speedSwitch
                x: viewGameplay.core.speedSwitchArea.x - viewGameplay.core.board.x
                y: viewGameplay.core.speedSwitchArea.y - viewGameplay.core.board.y
                width: viewGameplay.core.speedSwitchArea.width
                height: viewGameplay.core.speedSwitchArea.height
                // The level editor's settings panel takes its place.
                visible: !TwoPlayerRole.isClient && viewGameplay.state !== "STATE_EDITOR"
                opacity: playButton.opacity
                hoverEnabled: !runner.running && !viewRoot.isAnyPopupVisible
            }

            // The Play button's background: square top corners, rounded bottom ones.
            Item {
                x: playButton.x
                y: playButton.y
                width: playButton.width
                height: playButton.height
                visible: playButton.visible
                Rectangle {
                    anchors.fill: parent
                    radius: zr_style.radius
                    color: zr_style.colors.color1
                }
                Rectangle {
                    width: parent.width
                    height: parent.height / 2
                    color: zr_style.colors.color1
                }
            }
            ButtonPlayPause {
                id: playButton
                objectName: "run_button"
                property point globalPos: Qt.point(0, 0)
                Tutorial.globalPos: globalPos
                rules: viewGameplay.core.playButton
                x: viewGameplay.core.playButtonArea.x - viewGameplay.core.board.x
                y: viewGameplay.core.playButtonArea.y - viewGameplay.core.board.y
                width: viewGameplay.core.playButtonArea.width
                height: viewGameplay.core.playButtonArea.height
                visible: !TwoPlayerRole.isClient && viewGameplay.state !== "STATE_EDITOR"
                isRepairCodeVisible: modeBar.repairVisible
                hoverEnabled: !viewRoot.isAnyPopupVisible
                onPlayClicked: viewGameplay.btnPlayClicked()
                onPauseClicked: viewGameplay.btnPauseClicked()
            }

            Loader {
                id: gridPanelLoader
                objectName: "gridPanelLoader"
                width: parent.width
                height: parent.height
                active: false
                asynchronous: true
                visible: viewGameplay.state !== "STATE_EDITOR"
                sourceComponent: GridPanel {
                    objectName: "gameBoard"
                    panel: viewRoot.gridPanel
                    scene: boardScene
                    movingThings: viewGameplay.boardMovingThings
                    onBoardClicked: viewRoot.boardClicked()
                }
                onLoaded: {
                    if (viewGameplay.countsLoads)
                        viewGameplay.progress.addLoad()
                    viewGameplay.followHeroes()
                    viewGameplay.publishTutorialPoints()
                }
            }
        }
    }

    // The code editor's regions along the bottom.
    EditorRegions {
        id: regions
        anchors.fill: parent
        screen: viewGameplay
        tutorialFrame: viewGameplay.tutorialFrame
        stripTipKeepsClear: [playButton]
    }

    // The level editor's dialogs: the new board, the fields' settings, the light switch and
    // the files. Made when the editor first shows (its top bar, which opens them, shows only
    // there); a played level never needs them.
    Loader {
        id: editorDialogs
        anchors.fill: parent
        active: viewGameplay.core.editorShown
        Component.onCompleted: setSource(ConfiguratorDocuments.dialogs)
    }
    Connections {
        target: editedLevel
        function onNewLevelMade() {
            viewGameplay.clear()
            viewGameplay.reset()
        }
    }

    // Each inventory panel takes the board panel's hero of its id (and keeps its last one
    // while the board has none).
    function followHeroes() {
        const panel = gridPanel ? gridPanel.panel : null
        if (!panel)
            return
        const panels = { "main": inventoryMain, "b1": inventoryB1, "b2": inventoryB2 }
        for (const hero of panel.heroes) {
            if (panels[hero.objectName])
                panels[hero.objectName].robot = hero
        }
    }

    // The tutorial's points follow the layout (the core lays the screen out after its items are
    // made) and the board's cell size.
    Connections {
        target: viewGameplay.core
        function onLayoutChanged() { Qt.callLater(viewGameplay.publishTutorialPoints) }
    }
    Connections {
        target: viewGameplay.tutorialFrame
        function onWidthChanged() { Qt.callLater(viewGameplay.publishTutorialPoints) }
        function onHeightChanged() { Qt.callLater(viewGameplay.publishTutorialPoints) }
    }
    function publishTutorialPoints() {
        if (!tutorialFrame)
            return
        playButton.globalPos = playButton.mapToItem(tutorialFrame, 0, 0)
        speedSwitchItem.globalPos = speedSwitchItem.mapToItem(tutorialFrame, 0, 0)
        const strip = regions.containerBlocks
        strip.globalPos = strip.mapToItem(tutorialFrame, 0, 0)
        strip.publishTutorialAnchors()
        strip.btnDeleteCode.globalPos = strip.btnDeleteCode.mapToItem(tutorialFrame, 0, -strip.btnDeleteCode.height / 3)
        // Where the panel is drawn, so the bubble's arrow points at it.
        inventoryMain.globalPos = inventoryMain.mapToItem(tutorialFrame, 0, 0)
        const cell = rectPlayground.cell
        rectPlayground.globalPos = rectPlayground.mapToItem(tutorialFrame, 0, 0)
        // The anchors may not be made yet while the screen is being built; each one that is
        // made asks for the points again.
        for (let i = 0; i < anchorsRepeater.count; ++i) {
            const anchor = anchorsRepeater.itemAt(i)
            if (!anchor)
                continue
            const cells = boardTipAnchors.cellsOf(i)
            anchor.x = cells.x * cell
            anchor.y = cells.y * cell
            anchor.width = cells.width * cell
            anchor.height = cells.height * cell
            anchor.globalPos = anchor.mapToItem(tutorialFrame, 0, 0)
        }
    }
}
