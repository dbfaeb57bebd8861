import QtQuick

// The player's blob tracker: it turns the marks the camera sees into touches on the window.
// Without a camera (a developer's machine) it has no frames and reports no blobs.
QtObject {
    property var frameSource: null
    // The viewer window that shows the tracker's preview.
    property var previewTarget: null
    property bool enabled: false
    property bool simulateTouch: true
    property bool simulateMouse: false
    // The tracker's settings: one record of every option (see interactionSettings).
    property var settings: ({})
    // The area the simulated input covers: {scaled, width, height}.
    property var inputArea: ({})
    readonly property var blobs: frameSource ? frameSource.blobs : []
}
