import QtQuick
import QtTest
import Plunio.Shell
import Plunio.UiKit
import Plunio.Board

// The composition root's item with the shared objects of a fresh composition root.
TestCase {
    name: "MainLayout"
    width: 1024
    height: 768
    visible: true
    when: windowShown

    MainLayout { id: layout; width: 1024; height: 768 }

    function test_startState() {
        compare(layout.tooltipsAtLevelsEnabled, true)
        compare(layout.tutorialLoader.active, false)
        compare(layout.tutorialLoader.visible, false)
        compare(layout.tutorialLoader.asynchronous, true)
        compare(layout.webSocketType, 0)
        compare(layout.gameObj, game)
        compare(layout.levelIndex, game.levelIndex)
    }

    function test_hiddenSequencesToggle() {
        layout.hiddenKeyPressed("J"); layout.hiddenKeyPressed("Y"); layout.hiddenKeyPressed("H")
        compare(zr_gameController.isDeveloperMode, true)
        layout.hiddenKeyPressed("H")
        compare(zr_gameController.isDeveloperMode, true)
        layout.hiddenKeyPressed("J"); layout.hiddenKeyPressed("Y"); layout.hiddenKeyPressed("H")
        compare(zr_gameController.isDeveloperMode, false)
        layout.hiddenKeyPressed("J"); layout.hiddenKeyPressed("T")
        compare(layout.tooltipsAtLevelsEnabled, false)
        compare(layout.devModeShortcut, "JT")
        layout.hiddenKeyPressed("J"); layout.hiddenKeyPressed("T")
        compare(layout.tooltipsAtLevelsEnabled, true)
    }

    function test_ctrlKeysReachTheSequence() {
        keyClick(Qt.Key_J, Qt.ControlModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        keyClick(Qt.Key_H, Qt.ControlModifier)
        compare(zr_gameController.isDeveloperMode, true)
        // Developer loads are on now; with no reference solution only the mode bar switches.
        keyClick(Qt.Key_L, Qt.ControlModifier)
        compare(modeBar.state, "STATE_EVENT")
        keyClick(Qt.Key_J, Qt.ControlModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        keyClick(Qt.Key_H, Qt.ControlModifier)
        compare(zr_gameController.isDeveloperMode, false)
    }

    function test_developerLoadsNeedDeveloperMode() {
        compare(zr_gameController.isDeveloperMode, false)
        modeBar.switchStateTo("STATE_FUNCTION")
        keyClick(Qt.Key_L, Qt.ControlModifier)
        keyClick(Qt.Key_U, Qt.ControlModifier)
        compare(modeBar.state, "STATE_FUNCTION")
        modeBar.switchStateTo("STATE_EVENT")
    }

    function test_forwardingOperations() {
        layout.initLevelsModel(["file::/levels/basic-1.json", "file::/levels/basic-2.json"])
        compare(globalLevelList.count, 2)
        compare(globalLevelList.get(1).levelURL, "file::/levels/basic-2.json")
        var resets = gameDialogs.resetCount
        layout.resetToMainMenu()
        verify(gameDialogs.resetCount > resets)
        compare(viewRoot.levelIndex, 0)
        layout.loadCodeFromDB({})
        compare(game.playerCode, true)
    }

    // What the layers below take from the shell instead of naming the shared objects above them:
    // whether the pointer is a finger (as a hosting root sets the edition on the game), the items'
    // table and the board views' switches.
    function test_handsTheLowerLayersWhatTheyFollow_data() {
        return [
            { tag: "mobile edition", set: function(on) { game.mobileVersion = on } },
            { tag: "floor edition", set: function(on) { game.floorVersion = on } },
        ]
    }
    function test_handsTheLowerLayersWhatTheyFollow(data) {
        compare(zr_style.touchInput, false, "a mouse")
        data.set(true)
        compare(zr_style.touchInput, true)
        data.set(false)
        compare(zr_style.touchInput, false)
        compare(ItemTable.source, zr_gameController)
        viewRoot.rullerEnabled = true
        compare(BoardViews.rulerEnabled, true)
        viewRoot.rullerEnabled = false
        compare(BoardViews.rulerEnabled, false)
    }

    function test_screenshot() {
        var image = grabImage(layout)
        verify(image.width > 0)
    }
}
