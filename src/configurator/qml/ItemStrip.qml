import QtQuick
import QtQuick.Layouts

// A strip of 64 x 64 pictures to choose one from (items, heroes, enemies), the current one framed
// in yellow and the others in black.
ListView {
    id: strip

    // The picture URL of one entry of the model.
    property var picture: function(entry) { return zr_style.themePicture("modificators", entry.image) }
    // The width the strip may take at most.
    property real maximumWidth: 800

    Layout.preferredWidth: Math.min(contentWidth, maximumWidth)
    Layout.preferredHeight: 68
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    delegate: Rectangle {
        required property int index
        required property var modelData
        objectName: strip.objectName + "_" + index
        width: 68
        height: 68
        color: "transparent"
        border.width: 2
        border.color: strip.currentIndex === index ? "yellow" : "black"
        Image {
            anchors.centerIn: parent
            width: 64
            height: 64
            fillMode: Image.PreserveAspectFit
            source: strip.picture(modelData)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: strip.currentIndex = index
        }
    }
}
