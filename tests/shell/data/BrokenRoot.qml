import QtQuick
Item {
    property int broken: undefinedName.value
    NoSuchType {}
}
