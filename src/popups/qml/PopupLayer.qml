import QtQuick
import Plunio.Popups
import Plunio.UiKit

// Every block-parameter popup and confirmation, filling the screen switcher above the gameplay
// screen. Each is shown while `popupStack` holds it open; the code editor opens them there and
// applies their answers; each draws its model of `popupModels`. Which popups there are, and the
// document, place name and rules of each, are the stack's: the layer only makes them. In the game each popup is made the first time it is asked
// for (prepare(), in the same frame, so it opens at once) and kept; until then its slot holds
// nothing, which keeps the pictures of popups a child never opens out of memory.
Item {
    // Not "layer": inside a popup that name is the item's own layer group.
    id: _layer

    // While the tutorial's overlay is up the popups let clicks beside them through.
    property bool tutorialShown: false
    // Each popup is made on its first prepare() instead of all at once with the layer.
    property bool createdOnDemand: false
    readonly property bool isAnyPopupVisible: popupStack.anyOpen
    // The popups made so far, by kind (PopupStack.Number, ...).
    property var made: ({})

    // The popup or confirmation of that kind once made, else null.
    function popup(kind) {
        return made[kind] || null
    }
    // Makes the popup or confirmation that the editor names by its place ("popupNumberLoader",
    // "deleteCodePopupLoader", ...) if it is not made yet; returns it, or null for an unknown name.
    function prepare(loaderName) {
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i)
            if (slot && slot.objectName === loaderName)
                return slot.make()
        }
        return null
    }
    // The same for a popup of the stack.
    function prepareKind(kind) {
        return prepare(popupStack.slotName(kind))
    }

    // Closes every popup and confirmation without an answer (the screen switcher's view reset);
    // one shown by hand (a test's) is hidden too.
    function hideAll() {
        popupStack.closeAll()
        for (const kind in made) {
            if (made[kind].visible)
                made[kind].visible = false
        }
    }

    // Each popup is drawn as the stack opens it, and starts afresh once closed.
    Connections {
        target: popupStack
        function onOpened(popup, heading, args) {
            const item = _layer.prepareKind(popup)
            if (item)
                item.take(heading, args)
        }
        function onClosed(popup) {
            const item = _layer.popup(popup)
            if (item)
                item.reset()
        }
    }

    // A popup's place: its document, named by URL in this folder, is not compiled before the
    // popup is first asked for; the loader sizes it to the layer and stays shown, as each popup
    // shows and hides itself while the stack holds it open. A block-parameter popup is made
    // with its entry rules and the tutorial's overlay.
    Repeater {
        id: slots
        model: popupStack.kinds
        delegate: PartLoader {
            required property int modelData
            objectName: popupStack.slotName(modelData)
            document: popupStack.document(modelData)
            // Unless made on demand, every popup is made with the layer.
            needed: !_layer.createdOnDemand
            visible: true
            // The rules come before the visibility: a popup shown as it is made reads them.
            madeWith: {
                const kind = modelData
                const shown = Qt.binding(function() { return popupStack.open.indexOf(kind) >= 0 })
                if (popupStack.isConfirmation(kind))
                    return { visible: shown }
                return { rules: popupModels.rulesOf(kind),
                         tutorialShown: Qt.binding(function() { return _layer.tutorialShown }), visible: shown }
            }
            onLoaded: {
                const next = Object.assign({}, _layer.made)
                next[modelData] = item
                _layer.made = next
            }
        }
    }
}
