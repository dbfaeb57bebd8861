import QtQuick
import Plunio.UiKit

// One inventory cell: the item's picture with its count under it (shown from two up).
Item {
    id: cell

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // The item's picture.
    property url source: ""
    // The item's name, carried with the cell.
    property string type: ""
    // How many the hero holds.
    property int count: 1

    implicitWidth: 42 * vf
    implicitHeight: picture.height + countText.height

    Image {
        id: picture
        width: cell.width
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        source: cell.source
        sourceSize.width: zr_style.images.items.width
        sourceSize.height: zr_style.images.items.width
        fillMode: Image.PreserveAspectFit
    }
    Header4 {
        id: countText
        objectName: "itemCount"
        anchors.top: picture.bottom
        width: cell.width
        height: 10 * cell.vf
        isActive: true
        text: cell.count
        visible: cell.count > 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
