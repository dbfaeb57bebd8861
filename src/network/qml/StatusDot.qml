import QtQuick

// The round connection mark beside a player's state: green while connected, red otherwise.
Rectangle {
    property bool on: false
    width: height
    radius: height / 2
    border.width: 1.4
    border.color: "white"
    color: on ? "#39DC53" : "red"
}
