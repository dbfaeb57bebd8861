import QtQuick
import QtTest
import Plunio.UiKit

// A part is made the first time it is needed, once, from a document named relative to the
// document that declares its loader (here this one, not the UI kit's folder).
Item {
    id: root
    width: 400
    height: 300

    QtObject { id: tally; property int made: 0 }
    QtObject { id: askedTally; property int made: 0 }
    property bool partNeeded: false
    property string caption: "first"

    PartLoader {
        id: onFlag
        needed: root.partNeeded
        document: "parts/TalliedPart.qml"
        madeWith: ({ tally: tally, caption: Qt.binding(function() { return root.caption }) })
    }
    PartLoader {
        id: onCall
        // Shows and hides itself: the loader stays shown.
        visible: true
        document: "parts/TalliedPart.qml"
        madeWith: ({ tally: askedTally })
    }

    TestCase {
        name: "PartLoader"

        function test_madeOnceOnFirstNeed() {
            compare(tally.made, 0, "nothing is made before it is needed")
            compare(onFlag.item, null)
            verify(!onFlag.visible)

            root.partNeeded = true
            verify(onFlag.item !== null, "the part is made in the same frame it is first needed")
            compare(onFlag.status, Loader.Ready)
            compare(tally.made, 1)
            verify(onFlag.visible)
            compare(onFlag.item.width, root.width, "the part fills the loader's parent")
            compare(onFlag.item.caption, "first")
            root.caption = "second"
            compare(onFlag.item.caption, "second", "a binding it was made with is followed")

            const part = onFlag.item
            root.partNeeded = false
            verify(!onFlag.visible)
            compare(onFlag.item, part, "a part no longer needed is kept")
            root.partNeeded = true
            compare(onFlag.item, part)
            compare(tally.made, 1, "needed again, the part is not made again")
        }

        function test_madeOnceWhenAskedFor() {
            compare(onCall.item, null)
            const part = onCall.make()
            verify(part !== null, "make() hands back the part it made")
            compare(onCall.source, Qt.resolvedUrl("parts/TalliedPart.qml"),
                    "the document is found beside the declaring document")
            compare(onCall.make(), part)
            compare(askedTally.made, 1)
        }
    }
}
