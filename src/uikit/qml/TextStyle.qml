import QtQuick

// Common rule of the four text styles: white while active, grey while inactive, dark grey
// while disabled; medium font with the style's letter spacing.
Text {
    property bool isActive: true
    property string colorInactive: "#8C8C8C"
    // The colour the rule gives, kept available after a user overrides `color`.
    property color defaultColor: enabled ? (isActive ? zr_style.colors.color3 : colorInactive) : "#333333"

    color: defaultColor
    font.family: zr_style.mediumFont
    font.letterSpacing: zr_style.fontLetterSpacing
}
