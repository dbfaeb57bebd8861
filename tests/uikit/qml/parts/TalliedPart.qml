import QtQuick

// A part that counts how often it is made, for the loader's tests.
Item {
    required property QtObject tally
    property string caption: ""
    Component.onCompleted: tally.made += 1
}
