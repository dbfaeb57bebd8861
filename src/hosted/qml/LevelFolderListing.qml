import QtQuick
import Qt.labs.folderlistmodel

// A launcher's listing of an edition's level folder: every "*.json" file, handed to the root
// as file URLs in listing order once the listing is ready.
FolderListModel {
    id: listing
    required property var root
    // The edition id ("" lists the edition folder's parent, as with an empty package table).
    required property string editionId

    folder: "qrc:/plunioapp/data/local-app-desc/" + editionId
    nameFilters: ["*.json"]
    showDirs: false
    onStatusChanged: {
        if (status !== FolderListModel.Ready)
            return
        var urls = []
        for (var i = 0; i < count; ++i)
            urls.push(String(get(i, "fileURL")))
        root.initLevels(urls)
    }
}
