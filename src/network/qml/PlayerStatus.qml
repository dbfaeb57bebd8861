import QtQuick
import Plunio.UiKit

// One player's block: its title ("Player I") over "Connected" / "Not connected" and its dot.
Item {
    id: status
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    required property string title
    required property bool connected
    // Key root of the two state texts ("app.views.viewMainPanel.clientVersion.").
    required property string keyRoot
    width: 202 * vf
    height: 62 * vf

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width
        text: status.title.toUpperCase()
        color: "white"
        font.family: zr_style.luckiestGuyRegular
        font.pixelSize: 32 * status.vf
        elide: Text.ElideRight
    }
    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 23 * status.vf
        spacing: 16 * status.vf
        Text {
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: Tr.text(status.keyRoot + (status.connected ? "playerConnected" : "playerDisconnected")).toUpperCase()
            color: "white"
            font.family: zr_style.luckiestGuyRegular
            font.pixelSize: 21 * status.vf
        }
        StatusDot {
            height: parent.height
            on: status.connected
        }
    }
}
