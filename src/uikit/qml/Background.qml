import QtQuick

// The screens' picture background: green with the gameplay picture centred at full height, the
// whole darkened. The darkening is drawn into the picture at build time, so no screen keeps an
// off-screen copy of the window for it.
Item {
    id: root
    anchors.fill: parent

    // Only where the picture leaves the sides free (a window wider than the picture's 16:9):
    // the picture is opaque, so the renderer would otherwise fill the window twice.
    Rectangle {
        anchors.fill: parent
        // "#028543" darkened as the picture is.
        color: "#004E16"
        visible: picture.status !== Image.Ready || picture.width < root.width
    }
    Image {
        id: picture
        anchors.centerIn: parent
        height: parent.height
        width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
        source: zr_style.images.background.gameplay_dimmed
        fillMode: Image.Stretch
        asynchronous: false
    }
}
