import QtQuick
import QtTest
import Plunio.UiKit

// A part is made only while it shows, laid into the item it names, and leaves the screen at
// once when it no longer shows.
Item {
    id: root
    width: 400
    height: 300

    property bool badgeShown: false
    property int pictureCount: 0

    Item { id: holder; width: 120; height: 80 }
    Item { id: otherHolder; width: 60; height: 40 }

    ShownPart {
        id: badge
        when: root.badgeShown
        into: holder
        Rectangle { objectName: "badge"; anchors.fill: parent }
    }
    ShownPart {
        id: pictures
        model: root.pictureCount
        into: holder
        Rectangle { required property int index; objectName: "picture" + index }
    }

    function named(prefix) {
        const found = []
        for (let i = 0; i < holder.children.length; ++i) {
            if (holder.children[i].objectName.startsWith(prefix))
                found.push(holder.children[i])
        }
        return found
    }

    TestCase {
        name: "ShownPart"

        function cleanup() {
            root.badgeShown = false
            root.pictureCount = 0
            badge.into = holder
        }

        function test_madeWhileShownAndGoneAfter() {
            compare(badge.object, null, "nothing is made before the part shows")
            compare(root.named("badge").length, 0)

            root.badgeShown = true
            const made = badge.object
            verify(made !== null, "the part is made in the frame it shows")
            compare(made.parent, holder)
            compare(root.named("badge"), [made])
            compare(made.width, holder.width, "its anchors follow the parent it is laid into")

            badge.into = otherHolder
            compare(made.parent, otherHolder, "a part made follows a new holder")
            compare(made.width, otherHolder.width)

            root.badgeShown = false
            compare(badge.object, null)
            compare(made.parent, null, "a hidden part leaves the screen at once, before it is deleted")
            compare(root.named("badge").length, 0)
            compare(otherHolder.children.length, 0)
        }

        function test_oneForEachEntry() {
            root.pictureCount = 3
            compare(root.named("picture").map(function(p) { return p.objectName }),
                    ["picture0", "picture1", "picture2"], "made in order, each into the holder")
            root.pictureCount = 1
            compare(root.named("picture").length, 1, "the parts no longer counted leave at once")
        }
    }
}
