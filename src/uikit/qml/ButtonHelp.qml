import QtQuick

IconButton {
    sourceImageIcon: zr_style.icons.button.help
    changeColorOnHover: true
}
