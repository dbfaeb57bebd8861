import QtQuick
import Plunio.UiKit

// The level editor's step-limit setter: "<<", the level's step limit and ">>".
Item {
    id: info
    objectName: "stepCounterInfo"

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // Shown only while the editor state sets it.
    property bool editMode: false
    // The height of the arrows' row, which neighbours keep clear of.
    readonly property real rowHeight: row.height

    width: 100 * vf
    height: 100 * vf
    z: 1
    visible: editMode

    Row {
        id: row
        spacing: zr_style.spacing
        Header2 {
            objectName: "stepCounterDown"
            text: "<<"
            MouseArea {
                anchors.fill: parent
                onClicked: levelSettingsPanel.decreaseStepLimit()
            }
        }
        Header2 {
            objectName: "stepCounterValue"
            text: levelSettingsPanel.clockCount
        }
        Header2 {
            objectName: "stepCounterUp"
            text: ">>"
            MouseArea {
                anchors.fill: parent
                onClicked: levelSettingsPanel.increaseStepLimit()
            }
        }
    }
}
