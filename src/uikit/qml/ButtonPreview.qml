import QtQuick

IconButton {
    sourceImageIcon: zr_style.icons.button.preview
    changeColorOnHover: true
}
