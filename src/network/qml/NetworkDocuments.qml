pragma Singleton
import QtQml

// The two-player screens that the layers above load by URL: each is made the first time it is
// shown, so a child who never plays with two never compiles them.
QtObject {
    readonly property url mainPanel: Qt.resolvedUrl("ViewMainPanel.qml")
    readonly property url manualConnection: Qt.resolvedUrl("ViewManualConnection.qml")
    readonly property url chooseCharacter: Qt.resolvedUrl("ViewChooseCharacter.qml")
    readonly property url autoReconnect: Qt.resolvedUrl("ViewAutoRecconect.qml")
    readonly property url sendConnectionInfo: Qt.resolvedUrl("ViewSendConnectionInfo.qml")
}
