import QtQuick
import Plunio.UiKit

// The code editor's regions of the gameplay screen, stacked up from the screen's bottom edge
// as the core's height chain places them: the palette, up to three program strips, the mode
// bar and the lists container. Until the code editor's own components are hosted here, each
// region is a stand-in of the right object name, size and state.
Item {
    id: regions

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property var core: gameplayScreen
    // The gameplay screen that hosts the regions.
    required property Item screen

    readonly property alias toolbarCenter: modeBarView
    readonly property alias toolbarBlocksObj: palette
    readonly property alias containerBlocks: strip0
    readonly property alias containerBlocks1: strip1
    readonly property alias containerBlocks2: strip2
    readonly property alias containerLists: lists

    function clearPalette(category) { palette.category = category === "" ? "move" : category }
    // The screen's own share of Play: both strips count as shown, the preview forgets.
    function playPressed() {
        strip0.serverClickPlayButton = true
        strip1.serverClickPlayButton = true
    }

    component Strip: Rectangle {
        property var model: null
        property bool serverClickPlayButton: true
        property bool running: false
        function switchToGameplay(keepScroll) { running = false }
        function switchToGameRun() { running = true }
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        color: zr_style.colors.color2
    }

    Rectangle {
        id: palette
        objectName: "blocksToolbar"
        property string category: "move"
        anchors.bottom: parent.bottom
        width: parent.width
        height: regions.core.paletteHeight
        visible: regions.core.paletteShown
        enabled: !zr_blocksController.gameRunning && !modeBar.repairVisible
        color: zr_style.colors.color1
        opacity: enabled ? 1 : 0.4
    }
    Strip {
        id: strip2
        objectName: "containerBlocks2"
        anchors.bottom: parent.bottom
        height: regions.core.thirdStripHeight
        visible: regions.core.thirdStripShown
        model: blockStrips.blocksModel2
        running: true
    }
    Strip {
        id: strip1
        objectName: "containerBlocks1"
        y: regions.height - regions.core.secondStripBottom - height
        height: regions.core.secondStripHeight
        visible: regions.core.secondStripShown
        model: blockStrips.blocksModel1
        running: true
    }
    Strip {
        id: strip0
        objectName: "blockPath"
        y: regions.height - regions.core.mainStripBottom - height
        height: regions.core.mainStripHeight
        visible: regions.core.mainStripShown
        model: blockStrips.blocksModel
    }
    Rectangle {
        id: lists
        objectName: "containerLists"
        anchors.bottom: parent.bottom
        width: parent.width
        height: regions.core.listsHeight
        visible: regions.core.listsShown
        color: zr_style.colors.color2
        opacity: 0.7
    }
    Rectangle {
        id: modeBarView
        objectName: "navigationCenter"
        // The mode bar's state is the editor's mode bar object's.
        state: modeBar.state
        states: [
            State { name: "STATE_EVENT" }, State { name: "STATE_FUNCTION" }, State { name: "STATE_EVENTS" },
            State { name: "STATE_FUNCTIONS" }, State { name: "STATE_EVENTS_PREVIEW" },
            State { name: "STATE_FUNCTIONS_PREVIEW" }
        ]
        readonly property alias resetGameBtn: repair
        function switchStateTo(name) { modeBar.switchStateTo(name) }
        y: regions.height - regions.core.modeBarBottom - height
        width: parent.width
        height: regions.core.modeBarHeight
        enabled: !zr_blocksController.gameRunning
        color: zr_style.colors.color1
        // The repair overlay after a failed run: one press mends the program.
        MouseArea {
            id: repair
            objectName: "resetGameBtn"
            anchors.fill: parent
            visible: modeBar.repairVisible
            onClicked: modeBar.repairAccepted()
            Rectangle {
                anchors.fill: parent
                color: zr_style.colors.color13
            }
        }
    }
}
