import QtQuick
import QtQuick.Layouts
import Plunio.UiKit

// The family of full-screen confirmations: a title, a text, optionally a picture, and one or
// two buttons over an almost black shade that takes every press.
View {
    id: view

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property string title: ""
    property string description: ""
    property url picture: ""
    property string rejectText: ""
    property string acceptText: ""
    property bool hasAccept: true
    readonly property bool hasPicture: picture.toString() !== ""

    signal acceptPressed()
    signal rejectPressed()
    // The popup stack opened the confirmation with these arguments ({index, id, name}).
    signal taken(var args)
    signal reset()

    function take(heading, args) { taken(args) }

    background.color: "transparent"
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.95
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Item {
        id: container
        anchors.fill: parent

        ColumnLayout {
            width: view.width / 2
            height: (view.hasPicture ? 500 : 192) * view.vf
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: view.hasPicture ? 0 : -42 * view.vf

            Item {
                id: containerTitle
                Layout.fillWidth: true
                Layout.preferredHeight: (view.hasPicture ? 55 : 42) * view.vf
                Header1 {
                    objectName: "confirmationTitle"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: view.title
                }
            }
            Item {
                id: containerInstruction
                Layout.fillWidth: true
                Layout.preferredHeight: 55 * view.vf
                Header2 {
                    objectName: "confirmationDescription"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 32 * view.vf
                    lineHeightMode: Text.FixedHeight
                    isActive: false
                    text: view.description
                }
            }
            Item {
                id: containerPicture
                visible: view.hasPicture
                Layout.fillWidth: true
                Layout.preferredHeight: 300 * view.vf
                Image {
                    anchors.fill: parent
                    fillMode: Image.Pad
                    source: view.picture
                }
            }
            Item {
                id: containerButtons
                Layout.fillWidth: true
                Layout.preferredHeight: 50 * view.vf
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24 * view.vf
                    Button {
                        objectName: "btnReject"
                        isSecondary: true
                        text: view.rejectText
                        onClicked: view.rejectPressed()
                    }
                    Button {
                        objectName: "btnAccept"
                        visible: view.hasAccept
                        text: view.acceptText
                        onClicked: view.acceptPressed()
                    }
                }
            }
        }
    }
}
