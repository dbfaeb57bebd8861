import QtQuick
import Plunio.UiKit

// Draws a picture's shape in one colour (icons that change colour on hover). The tinted picture
// is made on the processor (TintedPicture), so every renderer draws it, the software one too.
Item {
    id: tint
    // The picture to tint, usually an Image kept invisible: its picture, size and fill are used.
    required property Image source
    property color color: "white"

    Image {
        anchors.fill: parent
        source: String(tint.source.source) !== "" ? TintedPicture.url(tint.source.source, tint.color) : ""
        sourceSize: tint.source.sourceSize
        fillMode: tint.source.fillMode
    }
}
