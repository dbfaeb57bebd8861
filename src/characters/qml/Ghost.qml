import QtQuick

// A ghost: its hero's front picture at half opacity, jumping along the recorded path.
RobotBase {
    id: ghost

    // An actor the board has just let go of reads as undefined until the ghost goes too.
    objectName: actor && actor.objectName !== undefined ? actor.objectName : ""
    orientation: 1
    batteryMode: false
    slides: false
    opacity: 0.5
    visible: actor && actor.visible !== undefined ? actor.visible : false
}
