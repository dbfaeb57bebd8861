import QtQuick

// The picture of a hero or ghost, one cell square: the orientation pictures of its row in the
// characters table, and the animation frame the core announces. Its place follows the core's
// reference point (the middle of the bottom edge): a slide over `slideDuration`, or a jump.
Item {
    id: base

    // The core object drawn (a Hero or a Ghost); its objectName is the hero id.
    property var actor: null
    // Side of one board cell in pixels.
    property real stepSize: 0
    // Reference point as fractions of the size, from the top-left corner.
    property real orginX: 0.5
    property real orginY: 1
    // 0 right, 1 down (front), 2 left, 3 up (back).
    property int orientation: actor && actor.orientation !== undefined ? actor.orientation : 1
    property bool batteryMode: actor && actor.batteryMode !== undefined ? actor.batteryMode : false
    // Orientation pictures are hidden (death, bump frames).
    property bool hideOrientation: false

    readonly property var row: actor ? charactersModel.getCharacter(actor.objectName) : null

    function picture(role) {
        if (!row)
            return ""
        const battery = batteryMode && row[role + "_battery"] ? row[role + "_battery"] : ""
        const name = battery !== "" ? battery : row[role]
        return name ? zr_style.characterPicture(name) : ""
    }
    readonly property url frontSource: picture("front_image")
    readonly property url backSource: picture("back_image")
    readonly property url leftSource: picture("left_image")
    readonly property url rightSource: picture("right_image")
    // The orientation picture shown now: facing right shows left_image (the "-right" file).
    readonly property url shownSource: orientation === 0 ? leftSource
                                     : orientation === 2 ? rightSource
                                     : orientation === 3 ? backSource : frontSource

    function place() {
        if (!actor || stepSize <= 0)
            return
        const p = actor.position
        const tx = p.x - orginX * width
        const ty = p.y - orginY * height
        const ms = actor.slideDuration !== undefined ? actor.slideDuration : 0
        slide.stop()
        if (ms > 0) {
            slideX.to = tx
            slideY.to = ty
            slideX.duration = ms
            slideY.duration = ms
            slide.start()
        } else {
            x = tx
            y = ty
        }
    }

    width: stepSize
    height: stepSize
    onStepSizeChanged: place()
    Component.onCompleted: place()

    Connections {
        target: base.actor
        function onPositionChanged() { base.place() }
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { id: slideX; target: base; property: "x" }
        NumberAnimation { id: slideY; target: base; property: "y" }
    }

    Image {
        anchors.fill: parent
        visible: !base.hideOrientation
        source: base.shownSource
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
