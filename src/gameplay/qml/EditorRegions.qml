import QtQuick
import Plunio.UiKit
import Plunio.Editor

// The code editor's regions of the gameplay screen, stacked up from the screen's bottom edge
// as the core's height chain places them: the palette, up to three program strips, the mode
// bar and the lists container. The components are the code editor's.
Item {
    id: regions

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property var core: gameplayScreen
    // The mode-bar core (its views take it as their `modeBar`).
    readonly property var bar: modeBar
    // The gameplay screen that hosts the regions.
    required property Item screen
    // The frame of the tutorial's points (none: the main strip publishes no anchors).
    property Item tutorialFrame: null
    // What a tip at the main strip leaves in view besides (the screen's Play button).
    property var stripTipKeepsClear: []

    readonly property alias toolbarCenter: modeBarView
    readonly property alias toolbarBlocksObj: paletteView
    readonly property alias containerBlocks: mainStrip
    readonly property alias containerBlocks1: secondStrip
    readonly property alias containerBlocks2: thirdStrip
    readonly property alias containerLists: lists

    function clearPalette(category) { blocksPalette.clear(category) }

    BlocksToolbar {
        id: paletteView
        // The action counter and the heroes' tip stand over the main strip's lower edge.
        z: 1
        palette: blocksPalette
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: regions.core.paletteHeight
        visible: regions.core.paletteShown
        enabled: !zr_blocksController.gameRunning && !modeBar.repairVisible
        counter: regions.core.actionCounter
        blocksHoverEnable: !viewRoot.isAnyPopupVisible
        blockCateogryBackgroundColor: zr_style.colors[modeBar.paletteBackground]
        onUserAddedBlock: (name, group, block) => {
            modeBar.codeSended = false
            blockPopups.processAddBlockFromToolbar(block)
        }
        onUserAddedNewFunction: programLists.addFunctionClicked(true)
        onUserEditFunction: (funcId, fName, index) => programLists.processEditFunctionFromToolbar(funcId, fName, index)
    }
    BlocksPath {
        id: thirdStrip
        objectName: "containerBlocks2"
        enabled: !modeBar.repairVisible
        model: blockStrips.blocksModel2
        runningIndex: 2
        width: parent.width
        height: regions.core.thirdStripHeight
        visible: regions.core.thirdStripShown
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        Component.onCompleted: switchToGameRun()
    }
    BlocksPath {
        id: secondStrip
        objectName: "containerBlocks1"
        enabled: !modeBar.repairVisible
        model: blockStrips.blocksModel1
        runningIndex: 1
        clientId: 1
        hero: blockStrips.player2.hero
        codeSended: blockStrips.player2.codeSended
        serverClickPlayButton: blockStrips.player2.serverClickPlayButton
        width: parent.width
        y: regions.height - regions.core.secondStripBottom - height
        height: regions.core.secondStripHeight
        visible: regions.core.secondStripShown
        anchors.horizontalCenter: parent.horizontalCenter
        Component.onCompleted: switchToGameRun()
    }
    BlocksPath {
        id: mainStrip
        objectName: "blockPath"
        // After a failed run the strip waits, dimmed, for the repair button.
        enabled: !modeBar.repairVisible
        property point globalPos: Qt.point(0, 0)
        Tutorial.globalPos: globalPos
        Tutorial.keepClear: regions.stripTipKeepsClear
        tutorialFrame: regions.tutorialFrame
        model: blockStrips.blocksModel
        // The functions' rows are made as the program starts; not again for the hero's last
        // animation after it, which holds the run on without running the program.
        runLists: game.runner.running ? zr_gameController.repFunctionsBlocks : null
        clientId: 0
        hero: blockStrips.player1.hero
        codeSended: blockStrips.player1.codeSended
        serverClickPlayButton: blockStrips.player1.serverClickPlayButton
        width: parent.width
        y: regions.height - regions.core.mainStripBottom - height
        height: regions.core.mainStripHeight
        visible: regions.core.mainStripShown
        onlyPath: !regions.core.secondStripShown
        anchors.horizontalCenter: parent.horizontalCenter
        backgroundColor: zr_style.colors[modeBar.stripBackground !== "" ? modeBar.stripBackground : "color2"]
        btnDeleteCode.objectName: "deleteCodeButton"
        btnDeleteCode.visible: (modeBar.state === "STATE_EVENT" || modeBar.state === "STATE_FUNCTION")
                               && !TwoPlayerRole.isServer
        btnDeleteCode.enabled: !!blockStrips.blocksModel && blockStrips.blocksModel.count > 0
                               && !zr_blocksController.gameRunning
        onDeleteCodeClicked: {
            regions.screen.btnDeleteCodeClicked()
            programLists.deleteCodeClicked()
        }
    }
    EditorLists {
        id: lists
        objectName: "containerLists"
        modeBar: regions.bar
        // A tip at a row leaves the bar's add and preview buttons in view.
        tipKeepsClear: modeBarView.listButtons
        width: parent.width
        height: regions.core.listsHeight
        visible: regions.core.listsShown
        anchors.bottom: parent.bottom
    }
    NavigationCenter {
        id: modeBarView
        objectName: "navigationCenter"
        modeBar: regions.bar
        hoverTips: !game.mobileVersion && !viewRoot.isAnyPopupVisible
        width: parent.width
        y: regions.height - regions.core.modeBarBottom - height
        height: regions.core.modeBarHeight
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: !zr_blocksController.gameRunning
    }
}
