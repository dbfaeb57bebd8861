import QtQuick
import QtQuick.Controls

// The hero whose start a START field is: one of the characters model's heroes, by its front
// picture.
ConfiguratorDialog {
    id: dialog
    objectName: "SelectCharacterConfigurator"
    extraAnswer: function() {
        const row = charactersModel.get(heroes.currentIndex)
        return { "character": row.character || "main" }
    }

    ItemStrip {
        id: heroes
        objectName: "characterChoice"
        maximumWidth: dialog.roomWidth * 0.8
        model: {
            const rows = []
            for (let i = 0; i < charactersModel.count; ++i)
                rows.push(charactersModel.get(i))
            return rows
        }
        picture: function(row) { return zr_style.characterPicture(row.front_image) }
    }
}
