import QtQuick

IconButton {
    sourceImageIcon: zr_style.icons.button.ruller
    changeColorOnHover: true
}
