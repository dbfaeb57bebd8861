import QtQuick
import Qt5Compat.GraphicalEffects

// A button's drop shadow. Made only while the root's graphical effects are on: the effects
// library costs memory from the moment it is imported.
DropShadow {
    verticalOffset: 2 * zr_layoutSystem.actualVerticalFactor
    color: zr_style.colors.shadow
    radius: 4
    transparentBorder: true
}
