import QtQuick
import Quorvel
import Plunio.Hosted

// The hosted root in the player's viewer window, before the player calls init.
ViewerWindow {
    width: 1920
    height: 1080

    Main {}
}
