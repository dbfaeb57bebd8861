import QtQuick

// A clipped vertical list of program or function rows (1024 × 400 at start).
ListView {
    id: list

    // The rows were all taken away (another level opens): the rows that come next start again
    // at the first one, whichever row was current before.
    property bool emptied: false

    width: 1024
    height: 400
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onCountChanged: {
        if (count === 0) {
            emptied = true
        } else if (emptied) {
            emptied = false
            currentIndex = 0
        }
    }
}
