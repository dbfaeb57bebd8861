import QtQuick
import QtQuick.Controls

// A walking enemy: its kind, its path as sections of cells (each confirmed pick on the board
// adds one section, in click order) and whether it walks back along it.
ConfiguratorDialog {
    id: dialog
    objectName: "OpponentConfigurator"
    picks: [{ text: "opponent.sections", key: "sections", many: true, sort: false, append: true }]
    checks: [{ text: "returning", key: "returning" }]
    defaults: ({ "sections": [], "returning": false })
    resetKeys: ["sections"]
    extraAnswer: function() {
        const kind = levelEditor.opponentKinds[kinds.currentIndex] || {}
        return { "opponent": kind.opponent || "" }
    }

    ItemStrip {
        id: kinds
        objectName: "opponentKinds"
        maximumWidth: dialog.roomWidth * 0.8
        model: levelEditor.opponentKinds
        picture: function(kind) { return zr_style.opponentPicture(kind.image) }
    }
}
