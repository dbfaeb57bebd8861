import QtQuick

// A tutorial script of one level, enough to see the loader's wiring.
Item {
    property var tutorialLevelIndex: [0]
    signal endTutorial()
    function init(levelIndex) { return tutorialLevelIndex.indexOf(levelIndex) !== -1 }
}
