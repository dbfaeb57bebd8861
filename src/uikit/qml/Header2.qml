import QtQuick

TextStyle {
    font.pixelSize: zr_style.font.size.size16
}
