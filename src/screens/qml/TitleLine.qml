import QtQuick

// A line of the welcome title: the display font in capitals, outlined in dark green.
Text {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    font.family: zr_style.luckiestGuyRegular
    font.capitalization: Font.AllUppercase
    style: Text.Outline
    styleColor: "#325120"
    horizontalAlignment: Text.AlignHCenter
}
