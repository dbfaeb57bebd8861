import QtQuick

// A ghost: its hero's front picture at half opacity, jumping along the recorded path.
RobotBase {
    id: ghost

    objectName: actor ? actor.objectName : ""
    orientation: 1
    batteryMode: false
    slides: false
    opacity: 0.5
    visible: replay ? replay.visible : false
}
