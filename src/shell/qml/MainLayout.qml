import QtQuick

Item {
    id: _mainLayout
    property bool tooltipsAtLevelsEnabled: true
}
