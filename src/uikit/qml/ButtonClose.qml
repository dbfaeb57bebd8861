import QtQuick

IconButton {
    sourceImageIcon: zr_style.icons.button.close
    changeColorOnHover: true
}
