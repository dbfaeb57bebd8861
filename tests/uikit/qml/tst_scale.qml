import QtQuick
import QtTest
import Plunio.UiKit

// The views report their size, and the whole kit follows the scale step.
Item {
    id: root
    width: 1024
    height: 768

    LayoutSystem { id: zr_layoutSystem }
    Style { id: zr_style; layoutSystem: zr_layoutSystem }

    View { id: view }
    Button { id: button; text: "OK" }
    IconButton { id: iconButton; sourceTextIcon: zr_style.icons.material.add }
    Header1 { id: header; text: "Title" }

    TestCase {
        name: "ScaleStep"

        function cleanup() {
            view.width = 1024
            view.height = 768
            zr_style.block.width = 42
            zr_style.block.heightExpanded = 84
        }

        function test_viewReportsItsSize() {
            view.width = 1500
            view.height = 900
            compare(zr_layoutSystem.displayWidth, 1500)
            compare(zr_layoutSystem.displayHeight, 900)
            compare(view.objectName, "View")
            compare(view.background.color, Qt.color("darkgrey"))
        }

        function test_fullHdWindowScalesEveryControl() {
            view.width = 1920
            compare(zr_layoutSystem.actualVerticalFactor, 1.4)
            compare(button.width, 252)
            compare(button.height, 70)
            compare(button.font.pixelSize, 22)
            compare(iconButton.height, 42 * 1.4)
            compare(iconButton.materialIcon.font.pixelSize, 33)
            compare(header.font.pixelSize, 33)
            compare(zr_style.font.size.size45, 62)
            compare(zr_style.block.heightExpanded, 117)
            compare(zr_style.spacing, 8 * 1.4)
            view.width = 1800
            compare(zr_layoutSystem.actualVerticalFactor, 1.4, "inside the dead band the step stays")
            view.width = 1739
            compare(zr_layoutSystem.actualVerticalFactor, 1.0)
            compare(button.width, 180)
            compare(header.font.pixelSize, 24)
        }

        // A binding reads a table member without converting the table: every read between two
        // changes gives the same object, and a step change gives the new sizes.
        function test_styleTablesAreMadeOncePerChange() {
            verify(zr_style.colors === zr_style.colors)
            verify(zr_style.icons.material === zr_style.icons.material)
            const font = zr_style.font
            verify(zr_style.font === font)
            view.width = 1920
            verify(zr_style.font !== font)
            compare(zr_style.font.size.size45, 62)
            view.width = 1024
            compare(zr_style.font.size.size45, 45)
        }

        function test_writtenBlockWidthStaysAcrossAStepChange() {
            zr_style.block.width = 36 * zr_layoutSystem.actualVerticalFactor
            zr_style.block.heightExpanded = 72 * zr_layoutSystem.actualVerticalFactor
            view.width = 1920
            compare(zr_style.block.width, 36)
            compare(zr_style.block.heightExpanded, 72)
            zr_style.block.width = 36 * zr_layoutSystem.actualVerticalFactor
            compare(zr_style.block.width, 50, "truncated toward zero")
        }
    }
}
