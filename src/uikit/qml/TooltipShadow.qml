import QtQuick
import Qt5Compat.GraphicalEffects

// The board tooltip's drop shadow, made only while the root's graphical effects are on.
DropShadow {
    verticalOffset: 3 * zr_layoutSystem.actualVerticalFactor
    color: zr_style.colors.shadow
    radius: 4
    transparentBorder: true
}
