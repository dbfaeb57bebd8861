import QtQuick

// The column of sections that fills a popup's content area, with the popups' common margins.
Item {
    id: area

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    default property alias contents: column.data
    property alias spacing: column.spacing

    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: 4 * zr_style.spacing
        anchors.leftMargin: 44 * area.vf
        anchors.rightMargin: 44 * area.vf
        anchors.bottomMargin: 2 * zr_style.spacing
        spacing: zr_style.spacing
    }
}
