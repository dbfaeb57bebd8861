pragma Singleton
import QtQml

// The items' table for the pictures the kit and the board show of an item by its name. The
// shell hands in the object that holds it: its getItemData(name) gives [title, picture URL,
// whether it asks for a direction], or null for no such item.
QtObject {
    property var source: null

    function record(name) { return source ? source.getItemData(name) : null }
}
