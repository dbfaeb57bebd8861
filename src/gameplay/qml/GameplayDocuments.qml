pragma Singleton
import QtQml

// The gameplay screen as the switcher below loads it, by URL: neither it nor the board and
// editor documents beneath it are compiled before the way to a first level begins.
QtObject {
    readonly property url screen: Qt.resolvedUrl("GameplayScreen.qml")
}
