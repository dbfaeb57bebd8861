import QtQuick
import QtTest
import Plunio.UiKit

// Text styles, radio buttons, the progress bar, the scroll bar and the board tooltip.
Item {
    id: root
    width: 800
    height: 600

    LayoutSystem { id: zr_layoutSystem }
    Style { id: zr_style; layoutSystem: zr_layoutSystem }
    // Item records as the editor controller gives them: [name, picture].
    QtObject {
        id: items
        function getItemData(name) { return name === "key_gold" ? ["key_gold", "qrc:/key.png"] : undefined }
    }
    Binding { target: ItemTable; property: "source"; value: items }
    View { id: view; visible: false }

    Header2 { id: header; text: "Level" }
    Column {
        id: radios
        x: 10; y: 10
        RadioButton { id: first; text: "First"; checked: true; property int clicks: 0; onClicked: clicks++ }
        RadioButton { id: second; text: "Second" }
    }
    ProgressBar { id: bar; x: 10; y: 200; width: 300; from: 0; to: 100 }
    ScrollBar { id: scroll; x: 400; y: 10; height: 200 }
    ListView {
        id: list
        x: 600; y: 10; width: 80; height: 100
        model: 50
        delegate: Header4 { text: index; height: 20 }
        ScrollBar.vertical: ScrollBar { id: attached }
    }
    BoardTooltip { id: tip; x: 400; y: 300 }

    TestCase {
        name: "Controls"
        when: windowShown

        function cleanup() {
            view.width = 1024
            tip.state = "NULL"
            tip.dataKey = ""
        }

        function test_textStyleColours() {
            compare(header.color, Qt.color("#FFFFFF"))
            compare(header.font.family, zr_style.mediumFont)
            compare(header.font.pixelSize, 16)
            header.isActive = false
            compare(header.color, Qt.color("#8C8C8C"))
            header.enabled = false
            compare(header.color, Qt.color("#333333"))
            header.color = "red"
            compare(header.defaultColor, Qt.color("#333333"), "the rule stays readable after an override")
            header.enabled = true
            header.isActive = true
        }

        function test_radioButtonsExcludeEachOtherAndReportEveryClick() {
            mouseClick(first)
            compare(first.clicks, 1, "a click on the chosen button is reported")
            compare(first.checked, true)
            mouseClick(second)
            compare(second.checked, true)
            compare(first.checked, false)
            compare(first.contentItem.color, Qt.color("#8C8C8C"))
            compare(second.contentItem.color, Qt.color("#FFFFFF"))
            compare(second.contentItem.font.bold, true)
            compare(first.contentItem.font.bold, false)
            first.checked = true
        }

        function test_radioButtonGeometryAtBothSteps() {
            compare(first.height, 40)
            compare(first.contentItem.leftPadding, 20 + 14)
            view.width = 1920
            compare(first.height, 56)
            compare(first.indicator.width, 28)
            fuzzyCompare(first.contentItem.leftPadding, 28 + 27.44, 0.0001)
            second.enabled = false
            compare(second.contentItem.color, Qt.color("#333333"))
            compare(second.indicator.border.color, Qt.color("white"))
            second.enabled = true
        }

        function test_progressBarGlidesToItsValue() {
            animationClock.takeOver()
            bar.loadingDuration = 0
            compare(bar.glideDuration, 300, "the style's fast speed")
            bar.value = 100
            verify(bar.value < 100, "the change is animated")
            animationClock.advanceBy(150)
            verify(bar.value > 50 && bar.value < 100, "out-cubic: past half way at half time")
            animationClock.advanceBy(150)
            compare(bar.value, 100)
            bar.loadingDuration = 800
            compare(bar.glideDuration, 800)
            bar.value = 0
            animationClock.advanceBy(300)
            verify(bar.value > 0, "still gliding after the fast speed's time")
            animationClock.advanceBy(500)
            compare(bar.value, 0)
            animationClock.handBack()
            compare(bar.frontBarItem.height, 17)
            compare(bar.backBarBackground.height, 21)
            compare(bar.frontBarItem.radius, 18)
            compare(bar.frontBarItem.color, Qt.color("#FFFFFF"))
            bar.dark = true
            compare(bar.backBarBackground.color, Qt.color("#2F3D5A"))
            bar.dark = false
        }

        function test_scrollBarLook() {
            compare(scroll.orientation, Qt.Vertical)
            compare(scroll.active, true)
            compare(scroll.width, 8)
            compare(scroll.contentItem.color, Qt.color("#506388"))
            compare(scroll.background.opacity, 0.3)
            mousePress(scroll, scroll.width / 2, 5)
            compare(scroll.contentItem.color, Qt.lighter(Qt.color("#506388"), 1.2))
            mouseRelease(scroll, scroll.width / 2, 5)
        }

        function test_scrollBarAttachedToAList() {
            compare(attached.parent, list)
            compare(attached.height, list.height)
            compare(attached.x, list.width - attached.width)
            fuzzyCompare(attached.size, 100 / (50 * 20), 0.001)
            list.contentY = 500
            fuzzyCompare(attached.position, 0.5, 0.001)
            list.contentY = 0
        }

        function test_tooltipStates_data() {
            return [
                { tag: "use an obstacle", state: "OBSTACLE", width: 164, text: "Use", icon: zr_style.icons.actions.use },
                { tag: "collect", state: "GATHER", width: 117, text: "Collect", icon: zr_style.icons.actions.take },
                { tag: "press", state: "PRESS", width: 117, text: "Press", icon: zr_style.icons.actions.press },
                { tag: "push", state: "PUSH", width: 117, text: "Push", icon: zr_style.icons.actions.push },
            ]
        }

        function test_tooltipStates(data) {
            compare(tip.visible, false)
            tip.state = data.state
            compare(tip.visible, true)
            compare(tip.width, data.width)
            compare(tip.text, data.text)
            compare(tip.actionIcon, data.icon)
            compare(findChild(tip, "keyPicture").visible, false, "no dataKey, no key picture")
            compare(findChild(tip, "textBox").width, 72)
        }

        function test_obstacleTooltipShowsTheKeyPicture() {
            tip.state = "OBSTACLE"
            tip.dataKey = "key_gold"
            const key = findChild(tip, "keyPicture")
            compare(key.visible, true)
            compare(key.source, "qrc:/key.png")
            tip.dataKey = "unknown"
            compare(key.visible, false, "an item without a record shows no key picture")
        }

        function test_textTooltipGrowsWithItsText() {
            tip.text = "Hi"
            tip.state = "TEXT"
            const narrowWidth = tip.width
            tip.text = "A much longer notice for the child"
            verify(tip.width > narrowWidth)
            compare(findChild(tip, "blockPicture").visible, false)
        }

        function test_hideEndsInNullOneSecondAfterTheFirstCall() {
            const timer = findChild(tip, "hideTimer")
            compare(timer.interval, 1000)
            tip.state = "GATHER"
            tip.hide()
            compare(timer.running, true)
            tip.state = "PRESS"
            tip.hide() // does not push the end further away
            compare(tip.state, "PRESS")
            timer.stop()
            timer.triggered() // the second has passed
            compare(tip.state, "NULL")
            compare(tip.visible, false)
        }
    }
}
