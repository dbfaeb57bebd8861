import QtQuick
import Plunio.UiKit

// A hero's inventory panel: the hero's picture on top, the items it carries below (moved only
// by the arrows when they overflow), and in battery mode a gauge of the hero's energy beside
// the panel: left of main's, right of every other hero's.
Item {
    id: panel

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // The hero id: chooses the gauge's side and colours.
    property string heroName: ""
    // The hero's inventory model (a player controller's invertory).
    property var model: null
    property url heroIcon: zr_style.images.characters.hero1
    property color backgroundColor: zr_style.colors.color14
    // The hero whose energy the gauge shows; a stand-in until the board panel has one.
    property var robot: placeholderHero
    readonly property alias list: items
    readonly property alias batteryView: gauge
    readonly property bool overflowing: items.contentHeight > itemArea.height

    signal clear()
    onClear: if (model) model.clear()

    implicitWidth: 42 * vf
    implicitHeight: 329 * vf

    QtObject {
        id: placeholderHero
        property int energy: 100
        property int maxEnergy: 200
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: zr_style.colors.color1
        radius: zr_style.radius
    }

    // The battery gauge: a silhouette with the energy cells, bottom cell first.
    Item {
        id: gauge
        objectName: "batteryView"
        visible: game.batteryMode
        width: 28 * panel.vf
        height: panel.height
        x: panel.heroName === "main" ? -width - 1 : panel.width + 1
        readonly property bool mainHero: panel.heroName === "main"
        readonly property color bodyColor: mainHero ? "#2E6CB8" : "#C71D20"
        readonly property color darkColor: mainHero ? "#0E3B72" : "#7D0002"
        readonly property int cellSize: zr_gameController.energyCellSize
        readonly property int cells: panel.robot && cellSize > 0 ? Math.floor(panel.robot.maxEnergy / cellSize) : 0

        Rectangle {
            id: body
            width: gauge.width
            height: gauge.height - gauge.width
            anchors.bottom: parent.bottom
            radius: zr_style.radius / 2
            color: gauge.bodyColor
        }
        Rectangle {
            width: 15 * panel.vf
            height: 8 * panel.vf
            radius: zr_style.radius / 3
            color: gauge.bodyColor
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.y - height + zr_style.radius / 3
        }
        Column {
            id: cellColumn
            width: gauge.width
            height: gauge.height - gauge.width - zr_style.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: zr_style.spacing / 2
            spacing: zr_style.spacing / 3
            // Turned over, so cell 0 is the bottom one.
            rotation: 180
            // The cells are made only while the gauge is on.
            Repeater {
                model: game.batteryMode ? gauge.cells : 0
                delegate: Rectangle {
                    required property int index
                    objectName: "energyCell" + index
                    readonly property bool lit: panel.robot && panel.robot.energy > index * gauge.cellSize
                    width: gauge.width * 0.8
                    height: gauge.cells > 0
                            ? (cellColumn.height - (gauge.cells - 1) * cellColumn.spacing) / gauge.cells : 0
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    radius: zr_style.radius / 2
                    border.width: 2
                    border.color: gauge.darkColor
                    color: lit ? gauge.darkColor : "transparent"
                }
            }
        }
    }

    Column {
        anchors.fill: parent

        // The head: square, top corners rounded.
        Item {
            id: head
            objectName: "containerInvertoryIcon"
            width: panel.width
            height: width
            Rectangle {
                anchors.fill: parent
                radius: zr_style.radius
                color: zr_style.colors.color1
            }
            Rectangle {
                width: parent.width
                height: parent.height / 2
                anchors.bottom: parent.bottom
                color: zr_style.colors.color1
            }
            Image {
                anchors.centerIn: parent
                width: zr_style.icons.size.width * 1.5
                height: zr_style.icons.size.height * 1.5
                sourceSize.width: width
                sourceSize.height: height
                source: panel.heroIcon
                fillMode: Image.PreserveAspectFit
            }
        }

        Item {
            id: itemArea
            objectName: "containerInvertoryItems"
            width: panel.width
            height: panel.height - head.height
            clip: true

            ListView {
                id: items
                objectName: "lvInvertoryItems"
                width: parent.width
                anchors.top: btnArrowUp.bottom
                anchors.bottom: btnArrowDown.top
                spacing: zr_style.spacing
                interactive: false
                model: panel.model
                delegate: InvertoryItem {
                    // The entry's roles: modelData (the item's name), image and count.
                    required property var model
                    width: items.width
                    type: model.modelData
                    source: zr_style.themePicture("modificators", model.image)
                    count: model.count
                }
            }
            Rectangle {
                objectName: "fadeOverlay"
                anchors.fill: parent
                visible: panel.overflowing
                gradient: Gradient {
                    GradientStop { position: 0.0; color: panel.backgroundColor }
                    GradientStop { position: 0.10; color: panel.backgroundColor }
                    GradientStop { position: 0.15; color: "transparent" }
                    GradientStop { position: 0.85; color: "transparent" }
                    GradientStop { position: 0.90; color: panel.backgroundColor }
                    GradientStop { position: 1.0; color: panel.backgroundColor }
                }
            }
            IconButton {
                id: btnArrowDown
                objectName: "btnArrowDown"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.overflowing
                height: visible ? 42 * panel.vf : 0
                backgroundVisible: false
                sourceTextIcon: zr_style.icons.material.keyboard_arrow_down
                onClicked: items.flick(0, -300)
            }
            IconButton {
                id: btnArrowUp
                objectName: "btnArrowUp"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.overflowing
                height: visible ? 42 * panel.vf : 0
                backgroundVisible: false
                sourceTextIcon: zr_style.icons.material.keyboard_arrow_up
                onClicked: items.flick(0, 300)
            }
        }
    }
}
