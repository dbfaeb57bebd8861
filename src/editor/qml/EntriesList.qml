import QtQuick

// A clipped vertical list of program or function rows (1024 × 400 at start).
ListView {
    width: 1024
    height: 400
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
