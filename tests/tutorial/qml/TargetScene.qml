import QtQuick
import Plunio.UiKit

// Elements as the screens publish them for the tutorial: rows of a list inside a moved panel
// (they offer no point, so their own place counts), one name given three times, an element
// with a published point and a natural size larger than its size, and one that answers presses.
Item {
    id: frame
    width: 800
    height: 600

    property int clicks: 0
    property int bookmark: -1

    Item {
        x: 30
        y: 200
        width: 300
        height: 300
        ListView {
            anchors.fill: parent
            model: 4
            delegate: Item {
                required property int index
                objectName: "eventListObject" + index
                width: 300
                height: 42
            }
        }
    }
    // A name three times: inside an earlier element, then directly here (hidden), then inside a
    // later element, which the walk no longer reaches once this list has had its match.
    Item {
        Item { objectName: "thrice"; x: 10; width: 5; height: 5 }
    }
    Item { objectName: "thrice"; x: 500; width: 5; height: 5; visible: false }
    Item {
        Item { objectName: "thrice"; x: 700; width: 5; height: 5 }
    }
    Item {
        objectName: "marker"
        x: 600
        y: 500
        width: 0
        implicitWidth: 120
        height: 30
        Tutorial.globalPos: Qt.point(640, 90)
    }
    Item {
        objectName: "answering"
        Tutorial.onClicked: frame.clicks++
        Tutorial.onSelectBookmarks: (index) => frame.bookmark = index
    }
}
