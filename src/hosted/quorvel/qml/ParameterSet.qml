import QtQuick

// The player's parameter set of an application: what its configuration screens offer and how
// the player lays the application out.
QtObject {
    property bool configScreensAvailable: true
    property bool profilesSupport: false
    property bool multiAppsModeAvailable: false
    // Narrowest workspace (width by height) the application accepts.
    property real minWorkspaceAspectRatio: 0
    // The player lays the application out at a fixed resolution while this is on.
    property bool forcedResolution: true
    // Groups of parameters: records {title, parameters: [names]}.
    property var groups: []
}
