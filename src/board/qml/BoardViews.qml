pragma Singleton
import QtQml

// What every board view follows of the game around it, set by the layers above (the shell):
// the ruler switched on, a run going on, the level editor open.
QtObject {
    property bool rulerEnabled: false
    property bool gameRunning: false
    property bool editMode: false
}
