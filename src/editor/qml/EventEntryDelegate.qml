import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

// A row of the program list: "Program <n>", how it starts, and on the current row its edit,
// delete and coding buttons. Height 42 f.
Item {
    id: entry

    required property int index
    required property var mId
    required property string mAction
    required property bool isCurrentIndex
    // The edit and delete buttons are offered (the level's toolbox lets programs be managed).
    required property bool managed

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property var startKeys: ({ "play-btn": "startOption1", "receive-message": "startOption2",
                                        "click-on-board": "startOption3", "collision": "startOption4" })
    readonly property string eventStartAction: startKeys[mAction] !== undefined
                                               ? qsTranslate("app.entriesList.eventEntryDelegate", startKeys[mAction])
                                               : "error"

    signal entryClicked(int index)
    signal btnCodeEventClicked()
    signal btnRemoveClicked()
    signal btnEditClicked()
    function clicked() { entryClicked(index) }

    objectName: "eventListObject" + index
    Tutorial.onClicked: clicked()
    Tutorial.onBtnCodeEventClicked: btnCodeEventClicked()
    // The child picks the row by a press on it, and opens its program with its coding button,
    // shown on the current row; a press that makes the row current leaves the opening to the
    // step.
    Tutorial.presses: (action) => action === "clicked" ? [entry]
                                  : action === "btnCodeEventClicked" ? [entry.isCurrentIndex ? codeButton : entry] : []
    Tutorial.pressThenAnswers: !entry.isCurrentIndex
    width: ListView.view ? ListView.view.width : 1024
    height: 42 * vf

    MouseArea { anchors.fill: parent; onClicked: entry.entryClicked(entry.index) }
    Row {
        anchors.fill: parent
        Item {
            width: entry.height
            height: entry.height
            Image {
                anchors.centerIn: parent
                visible: entry.isCurrentIndex
                width: 24 * vf
                height: width
                source: zr_style.icons.playWhite
            }
        }
        Header2 {
            width: 88 * vf
            height: entry.height
            verticalAlignment: Text.AlignVCenter
            isActive: entry.isCurrentIndex
            text: qsTranslate("app.entriesList.eventEntryDelegate", "header") + " " + (entry.index + 1)
        }
        Header3 {
            height: entry.height
            verticalAlignment: Text.AlignVCenter
            isActive: entry.isCurrentIndex
            text: qsTranslate("app.entriesList.eventEntryDelegate", "startOption") + ": " + entry.eventStartAction
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: zr_style.spacing
        visible: entry.isCurrentIndex
        ButtonEditor {
            objectName: "eventEditButton"
            visible: entry.managed
            height: 36 * vf
            width: height
            onClicked: entry.btnEditClicked()
        }
        ButtonBin {
            objectName: "eventRemoveButton"
            visible: entry.managed
            height: 36 * vf
            width: height
            onClicked: entry.btnRemoveClicked()
        }
        Button {
            id: codeButton
            objectName: "eventCodeButton"
            height: 36 * vf
            backgroundColor: zr_style.colors.color5
            text: qsTranslate("app.entriesList.eventEntryDelegate", "btnCoding")
            onClicked: entry.btnCodeEventClicked()
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; opacity: 0.3 }
}
