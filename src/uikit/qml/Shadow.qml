import QtQuick

// A marker the tutorial's tip bubble places next to the control it belongs to; draws nothing.
Rectangle {
    property Item controlItem: null
    width: 0
    height: 0
    color: "transparent"
}
