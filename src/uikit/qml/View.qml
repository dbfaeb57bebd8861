import QtQuick

// Base of every screen and full-window dialog. Reports its size to the layout system, which
// is how the whole interface learns the window size and picks its scale step.
Item {
    id: view
    objectName: "View"
    width: 1024
    height: 768

    // The rectangle filling the view; screens recolour it (often "transparent") or hide it.
    property alias background: viewBackground

    onWidthChanged: zr_layoutSystem.displayWidth = width
    onHeightChanged: zr_layoutSystem.displayHeight = height

    Rectangle {
        id: viewBackground
        anchors.fill: parent
        color: "darkgrey"
    }
}
