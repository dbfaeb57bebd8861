import QtQuick
import QtTest
import Plunio.Shell

// The composition root's tutorial loader: loads the script asynchronously, stays hidden, and
// answers the script's endTutorial by resetting the screens and hiding itself.
TestCase {
    name: "TutorialLoader"
    width: 1024
    height: 768
    visible: true
    when: windowShown

    MainLayout { id: layout; width: 1024; height: 768 }

    function test_scriptLoadsAndEnds() {
        compare(layout.tutorialLoader.item, null)
        layout.initTutorial([Qt.resolvedUrl("TutorialFixture.json")])
        compare(layout.tutorialLoader.active, true)
        tryVerify(function () { return layout.tutorialLoader.item !== null })
        compare(layout.tutorialLoader.visible, false)
        compare(layout.tutorialLoader.item.init(0), true)
        compare(layout.tutorialLoader.item.init(5), false)

        layout.tutorialLoader.visible = true
        modeBar.switchStateTo("STATE_FUNCTION")
        var resets = gameDialogs.resetCount
        layout.tutorialLoader.item.endTutorial()
        compare(layout.tutorialLoader.visible, false)
        compare(modeBar.state, "STATE_EVENT")
        compare(gameDialogs.resetCount, resets + 1)
    }

    function test_hostingRootSetsTheNetworkRole() {
        layout.webSocketType = 1
        compare(webSocketController.isServer, true)
        webSocketController.type = 0
        compare(layout.webSocketType, 0)
        compare(webSocketController.multiMode, false)
    }
}
