import QtQuick
import QtQuick.Layouts
import Plunio.UiKit

// Left arrow, one numbered button per page, right arrow: the page choice of the paged screens.
Row {
    id: selector
    required property int count
    // The page on show, counted from 0.
    required property int current
    required property bool canGoBack
    required property bool canGoForward
    property string namePrefix: "page"
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal previous()
    signal next()
    signal pageChosen(int index)

    spacing: 4 * vf
    height: 42 * vf

    IconButton {
        objectName: selector.namePrefix + "Previous"
        sourceTextIcon: zr_style.icons.material.keyboard_arrow_left
        enabled: selector.canGoBack
        iconColor: enabled ? zr_style.colors.color3 : Qt.darker(zr_style.colors.color3, 2)
        backgroundVisible: false
        onClicked: selector.previous()
    }
    Repeater {
        model: selector.count
        Button {
            required property int index
            objectName: selector.namePrefix + "Button" + index
            width: 42 * selector.vf
            height: 42 * selector.vf
            text: String(index + 1)
            checkable: false
            checked: index === selector.current
            textColor: zr_style.colors.color3
            textHoveredColor: zr_style.colors.color0
            backgroundColor: "transparent"
            backgroundHoveredColor: zr_style.colors.color3
            borderWidth: 0
            onClicked: selector.pageChosen(index)
        }
    }
    IconButton {
        objectName: selector.namePrefix + "Next"
        sourceTextIcon: zr_style.icons.material.keyboard_arrow_right
        enabled: selector.canGoForward
        iconColor: enabled ? zr_style.colors.color3 : Qt.darker(zr_style.colors.color3, 2)
        backgroundVisible: false
        onClicked: selector.next()
    }
}
