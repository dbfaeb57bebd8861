import QtQuick

// A part of an item made only while it shows: while `when` holds, the part (the component
// declared inside, once for each entry of `model`, one by default) is made and laid into
// `into`; when it no longer holds, the part leaves the screen at once and is deleted. The
// element is no item itself (an instantiator), so an item that seldom shows a part holds no
// item for it the rest of the time.
//
// The part is laid into `into` once it is made, so while its bindings are first read it has no
// parent yet: it lies against its parent by anchors (which follow), and reads sizes from items
// named by id rather than from `parent`.
Instantiator {
    id: shownPart

    // The item the part is laid into.
    property Item into: null
    // The part is made while this holds.
    property bool when: true

    active: when
    onObjectAdded: function(index, object) { object.parent = shownPart.into }
    // Gone from the screen at once, not when deleted.
    onObjectRemoved: function(index, object) { object.parent = null }
    onIntoChanged: {
        for (let i = 0; i < count; ++i)
            objectAt(i).parent = into
    }
}
