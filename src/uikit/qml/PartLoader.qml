import QtQuick

// A part of a scene (a screen, a dialog, a popup) made the first time it is needed and kept
// from then on: a part the child never opens holds no items or pictures. The part is named by
// its document's URL, so that its document is not even compiled before then. It is made at once,
// in the frame that needs it, unless the loader is asynchronous.
Loader {
    id: partLoader

    // The part's document: a full URL (another module's document, as that module hands it out),
    // or a name relative to the document that declares this loader ("ViewLevelList.qml").
    required property url document
    // What the part is made with, its required properties among them: values, or bindings
    // (Qt.binding) that it follows from then on. Read once, when the part is made.
    property var madeWith: ({})
    // The part is needed: the first time this holds, it is made.
    property bool needed: false
    // The part has been asked for (made, or loading); it stays so.
    property bool _asked: false

    // Shown while needed; a part that shows and hides itself is placed with `visible: true`.
    visible: needed
    anchors.fill: parent

    // Makes the part if it is not made yet; returns it (null while an asynchronous part loads).
    function make() {
        if (!_asked) {
            _asked = true
            // Resolved against the declaring document, not this one, so callers name their own.
            setSource(Qt.resolvedUrl(document, partLoader), madeWith)
        }
        return item
    }
    onNeededChanged: if (needed) make()
    Component.onCompleted: if (needed) make()
}
