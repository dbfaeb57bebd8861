import QtQuick

// The tip bubble: title, counter, body, Next (or Got it) and, on the first of several tips, Skip.
// It sits where the core places it beside the hole (TipBubble.bubbleRect) and fades in and out
// as the core shows and hides it. `holeOrigin` is the hole's place, this item's parent frame.
Item {
    id: _tip

    // The TipBubble drawn.
    required property var bubble
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // Read the tip's hole and placement here, so a new tip places the bubble again even when its
    // size stays the same (the core's calls alone bind nothing).
    readonly property rect place: bubble.hole, bubble.placement, bubble.bubbleRect(Qt.size(width, height), vf)
    readonly property rect arrowPlace: bubble.hole, bubble.placement, bubble.arrowRect(Qt.size(width, height), vf)

    x: place.x - bubble.hole.x
    y: place.y - bubble.hole.y
    width: body.width + 24 * vf
    height: 1.7 * (title.height + body.height + nextLabel.height)
    opacity: bubble.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.width: 2
        border.color: "#3054AD"
        radius: zr_style.radius
    }
    Rectangle {
        objectName: "tooltipArrow"
        visible: _tip.bubble.arrowVisible && _tip.arrowPlace.width > 0
        x: _tip.arrowPlace.x
        y: _tip.arrowPlace.y
        width: _tip.arrowPlace.width
        height: _tip.arrowPlace.height
        rotation: 45
        color: "white"
        border.width: 2
        border.color: "#3054AD"
    }
    // Hides the arrow's inner half, so its border joins the bubble's.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4
        height: parent.height - 4
        color: "white"
        radius: zr_style.radius
    }
    Text {
        id: title
        objectName: "tooltipHeader"
        anchors { left: parent.left; top: parent.top; margins: 12 * _tip.vf }
        // A long title wraps before the counter rather than running under it.
        width: parent.width - counter.width - 36 * _tip.vf
        wrapMode: Text.WordWrap
        font.pixelSize: 16 * _tip.vf
        color: "#3054AD"
        text: qsTranslate("AppTexts", _tip.bubble.header)
    }
    Text {
        id: counter
        objectName: "tooltipCounter"
        anchors { right: parent.right; top: parent.top; margins: 12 * _tip.vf }
        font.pixelSize: 16 * _tip.vf
        color: "#3054AD"
        text: _tip.bubble.counter
    }
    Text {
        id: body
        objectName: "tooltipText"
        anchors { left: parent.left; leftMargin: 14 * _tip.vf; verticalCenter: parent.verticalCenter }
        width: _tip.bubble.bodyWidth * _tip.vf
        wrapMode: Text.WordWrap
        font.pixelSize: 14 * _tip.vf
        color: "black"
        text: qsTranslate("AppTexts", _tip.bubble.text)
    }
    Text {
        id: nextLabel
        objectName: "tooltipNext"
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 * _tip.vf }
        font.pixelSize: 12 * _tip.vf
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: "#3054AD"
        text: qsTranslate("AppTexts", _tip.bubble.nextLabelKey)

        MouseArea {
            anchors.fill: parent
            onClicked: _tip.bubble.pressNext()
        }
    }
    Text {
        objectName: "tooltipSkip"
        visible: _tip.bubble.skipShown
        anchors { left: parent.left; bottom: parent.bottom; margins: 12 * _tip.vf }
        font.pixelSize: 12 * _tip.vf
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: "#3054AD"
        text: qsTranslate("app.tutorials", "skipButton")

        MouseArea {
            anchors.fill: parent
            enabled: _tip.bubble.skipShown
            onClicked: _tip.bubble.pressSkip()
        }
    }
}
