import QtQuick
import QtQuick.Window

// The player's plain document viewer: a maximised window around one document.
Window {
    visible: true
    visibility: Window.Maximized
    width: 1024
    height: 768
    color: "black"
}
