import QtQuick

IconButton {
    sourceTextIcon: zr_style.icons.material.play
}
