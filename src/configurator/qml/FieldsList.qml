import QtQuick
import Plunio.Board

// A horizontal strip of palette entries or field records to choose from (the random-field
// dialog's lists); the current entry has a yellow border while the strip is enabled.
ListView {
    id: list

    enum Type { Fields = 1, Modificator = 2, Both = 3 }
    // Fields: the entry's image as background; Modificator: as foreground; Both: image as
    // background and foreground as foreground.
    property int type: 1

    orientation: ListView.Horizontal
    clip: true
    spacing: 4
    delegate: Item {
        id: entry
        required property int index
        objectName: list.objectName + "_" + index
        required property var modelData
        readonly property var record: modelData && modelData.type !== undefined ? modelData
                                                                               : list.model.get(index)
        width: list.height
        height: list.height
        Field {
            anchors.fill: parent
            type: entry.record.type || ""
            fieldBackground: list.type !== 2 ? (entry.record.image || "") : ""
            fieldForeground: list.type === 2 ? (entry.record.image || "")
                                             : (list.type === 3 ? (entry.record.foreground || "") : "")
            textVisible: true
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "yellow"
            border.width: 4
            visible: list.enabled && list.currentIndex === entry.index
        }
        MouseArea {
            anchors.fill: parent
            onClicked: list.currentIndex = entry.index
        }
    }
}
