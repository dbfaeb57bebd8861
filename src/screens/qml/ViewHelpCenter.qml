import QtQuick
import Plunio.UiKit

// The help centre of the two-player mode: section tiles, six to a page.
View {
    id: center
    objectName: "viewHelpCenter"
    background.color: "transparent"

    required property var switcher
    readonly property var tiles: switcher.helpCenter
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.9
    }
    PressCatcher {}

    Column {
        width: parent.width
        height: 610 * center.vf
        anchors.centerIn: parent

        Header2 {
            width: parent.width
            height: 42 * center.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Tr.text("app.views.viewHelpCenter.title")
        }
        Item { width: 1; height: 24 * center.vf }
        GridView {
            id: grid
            objectName: "helpCenterGrid"
            width: 810 * center.vf
            height: 392 * center.vf
            anchors.horizontalCenter: parent.horizontalCenter
            interactive: false
            clip: true
            cellWidth: width / 3
            cellHeight: height / 2
            model: center.tiles.tiles
            delegate: Item {
                id: tile
                required property int index
                required property var modelData
                readonly property bool empty: modelData.mTitle === ""
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    objectName: "helpTile" + tile.index
                    anchors.centerIn: parent
                    width: 258 * center.vf
                    height: 188 * center.vf
                    color: "#15171C"
                    radius: 9
                    border.width: tileArea.containsMouse ? 4 : 2
                    border.color: tileArea.containsMouse ? "#fff" : "#506388"
                    opacity: tile.empty ? 0 : 1
                    Header2 {
                        width: parent.width
                        height: 43 * center.vf
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: tile.modelData.mTitle
                        elide: Text.ElideRight
                    }
                    Image {
                        y: 73 * center.vf
                        width: 235 * center.vf
                        height: parent.height - y - 8 * center.vf
                        anchors.horizontalCenter: parent.horizontalCenter
                        fillMode: Image.PreserveAspectFit
                        // Decoded at the tile's size, not the picture's.
                        sourceSize.width: width
                        sourceSize.height: height
                        source: tile.modelData.mImgPath
                        asynchronous: true
                    }
                    MouseArea {
                        id: tileArea
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !tile.empty
                        onClicked: center.switcher.helpSectionChosen(tile.index)
                    }
                }
            }
        }
        Item { width: 1; height: 16 * center.vf }
        Item {
            width: parent.width
            height: 84 * center.vf
            PageSelector {
                anchors.horizontalCenter: parent.horizontalCenter
                namePrefix: "helpCenterPage"
                count: center.tiles.pages
                current: center.tiles.accPage - 1
                canGoBack: center.tiles.accPage > 1
                canGoForward: center.tiles.accPage < center.tiles.pages
                onPrevious: center.showPage(center.tiles.accPage - 1)
                onNext: center.showPage(center.tiles.accPage + 1)
                onPageChosen: (index) => center.showPage(index + 1)
            }
        }
        Button {
            objectName: "helpCenterBack"
            anchors.horizontalCenter: parent.horizontalCenter
            isSecondary: true
            text: Tr.text("app.views.viewHelpCenter.btnBack")
            onClicked: center.switcher.helpCenterBack()
        }
    }

    function showPage(page) {
        tiles.accPage = page
        grid.positionViewAtIndex((tiles.accPage - 1) * 6, GridView.Beginning)
    }
}
