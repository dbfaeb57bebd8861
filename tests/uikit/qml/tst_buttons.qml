import QtQuick
import QtTest
import Plunio.UiKit

// Text and icon buttons: click sound, double clicks, the 200-ms click guard, highlight and
// hover rules.
Item {
    id: root
    width: 800
    height: 600

    LayoutSystem { id: zr_layoutSystem }
    Style { id: zr_style; layoutSystem: zr_layoutSystem }
    // The click sounds the buttons ask for, counted in place of the shell's sound player.
    QtObject {
        id: gameAudioPlayer
        property int clicks: 0
    }
    Connections {
        target: ClickSound
        function onRequested() { gameAudioPlayer.clicks++ }
    }

    Button { id: primary; x: 10; y: 10; text: "Play"; property int count: 0; onClicked: count++ }
    Button { id: secondary; x: 10; y: 80; text: "Back"; isSecondary: true }
    Button { id: narrow; x: 10; y: 150; width: 40; text: "A label far longer than its button" }
    IconButton { id: icon; x: 300; y: 10; sourceTextIcon: zr_style.icons.material.bin; property int count: 0; onClicked: count++ }
    IconButton { id: checkableIcon; x: 300; y: 80; checkable: true; sourceTextIcon: zr_style.icons.material.edit }
    // A holder whose state brings its own click handling, as the Play button does.
    IconButton {
        id: held
        x: 300; y: 150
        property int count: 0
        state: "OWN"
        states: State {
            name: "OWN"
            PropertyChanges { target: held; onClicked: held.count++ }
        }
    }
    BlockCategory {
        id: category
        x: 500; y: 100
        iconText: "Moves"
        property var reports: []
        onVisibilityButtonClicked: (visibility) => reports.push(visibility)
    }

    SignalSpy { id: primaryClicked; target: primary; signalName: "clicked" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            gameAudioPlayer.clicks = 0
            primary.count = 0
            icon.count = 0
            held.count = 0
            primary.enabled = true
            zr_style.touchInput = false
            zr_style.tutorialOverlayShown = false
            primaryClicked.clear()
            mouseMove(root, 790, 590)
            // The click guards of earlier presses have run out.
            for (const button of [icon, checkableIcon, held])
                findChild(button, "clickGuard").stop()
        }

        function test_buttonClickPlaysTheClickSound() {
            mouseClick(primary)
            compare(primary.count, 1)
            compare(gameAudioPlayer.clicks, 1)
        }

        function test_doubleClickOnButtonActsTwice() {
            mouseDoubleClickSequence(primary)
            compare(primary.count, 2)
            compare(gameAudioPlayer.clicks, 2)
        }

        function test_iconButtonSwallowsASecondClickWithin200ms() {
            const guard = findChild(icon, "clickGuard")
            mouseClick(icon)
            compare(guard.running, true)
            compare(guard.interval, 200)
            mouseClick(icon)
            compare(icon.count, 1)
            compare(gameAudioPlayer.clicks, 1)
            guard.stop() // the 200 ms have passed
            mouseClick(icon)
            compare(icon.count, 2)
        }

        function test_holderStateReplacesTheOwnClickHandling() {
            mouseClick(held)
            mouseClick(held)
            compare(held.count, 2, "no click guard")
            compare(gameAudioPlayer.clicks, 0, "no click sound")
        }

        function test_primaryButtonColours() {
            compare(primary.background.color, Qt.color("#506388"))
            compare(primary.textObj.color, Qt.color("#FFFFFF"))
            compare(primary.background.border.width, 0)
            mouseMove(primary)
            tryCompare(primary, "hovered", true)
            compare(primary.background.color, Qt.color("#FFFFFF"))
            compare(primary.textObj.color, Qt.color("#15171C"))
        }

        function test_secondaryButtonColours() {
            compare(secondary.background.color, Qt.color("transparent"))
            compare(secondary.background.border.width, 2)
            compare(secondary.background.border.color, Qt.color("#506388"))
            mouseMove(secondary)
            tryCompare(secondary, "hovered", true)
            compare(secondary.background.border.color, Qt.color("#FFFFFF"))
            compare(secondary.textObj.color, Qt.color("#FFFFFF"))
        }

        function test_disabledButtonUnderThePointerKeepsItsFill() {
            primary.enabled = false
            mouseMove(primary)
            compare(primary.background.color, Qt.color("#506388"))
            compare(primary.background.opacity, 0.4)
            compare(primary.textObj.opacity, 0.4)
            mouseClick(primary)
            compare(gameAudioPlayer.clicks, 0)
        }

        function test_longLabelStaysOnOneLineAndRunsPastTheEdges() {
            compare(narrow.textObj.lineCount, 1)
            verify(!narrow.textObj.truncated)
            verify(narrow.textObj.contentWidth > narrow.width)
            compare(narrow.textObj.horizontalAlignment, Text.AlignHCenter)
        }

        function test_noHoverWhileTheTutorialShows() {
            compare(primary.hoverEnabled, true, "no tutorial shown")
            zr_style.tutorialOverlayShown = true
            compare(primary.hoverEnabled, false)
            compare(icon.hoverEnabled, false)
            mouseMove(primary)
            compare(primary.background.color, Qt.color("#506388"))
            zr_style.touchInput = true
            compare(primary.hoverEnabled, true, "touch input keeps hover")
        }

        function test_touchVersionsHighlightAButtonWhilePressed() {
            compare(primary.clickEffectEnable, false)
            zr_style.touchInput = true
            compare(primary.clickEffectEnable, true)
            mousePress(primary)
            compare(primary.clickEffect, true)
            mouseRelease(primary)
            compare(primary.clickEffect, false)
        }

        function test_clientIconButtonLightsUpOnlyWhilePressed() {
            zr_style.touchInput = true
            mouseMove(icon)
            tryCompare(icon, "hovered", true)
            compare(icon.background.color, Qt.color("transparent"))
            mousePress(icon)
            compare(icon.background.color, Qt.color("white"))
            compare(icon.materialIcon.color, Qt.color("black"))
            mouseRelease(icon)
            compare(icon.clickEffect, false)
            compare(icon.background.color, Qt.color("transparent"))
        }

        // Touch input is one rule for both kinds of button: no highlight under the pointer, the
        // highlight from press to release.
        function test_touchInputLightsEitherButtonOnlyWhilePressed_data() {
            return [
                { tag: "text button", button: primary, plain: "#506388", lit: "#FFFFFF" },
                { tag: "icon button", button: icon, plain: "transparent", lit: "white" },
            ]
        }
        function test_touchInputLightsEitherButtonOnlyWhilePressed(data) {
            zr_style.touchInput = true
            mouseMove(data.button)
            tryCompare(data.button, "hovered", true)
            compare(data.button.background.color, Qt.color(data.plain), "no hover highlight")
            mousePress(data.button)
            compare(data.button.background.color, Qt.color(data.lit))
            mouseRelease(data.button)
            compare(data.button.background.color, Qt.color(data.plain))
            findChild(icon, "clickGuard").stop()
        }

        function test_disabledIconButtonDimsAndStillShowsChecked() {
            checkableIcon.checked = true
            checkableIcon.enabled = false
            compare(checkableIcon.buttonContentOpacity, 0.4)
            compare(checkableIcon.backgroundOpacity, 0.4)
            compare(checkableIcon.background.color, Qt.color("white"))
            checkableIcon.enabled = true
            checkableIcon.checked = false
        }

        function test_categoryVisibilityButton() {
            verify(!findChild(category, "visibilityButton"), "an eye outside edit mode")
            category.isInEditMode = true
            const eye = findChild(category, "visibilityButton")
            verify(eye)
            compare(eye.visible, true)
            compare(eye.y, -eye.height / 2)
            compare(eye.sourceImageIcon, zr_style.icons.blockVisible)
            mouseClick(eye)
            compare(category.reports, [true])
            category.categoryVisible = false
            compare(eye.sourceImageIcon, zr_style.icons.blockInVisible)
            compare(category.checked, false, "the eye does not toggle the category")
            compare(category.textIconTitleObj.color, Qt.color("#8C8C8C"))
            category.isInEditMode = false
            tryVerify(function() { return !findChild(category, "visibilityButton") }, 1000, "the eye stays after edit mode")
            category.categoryVisible = true
        }
    }
}
