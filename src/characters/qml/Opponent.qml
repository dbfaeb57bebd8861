import QtQuick

// A walking enemy's picture; `image` names a file in the enemies' picture folder.
Image {
    property string image: ""
    source: image !== "" ? "qrc:/plunioapp/qml/app/Characters/_media/opponents/" + image : ""
    fillMode: Image.PreserveAspectFit
}
