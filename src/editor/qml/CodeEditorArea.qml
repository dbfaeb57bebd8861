import QtQuick

// The code editor's regions in the order the gameplay screen stacks them: the mode bar, the
// three program strips (the second and third only in a run of several programs), the palette
// and, in the list states, the list area in place of the strip and the palette. The gameplay
// screen may place the regions itself; this arrangement is the one its Parts give.
Item {
    id: area

    // The palette's action counter (none: not shown).
    property var actionCounter: null
    // The gameplay screen's run view with more than one or two programs.
    property bool secondStripShown: false
    property bool thirdStripShown: false
    // The mode bar's side buttons name their side under the pointer.
    property bool hoverTips: true

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // The mode-bar core (its views take it as their `modeBar`).
    readonly property var bar: modeBar
    property alias modeBarView: modeBarView
    property alias mainStrip: mainStrip
    property alias palette: paletteView

    width: 1024 * vf
    height: modeBarView.height + 184 * vf + paletteView.height

    NavigationCenter {
        id: modeBarView
        modeBar: area.bar
        hoverTips: area.hoverTips
        anchors.bottom: mainStrip.top
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: !zr_blocksController.gameRunning
    }
    BlocksPath {
        id: mainStrip
        objectName: "blockPath"
        model: blockStrips.blocksModel
        clientId: 0
        visible: area.bar.blocksToolbarVisible || zr_blocksController.gameRunning
        onlyPath: !area.secondStripShown
        height: area.bar.state === "STATE_EVENTS_PREVIEW" ? 330 * vf
                : area.secondStripShown && !area.thirdStripShown ? 130 * vf
                : area.secondStripShown ? 110 * vf : 184 * vf
        backgroundColor: zr_style.colors[area.bar.stripBackground !== "" ? area.bar.stripBackground : "color2"]
        anchors.bottom: area.secondStripShown ? secondStrip.top : paletteView.top
        anchors.horizontalCenter: parent.horizontalCenter
        btnDeleteCode.objectName: "deleteCodeButton"
        btnDeleteCode.visible: area.bar.state === "STATE_EVENT" || area.bar.state === "STATE_FUNCTION"
        // Replacing the program under a running engine is refused.
        btnDeleteCode.enabled: !!blockStrips.blocksModel && blockStrips.blocksModel.count > 0
                               && !zr_blocksController.gameRunning
        onDeleteCodeClicked: programLists.deleteCodeClicked()
    }
    BlocksPath {
        id: secondStrip
        model: blockStrips.blocksModel1
        runningIndex: 1
        clientId: 1
        visible: area.secondStripShown
        height: area.thirdStripShown ? 110 * vf : 130 * vf
        anchors.bottom: area.thirdStripShown ? thirdStrip.top : parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        Component.onCompleted: switchToGameRun()
    }
    BlocksPath {
        id: thirdStrip
        model: blockStrips.blocksModel2
        runningIndex: 2
        visible: area.thirdStripShown
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        Component.onCompleted: switchToGameRun()
    }
    BlocksToolbar {
        id: paletteView
        palette: blocksPalette
        selectedBlockModel: mainStrip.model
        visible: area.bar.blocksToolbarVisible && !area.secondStripShown
        enabled: !zr_blocksController.gameRunning && !area.bar.repairVisible
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        counter: area.actionCounter
        blockCateogryBackgroundColor: zr_style.colors[area.bar.paletteBackground]
        onUserAddedBlock: (name, group, block) => blockPopups.processAddBlockFromToolbar(block)
        onUserAddedNewFunction: programLists.addFunctionClicked(true)
        onUserEditFunction: (funcId, fName, index) => programLists.processEditFunctionFromToolbar(funcId, fName, index)
    }
    EditorLists {
        modeBar: area.bar
        width: parent.width
        height: 184 * vf + paletteView.height
        anchors.bottom: parent.bottom
    }
}
