import QtQuick
import Quorvel

// Floor and wall projection: the player's camera and blob tracker turn the children's pens
// seen on the projection into touches on the window.
Item {
    id: interaction
    anchors.fill: parent

    // The root that hosts the interaction (its interactionEnabled and debug mode).
    required property var appRoot

    readonly property var requiredDevices: [
        { "device": "Camera", "params": { "filters_presset": "x-draw" } },
        { "device": "Illuminator", "params": { "power": "0" } }
    ]
    readonly property var blobs: tracker.blobs
    // Read from the device manager once, when the item is complete.
    property var trackerOptions: ({})
    property var displayOptions: ({})

    Component.onCompleted: {
        trackerOptions = deviceManager.getTrackerOptions()
        displayOptions = deviceManager.getDisplayOptions()
    }

    BlobTracker {
        id: tracker
        objectName: "blobTracker"
        frameSource: deviceManager.frameSource
        previewTarget: interaction.appRoot
        enabled: interaction.appRoot.interactionEnabled
        simulateTouch: true
        simulateMouse: settings.useSimulateMouse
        settings: interactionSettings.trackerSettings(interaction.trackerOptions)
        inputArea: interactionSettings.inputArea(interaction.displayOptions)
    }

    CameraFramePreview {
        objectName: "cameraFramePreview"
        anchors.fill: parent
        opacity: 0.5
        frameSource: deviceManager.frameSource
        visible: interaction.appRoot._DEBUG_MODE
                 || (deviceManager.showCameraPreviewWhenNoBackground && interaction.appRoot.interactionEnabled)
    }
}
