import QtQuick

// Takes every press over its area, so nothing beneath can be touched.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: (wheel) => wheel.accepted = true
}
