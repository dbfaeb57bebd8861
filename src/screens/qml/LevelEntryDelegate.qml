import QtQuick
import Plunio.UiKit

// One level of the level list: its mark, number, tutorial glyph, name, the Go button of the
// highlighted entry and, in developer mode, the editor button.
Item {
    id: entry
    required property int index
    required property string mName
    required property bool isCurrent
    required property bool isLevelDone
    required property bool isTutorial
    required property bool isPlayAvailable
    required property bool showPlayMark
    required property bool enabledNow
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // A finished level that is not highlighted takes the done colour.
    readonly property color textColor: isCurrent ? zr_style.colors.color3
                                       : isLevelDone ? zr_style.colors.color15 : "#8C8C8C"

    signal entryClicked(int index)
    signal btnPlayClicked()
    signal btnEditClicked()

    objectName: "levelEntry" + index
    height: 42 * vf

    MouseArea {
        anchors.fill: parent
        enabled: entry.enabledNow
        onClicked: entry.entryClicked(entry.index)
    }

    Row {
        anchors.fill: parent
        Item {
            width: parent.height
            height: parent.height
            Image {
                objectName: "playMark"
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                source: zr_style.icons.playWhite
                sourceSize.width: width
                visible: entry.showPlayMark
            }
            Image {
                id: doneIcon
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                source: zr_style.icons.checkWhite
                sourceSize.width: width
                visible: false
            }
            ColorTint {
                objectName: "doneMark"
                anchors.fill: doneIcon
                source: doneIcon
                color: zr_style.colors.color15
                visible: !entry.showPlayMark && entry.isLevelDone
            }
        }
        Header2 {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("app.entriesList.levelEntryDelegate.levelName") + " "
            color: entry.textColor
        }
        Header2 {
            id: levelNumber
            objectName: "levelNumber"
            // Room for three digits with a gap, so every entry's glyph and name start at one place.
            width: Math.max(25 * entry.vf, threeDigits.advanceWidth + 4 * entry.vf)
            anchors.verticalCenter: parent.verticalCenter
            text: String(entry.index)
            color: entry.textColor
            TextMetrics {
                id: threeDigits
                font: levelNumber.font
                text: "000"
            }
        }
        Item {
            width: entry.isTutorial ? 24 * entry.vf : 0
            height: 24 * entry.vf
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "tutorialMark"
                anchors.centerIn: parent
                visible: entry.isTutorial
                text: zr_style.icons.material.book
                font.family: zr_style.materialFontRegular
                font.pixelSize: zr_style.font.size.size20
                color: entry.textColor
            }
        }
        Header2 {
            objectName: "levelName"
            width: entry.width - x - goButton.width - 20 * entry.vf - editButton.width
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 8 * entry.vf
            text: entry.mName
            elide: Text.ElideRight
            color: entry.textColor
        }
        Button {
            id: goButton
            objectName: "btnGo" + entry.index
            visible: entry.isPlayAvailable
            width: visible ? 145 * entry.vf : 0
            height: 32 * entry.vf
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("app.entriesList.levelEntryDelegate.playButton")
            backgroundColor: zr_style.colors.color5
            enabled: entry.enabledNow
            onClicked: entry.btnPlayClicked()
        }
        Item { width: 20 * entry.vf; height: 1 }
        ButtonEditor {
            id: editButton
            objectName: "btnEditLevel" + entry.index
            visible: zr_gameController.isDeveloperMode
            width: visible ? entry.height : 0
            height: 36 * entry.vf
            anchors.verticalCenter: parent.verticalCenter
            onClicked: entry.btnEditClicked()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "white"
        opacity: 0.3
    }
}
