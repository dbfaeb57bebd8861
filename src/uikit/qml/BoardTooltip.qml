import QtQuick
import Plunio.UiKit

// A white speech bubble with a pointer at its bottom, telling which action a board cell or a
// palette button offers. Shown by setting `state`; hide() returns it to "NULL" a second later.
Item {
    id: tooltip

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    property alias text: label.text
    property int timeout: 0
    // Item name whose picture the OBSTACLE state shows.
    property string dataKey: ""
    // Where the pointer sits: 'CENTER', 'LEFT' or 'RIGHT'.
    property string position: 'CENTER'
    // Icon of the action block at the bubble's left.
    property url actionIcon: zr_style.icons.actions.take
    readonly property url keyPicture: {
        if (dataKey === "")
            return ""
        const record = ItemTable.record(dataKey)
        return record && record.length > 1 && record[1] ? record[1] : ""
    }

    function hide() {
        // A second call while the timer runs does not push the end further away.
        if (!hideTimer.running)
            hideTimer.start()
    }

    // The text of key; fallback only while no table is loaded.
    function translated(key, fallback) {
        return qsTranslate("AppTexts", key, fallback)
    }

    state: "NULL"
    visible: state !== "NULL"
    implicitHeight: body.height + pointer.height / 2 + pointer.anchors.bottomMargin

    // The drop shadow needs the root's graphical-effects flag, which this edition leaves off.
    // The shadow is a shader program, which the software renderer does not run.
    layer.enabled: state !== "TEXT" && zr_style.useGraphicalEffects && GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: zr_style.useGraphicalEffects ? Qt.createComponent(Qt.resolvedUrl("TooltipShadow.qml")) : null

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 1000
        onTriggered: tooltip.state = "NULL"
    }

    Rectangle {
        id: pointer
        width: 20 * tooltip.vf
        height: width
        rotation: 45
        color: "white"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * tooltip.vf
        x: tooltip.position === 'LEFT' ? 2 * zr_style.radius
         : tooltip.position === 'RIGHT' ? tooltip.width - width - 2 * zr_style.radius
         : (tooltip.width - width) / 2
    }

    Rectangle {
        id: body
        width: tooltip.width
        height: 48 * tooltip.vf
        radius: 9
        color: "white"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pointer.y + pointer.height / 2 - height

        Rectangle {
            id: blockPicture
            objectName: "blockPicture"
            x: 3 * tooltip.vf
            anchors.verticalCenter: parent.verticalCenter
            width: 42 * tooltip.vf
            height: width
            radius: 9
            color: "#C6C84E"

            Image {
                anchors.centerIn: parent
                width: zr_style.icons.size.width
                height: zr_style.icons.size.height
                sourceSize.width: width
                sourceSize.height: height
                source: tooltip.actionIcon
            }
        }

        Item {
            id: textBox
            objectName: "textBox"
            x: blockPicture.x + blockPicture.width
            anchors.verticalCenter: parent.verticalCenter
            width: 72 * tooltip.vf
            height: 20 * tooltip.vf

            Header4 {
                id: label
                anchors.centerIn: parent
                color: "black"
                wrapMode: Text.NoWrap
            }
        }

        Image {
            id: keyImage
            objectName: "keyPicture"
            anchors.right: parent.right
            anchors.rightMargin: 3 * tooltip.vf
            anchors.verticalCenter: parent.verticalCenter
            width: 42 * tooltip.vf
            height: width
            sourceSize.width: width
            sourceSize.height: height
            visible: false
            source: visible ? tooltip.keyPicture : ""
        }
    }

    states: [
        State { name: "NULL" },
        State {
            name: "OBSTACLE"
            PropertyChanges { target: tooltip; width: 164 * tooltip.vf; actionIcon: zr_style.icons.actions.use
                              text: tooltip.translated("app.blocks.blockUseName", "Use") }
            PropertyChanges { target: keyImage; visible: String(tooltip.keyPicture) !== "" }
        },
        State {
            name: "GATHER"
            PropertyChanges { target: tooltip; width: 117 * tooltip.vf; actionIcon: zr_style.icons.actions.take
                              text: tooltip.translated("app.blocks.blockTakeName", "Collect") }
        },
        State {
            name: "PRESS"
            PropertyChanges { target: tooltip; width: 117 * tooltip.vf; actionIcon: zr_style.icons.actions.press
                              text: tooltip.translated("app.blocks.blockPressName", "Press") }
        },
        State {
            name: "PUSH"
            PropertyChanges { target: tooltip; width: 117 * tooltip.vf; actionIcon: zr_style.icons.actions.push
                              text: tooltip.translated("app.blocks.blockPushName", "Push") }
        },
        State {
            name: "TEXT"
            PropertyChanges { target: tooltip; width: label.paintedWidth + 20 * tooltip.vf; visible: true }
            PropertyChanges { target: pointer; width: 15 * tooltip.vf; anchors.bottomMargin: 0 }
            PropertyChanges { target: body; height: 36 * tooltip.vf }
            PropertyChanges { target: blockPicture; visible: false }
            PropertyChanges { target: textBox; x: (body.width - label.paintedWidth) / 2; width: label.paintedWidth }
        }
    ]
}
