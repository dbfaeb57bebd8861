import QtQuick

// The player's preview of a camera's frames; without a frame source it shows nothing.
Item {
    property var frameSource: null
}
