import QtQuick
import Plunio.UiKit

// A screen made on its first showing that counts as one of the welcome screen's loads: once the
// switcher's views are initialised the screen can be made, and that is the load.
PartLoader {
    required property var progress
    // True once the switcher's views are initialised (initViews).
    required property bool counted
    property bool _loadCounted: false

    function countLoad() {
        if (_loadCounted || !counted)
            return
        _loadCounted = true
        progress.addLoad()
    }
    onCountedChanged: countLoad()
    Component.onCompleted: countLoad()
}
