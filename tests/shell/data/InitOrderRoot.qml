import QtQuick
import QtQuick.Window

// A root that exits with 7 only when init("pl") came after its completion handler and after the
// event loop had started (a call queued during loading has run before init).
Window {
    id: root
    property bool completed: false
    property bool loopRan: false
    Component.onCompleted: {
        completed = true
        Qt.callLater(function () { root.loopRan = true })
    }
    Connections { target: shellStart; function onInitRequested(language) { root.init(language) } }
    function init(lang) {
        if (!completed)
            Qt.exit(3)
        else if (!loopRan)
            Qt.exit(5)
        else if (lang !== "pl")
            Qt.exit(4)
        else
            Qt.exit(7)
    }
}
