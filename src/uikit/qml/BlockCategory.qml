import QtQuick

// A category button of the block palette. In edit mode a small eye button on its top-left
// corner lets the level editor hide or show the category.
IconButton {
    id: category

    property bool isInEditMode: false
    property bool categoryVisible: true
    // The blocks of the category, kept for the palette.
    property var model: null

    signal visibilityButtonClicked(bool visibility)

    implicitHeight: 60 * vf
    implicitWidth: implicitHeight
    checkable: true
    backgroundColor: "transparent"
    backgroundHoveredColor: zr_style.colors.color2
    iconColor: "white"
    iconHoveredColor: "white"
    textIconTitleObj.color: "#8C8C8C"

    // Made only in edit mode, as the game's palette never shows it.
    ShownPart {
        when: category.isInEditMode
        into: category
        IconButton {
            objectName: "visibilityButton"
            z: 2
            x: 0
            y: -height / 2
            width: 24 * category.vf
            height: 24 * category.vf
            iconSize: 24 * category.vf
            hoverEnabled: false
            sourceImageIcon: category.categoryVisible ? zr_style.icons.blockVisible : zr_style.icons.blockInVisible
            onClicked: category.visibilityButtonClicked(category.categoryVisible)
        }
    }
}
