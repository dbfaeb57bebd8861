import QtQuick
import Plunio.UiKit

// A title line and one row of direction buttons; the chosen one is drawn checked and named in
// the title after the lead-in.
Column {
    id: row

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property string headerText: ""
    property var model: popupModels.gameDirections
    // The chosen direction name, or undefined.
    property var current
    property real titleHeight: 42 * vf

    signal checked(string direction)

    function titleOf(direction) {
        return Tr.follow(direction ? popupModels.directionNameAndIcon(direction)[0] : "")
    }

    spacing: zr_style.spacing

    Row {
        width: row.width
        height: row.titleHeight
        Header2 {
            id: leadIn
            anchors.bottom: parent.bottom
            text: row.headerText
            isActive: false
        }
        // A long title in a narrow popup is drawn smaller rather than past the window.
        Header2 {
            objectName: "directionTitle"
            anchors.bottom: parent.bottom
            width: Math.max(0, parent.width - leadIn.width)
            height: leadIn.height
            verticalAlignment: Text.AlignBottom
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            text: row.titleOf(row.current)
        }
    }
    Row {
        spacing: zr_style.spacing / 2
        Repeater {
            model: row.model
            delegate: IconButton {
                required property string modelData
                readonly property string type: modelData
                readonly property string directionText: row.titleOf(modelData)
                objectName: "direction_" + modelData
                width: 42 * row.vf
                height: 42 * row.vf
                onlyIcon: true
                changeColorOnHover: true
                iconColor: "white"
                iconHoveredColor: "black"
                backgroundHoveredColor: "white"
                sourceImageIcon: popupModels.directionNameAndIcon(modelData)[1]
                checked: row.current === modelData
                onClicked: row.checked(modelData)
            }
        }
    }
}
