import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

// A row of the function list: "Function <name>", its parameters, and on the current row its
// edit (while functions take parameters), delete and coding buttons. Height 42 f.
Item {
    id: entry

    required property int index
    required property var mId
    required property string mSubname
    required property string mParameters
    required property bool isCurrentIndex
    required property bool parametersAllowed

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    signal entryClicked(int index)
    signal btnCodeFunctionClicked()
    signal btnRemoveClicked()
    signal btnEditClicked()

    objectName: "functionListObject" + index
    Tutorial.onBtnCodeFunctionClicked: btnCodeFunctionClicked()
    // The child opens the function with the coding button of the current row; a press that
    // makes the row current leaves the opening to the step.
    Tutorial.presses: (action) => action === "btnCodeFunctionClicked" ? [entry.isCurrentIndex ? codeButton : entry] : []
    Tutorial.pressThenAnswers: !entry.isCurrentIndex
    width: ListView.view ? ListView.view.width : 1024
    height: 42 * vf

    MouseArea { anchors.fill: parent; onClicked: entry.entryClicked(entry.index) }
    Row {
        anchors.fill: parent
        Item { width: entry.height; height: entry.height }
        Header2 {
            width: 120 * vf
            height: entry.height
            verticalAlignment: Text.AlignVCenter
            isActive: entry.isCurrentIndex
            text: qsTranslate("app.entriesList.functionEntryDelegate", "header") + " " + entry.mSubname
        }
        Header3 {
            height: entry.height
            verticalAlignment: Text.AlignVCenter
            isActive: entry.isCurrentIndex
            text: qsTranslate("app.entriesList.functionEntryDelegate", "params") + ": "
                  + (entry.mParameters !== "" ? entry.mParameters : qsTranslate("app.entriesList.functionEntryDelegate", "noParams"))
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: zr_style.spacing
        visible: entry.isCurrentIndex
        ButtonEditor { objectName: "functionEditButton"; visible: entry.parametersAllowed; height: 36 * vf; width: height; onClicked: entry.btnEditClicked() }
        ButtonBin { objectName: "functionRemoveButton"; height: 36 * vf; width: height; onClicked: entry.btnRemoveClicked() }
        Button {
            id: codeButton
            objectName: "functionCodeButton"
            height: 36 * vf
            backgroundColor: zr_style.colors.color5
            text: qsTranslate("app.entriesList.functionEntryDelegate", "btnCoding")
            onClicked: entry.btnCodeFunctionClicked()
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; opacity: 0.3 }
}
