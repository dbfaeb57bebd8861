import QtQuick
import Plunio.UiKit

// A row of the program or function preview: its start picture or name, its blocks as a
// read-only strip, and on the current row its edit, delete and coding buttons. Height 130 f.
Item {
    id: entry

    required property int index
    required property bool isCurrentIndex
    // The row's block list (null while the preview does not hold the lists).
    required property var blocks
    // The start picture (programs) or the caption (functions).
    property url picture: ""
    property string caption: ""
    property string codingText: ""
    // The edit and delete buttons are offered (the coding button always is).
    property bool managed: true

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal entryClicked(int index)
    signal btnCodeClicked()
    signal btnRemoveClicked()
    signal btnEditClicked()

    width: ListView.view ? ListView.view.width : 1024
    height: 130 * vf

    MouseArea { anchors.fill: parent; onClicked: entry.entryClicked(entry.index) }
    Row {
        height: parent.height
        Item {
            width: entry.caption !== "" ? 130 * vf : 40 * vf
            height: entry.height
            Image {
                anchors.centerIn: parent
                visible: entry.caption === ""
                width: 40 * vf
                height: width
                fillMode: Image.PreserveAspectFit
                source: entry.picture
            }
            Header3 {
                anchors.centerIn: parent
                visible: entry.caption !== ""
                text: entry.caption
            }
        }
        BlocksPath {
            model: entry.blocks
            width: entry.width * 0.72
            height: entry.height
            backgroundColor: "transparent"
            enableBlockClick: false
            Component.onCompleted: switchToGameRun()
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: zr_style.spacing
        visible: entry.isCurrentIndex
        ButtonEditor {
            objectName: "previewEditButton"
            visible: entry.managed
            height: 36 * vf
            width: height
            onClicked: entry.btnEditClicked()
        }
        ButtonBin {
            objectName: "previewRemoveButton"
            visible: entry.managed
            height: 36 * vf
            width: height
            onClicked: entry.btnRemoveClicked()
        }
        Button {
            height: 36 * vf
            backgroundColor: zr_style.colors.color5
            text: entry.codingText
            onClicked: entry.btnCodeClicked()
        }
    }
}
