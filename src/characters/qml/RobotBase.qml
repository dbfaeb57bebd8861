import QtQuick
import Plunio.Characters

// The picture of a hero or ghost, one cell square: the orientation pictures of its row in the
// characters table, and the animation frame the core announces. The core names the cell it
// stands on; this view alone knows how large a cell is drawn, and slides the picture from cell
// to cell in cell units, so a board laid out again (late, or in a resized window) keeps every
// picture on its cell, even in the middle of a slide.
Item {
    id: base

    // The core object drawn (a Hero or a Ghost); its objectName is the hero id. It reads null
    // once the core has destroyed it.
    property QtObject actor: null
    // The actor as what it is: the other one is null.
    readonly property HeroActor hero: actor as HeroActor
    readonly property GhostActor replay: actor as GhostActor
    // Side of one board cell in pixels, and the board's columns (the board view's).
    property real stepSize: 0
    property int columns: 0
    // Whether a change of cell slides over the actor's slideDuration (a ghost jumps).
    property bool slides: true
    // Reference point as fractions of the size, from the top-left corner.
    property real orginX: 0.5
    property real orginY: 1
    // 0 right, 1 down (front), 2 left, 3 up (back).
    property int orientation: hero ? hero.orientation : 1
    property bool batteryMode: hero ? hero.batteryMode : false
    // Orientation pictures are hidden (death, bump frames).
    property bool hideOrientation: false
    // The column and row drawn now, in cells (between two cells while sliding).
    property real drawnColumn: 0
    property real drawnRow: 0
    // The first placement of a picture made while its actor is under way is a jump.
    property bool placedOnce: false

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
        const cell = hero ? hero.cell : replay ? replay.cell : -1
        if (columns <= 0 || cell < 0)
            return
        const toColumn = cell % columns
        const toRow = Math.floor(cell / columns)
        const ms = slides && placedOnce && hero ? hero.slideDuration : 0
        slide.stop()
        if (ms > 0) {
            slideColumn.to = toColumn
            slideRow.to = toRow
            slideColumn.duration = ms
            slideRow.duration = ms
            slide.start()
        } else {
            drawnColumn = toColumn
            drawnRow = toRow
        }
        placedOnce = true
    }

    width: stepSize
    height: stepSize
    // The reference point lies 0.45 cell right of and 0.9 cell below the cell's corner.
    x: (drawnColumn + 0.45) * stepSize - orginX * width
    y: (drawnRow + 0.9) * stepSize - orginY * height
    onColumnsChanged: {
        placedOnce = false
        place()
    }
    Component.onCompleted: place()

    Connections {
        target: base.hero
        function onCellChanged() { base.place() }
    }
    // A ghost's cell changes with its place on the path.
    Connections {
        target: base.replay
        function onPositionChanged() { base.place() }
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { id: slideColumn; target: base; property: "drawnColumn" }
        NumberAnimation { id: slideRow; target: base; property: "drawnRow" }
    }

    Image {
        anchors.fill: parent
        visible: !base.hideOrientation
        source: base.shownSource
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
