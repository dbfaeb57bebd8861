import QtQuick
import Plunio.Tutorial

// The tutorial's layer over the composition root: the mask with its bubble, drawn from the
// published tutorial's engine (`tutorial`), which runs the loaded script. Others end a tutorial
// by raising endTutorial(); the engine raises it too when a list has faded out or the child skips.
TutorialScene {
    id: _tutorial

    // The levels that have a tutorial (positions in the level list).
    readonly property var tutorialLevelIndex: tutorial.engine.tutorialLevelIndex
    readonly property alias mask: mask
    // The lesson ran to its last step: the popups it left open stay for the child.
    readonly property bool completed: tutorial.engine.completed
    signal endTutorial()

    // Starts the tutorial of that level; false when the script has none.
    function init(levelIndex) { return tutorial.engine.init(levelIndex) }

    anchors.fill: parent
    publishedTutorial: tutorial

    onEndTutorial: tutorial.engine.finish()
    Connections {
        target: tutorial.engine
        function onEndTutorial() { _tutorial.endTutorial() }
    }

    Mask {
        id: mask
        objectName: "mask"
        bubble: tutorial.engine.tooltip
    }
}
