import QtQuick

// The player's configuration object of an application: the record chosen for it is handed
// to the root's init.
QtObject {
    property var record: null
}
