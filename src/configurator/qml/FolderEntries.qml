import QtQuick
import QtQuick.Controls
import Plunio.UiKit

// The folders and level files of the folder a file dialog shows (`choice.entries`), one row
// each, the folders marked; a press raises picked(). The entry named `chosenName` stands out.
ListView {
    id: entries

    required property var choice
    required property string entryPrefix
    property string chosenName: ""
    property string emptyText: ""
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal picked(int index, string name, bool isFolder)

    clip: true
    model: choice.entries
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { visible: entries.contentHeight > entries.height }
    delegate: Rectangle {
        required property var modelData
        required property int index
        objectName: entries.entryPrefix + modelData.name
        width: entries.width - 12 * entries.vf
        height: 36 * entries.vf
        color: !modelData.isFolder && modelData.name === entries.chosenName ? zr_style.colors.color13
               : entryArea.containsMouse ? zr_style.colors.color1 : "transparent"
        radius: zr_style.radius
        Header2 {
            anchors.left: parent.left
            anchors.leftMargin: 12 * entries.vf
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: (modelData.isFolder ? "\u25B8 " : "") + modelData.name + (modelData.isFolder ? "/" : "")
            isActive: modelData.isFolder || modelData.name === entries.chosenName
        }
        MouseArea {
            id: entryArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: entries.picked(index, modelData.name, modelData.isFolder)
        }
    }
    Header3 {
        visible: entries.count === 0
        anchors.centerIn: parent
        text: entries.emptyText
        isActive: false
    }
}
