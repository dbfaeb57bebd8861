import QtQuick

// A hero on the board: its pictures, the bump and collect frames, and its death (a death
// picture, or shrinking away over 500 ms).
RobotBase {
    id: robot

    readonly property bool death: hero ? hero.death : false
    readonly property bool isAnimated: hero ? hero.isAnimated : false
    readonly property string frame: hero ? hero.animationFrame : ""

    objectName: actor ? actor.objectName : ""
    visible: hero ? hero.placed : false
    hideOrientation: death || isAnimated

    Image {
        id: deathPicture
        anchors.fill: parent
        visible: robot.death
        source: robot.death && robot.hero && robot.hero.deathPicture && robot.row
                && robot.row[robot.hero.deathPicture] ? zr_style.characterPicture(robot.row[robot.hero.deathPicture]) : ""
        fillMode: Image.PreserveAspectFit
    }

    Image {
        anchors.fill: parent
        source: zr_style.themePicture("animations", robot.frame)
        fillMode: Image.PreserveAspectFit
    }

    // A death without a picture of its own (water, an enemy, b2's deaths) shrinks the hero.
    readonly property bool shrinking: death && hero && (hero.vanishing || deathPicture.source == "")
    onShrinkingChanged: if (shrinking) shrink.start()
    NumberAnimation {
        id: shrink
        target: robot
        property: "scale"
        to: 0
        duration: 500
        easing.type: Easing.InOutQuad
    }
}
