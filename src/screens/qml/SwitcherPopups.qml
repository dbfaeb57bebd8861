import QtQuick
import Plunio.Popups
import Plunio.Editor

// The switcher's popup layer: the block-parameter popups and confirmations, each made on first
// use, with the code editor's glue for them. Which of them is open is the code editor's popup
// stack's, which the switcher reads itself. Named by URL in the switcher, so that it is
// compiled only once the welcome screen has drawn.
Item {
    readonly property alias popups: layer
    anchors.fill: parent
    PopupLayer {
        id: layer
        anchors.fill: parent
        createdOnDemand: true
        tutorialShown: zr_style.tutorialOverlayShown
    }
    EditorPopups { popupLayer: layer }
}
