pragma Singleton
import QtQml

// The two-player role as the screens below the network read it: the network's controller is
// above them, so the shell hands its flags in here.
QtObject {
    // This game hosts two players.
    property bool isServer: false
    // This game is a player's, connected to a host.
    property bool isClient: false
    // Either of the two.
    property bool multiMode: false
}
