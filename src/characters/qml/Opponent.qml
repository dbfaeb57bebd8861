import QtQuick

// A walking enemy's picture; `image` names a file in the enemies' picture folder.
Image {
    property string image: ""
    source: zr_style.opponentPicture(image)
    fillMode: Image.PreserveAspectFit
}
