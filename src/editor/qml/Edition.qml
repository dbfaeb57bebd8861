pragma Singleton
import QtQml

// The edition's flags as the editor's views read them: the game is above them, so the shell
// hands them in here.
QtObject {
    // The floor edition (a projected floor, played by stepping): the strip shows no scroll bar.
    property bool floorVersion: false
}
