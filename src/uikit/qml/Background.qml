import QtQuick
import Qt5Compat.GraphicalEffects

// The screens' picture background: green with the gameplay picture centred at full height,
// the whole darkened by a gamma adjustment.
Item {
    id: root
    anchors.fill: parent

    Item {
        id: picture
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: "#028543"
        }
        Image {
            id: backgroundImage
            anchors.centerIn: parent
            height: parent.height
            width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
            source: zr_style.images.background.gameplay
            fillMode: Image.Stretch
            asynchronous: true
        }
    }

    GammaAdjust {
        anchors.fill: picture
        source: picture
        gamma: 0.55
    }
}
