import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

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
    property alias btnDeleteCode: deleteButton

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property real bw: zr_style.block.width
    readonly property real gap: zr_style.spacing / 2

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
    function flickToVisibleBlock(item) {
        if (!item || view.contentWidth <= view.width)
            return
        const t = item.mapToItem(row, 0, 0).x - (bw + gap)
        const end = view.contentWidth - view.width
        view.contentX = t <= 0 ? 0 : t > end - (bw + gap) ? end : t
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
    }

    Flickable {
        id: view
        objectName: "stripView"
        anchors.left: leftArrow.right
        anchors.right: rightArrow.left
        anchors.leftMargin: gap
        anchors.rightMargin: gap
        height: parent.height
        clip: true
        contentWidth: row.width + 2 * gap
        contentHeight: height
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentX { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        BlockRow {
            id: row
            y: (view.height - zr_style.block.heightExpanded) / 2
            list: strip.model
        }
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

    Connections {
        target: programEditor
        function onBlockCreatedAndSelected(created, list) {
            if (!strip.autoBlocksFlick || view.contentWidth <= view.width)
                return
            view.contentX = Math.max(0, view.contentWidth - view.width)
        }
    }
}
