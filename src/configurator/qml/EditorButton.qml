import QtQuick
import Plunio.UiKit

// The UI kit's text button at the height of the game's dialog buttons, wide enough for its text.
Button {
    implicitHeight: 42 * vf
    implicitWidth: Math.max(120 * vf, textObj.implicitWidth + 40 * vf)
}
