import QtQuick
import QtQuick.Controls
import Plunio.Board

// The program creator over the whole dialog set: the start kind, the hero for the kinds that
// need one and, for a collision, the field collided with. The choices live in the C++ model
// (gameDialogs.programCreator); this view draws them and forwards clicks and the buttons.
Dialog {
    id: _programCreator

    // The ProgramCreatorModel shown.
    property var dialog: null

    objectName: "programCreator"
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok | Dialog.Cancel

    DialogBinding { view: _programCreator; dialog: _programCreator.dialog }

    Column {
        anchors.fill: parent
        spacing: 8

        ListView {
            objectName: "programCreatorKinds"
            width: parent.width
            height: 64
            orientation: ListView.Horizontal
            clip: true
            model: _programCreator.dialog ? _programCreator.dialog.kinds : []
            delegate: RadioButton {
                objectName: "kind_" + modelData
                height: 64
                text: modelData
                checkable: false
                checked: !!_programCreator.dialog && _programCreator.dialog.kind === modelData
                onClicked: _programCreator.dialog.kind = modelData
            }
        }

        ListView {
            objectName: "programCreatorHeroes"
            visible: !!_programCreator.dialog && _programCreator.dialog.needsHero
            width: parent.width
            height: 150
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: _programCreator.dialog ? _programCreator.dialog.heroes : []
            delegate: Rectangle {
                objectName: "hero_" + modelData.character
                width: 68
                height: 68
                color: "transparent"
                border.width: 2
                border.color: _programCreator.dialog && _programCreator.dialog.hero === modelData.character
                              ? "yellow" : "black"

                Image {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    source: zr_style.characterPicture(modelData.front_image || "")
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: _programCreator.dialog.hero = modelData.character
                }
            }
        }

        ListView {
            objectName: "programCreatorFields"
            visible: !!_programCreator.dialog && _programCreator.dialog.needsField
            width: parent.width
            height: 68
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: _programCreator.dialog ? _programCreator.dialog.fields : []
            delegate: Rectangle {
                width: 68
                height: 68
                color: "transparent"
                border.width: 2
                border.color: _programCreator.dialog && _programCreator.dialog.fieldIndex === index
                              ? "yellow" : "black"

                Field {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    type: modelData.type || ""
                    fieldForeground: modelData.image || ""
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: _programCreator.dialog.fieldIndex = index
                }
            }
        }
    }
}
