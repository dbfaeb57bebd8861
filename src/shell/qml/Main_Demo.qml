import QtQuick
import QtQuick.Window

Window {
    id: _main
    visible: true
    width: 1024
    height: 768
    visibility: Window.FullScreen

    function init(lang) {
    }
}
