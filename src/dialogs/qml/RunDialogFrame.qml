import QtQuick
import Plunio.UiKit

// The frame every end-of-run dialog and notice shares: the dark layer that takes every press,
// the centred panel, and the column of title, text, picture, (next-mode row) and button row.
// It draws the C++ dialog it is given; a press on a button goes back to it by the button's name.
View {
    id: _frame

    // The RunDialog drawn (gameDialogs.dialog(name)).
    required property var dialog
    // The panel under the column; without it the column lies on the dark layer, half the
    // window wide.
    property bool panel: true
    // The win dialog's next-mode row between the picture and the buttons.
    property bool nextModeRow: false

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    anchors.fill: parent
    background.color: "transparent"
    visible: dialog.visible

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    MouseArea {
        objectName: "pressCatcher"
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: panelRect
        objectName: "dialogPanel"
        visible: _frame.panel
        anchors.centerIn: parent
        width: 857 * _frame.vf
        height: 642 * _frame.vf
        color: "#15171C"
        border.color: "#506388"
        border.width: 2
        radius: zr_style.radius
    }

    Column {
        id: column
        readonly property Item area: _frame.panel ? panelRect : _frame
        width: area.width / 2
        height: 517 * _frame.vf
        anchors.horizontalCenter: area.horizontalCenter
        anchors.verticalCenter: area.verticalCenter
        anchors.verticalCenterOffset: -42 * _frame.vf
        // The rows share the column's height: the room they leave goes between them, so the
        // buttons stand at the column's foot rather than above an empty band.
        readonly property real rowsHeight: titleRow.height + descriptionRow.height + pictureRow.height
                                           + (nextMode.visible ? nextMode.height : 0) + buttonRow.height
        spacing: Math.max(0, (height - rowsHeight) / (nextMode.visible ? 4 : 3))

        Header1 {
            id: titleRow
            objectName: "titleText"
            width: column.width
            height: 42 * _frame.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: _frame.dialog.title
        }
        Header2 {
            id: descriptionRow
            objectName: "headerText"
            width: column.width
            // A description of two lines takes the room it needs instead of spilling out.
            height: Math.max(55 * _frame.vf, implicitHeight)
            isActive: false
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            lineHeightMode: Text.FixedHeight
            lineHeight: 32 * _frame.vf
            wrapMode: Text.WordWrap
            font.pixelSize: _frame.dialog.largeDescription ? zr_style.font.size.size20 : zr_style.font.size.size16
            text: _frame.dialog.description
        }
        Item {
            id: pictureRow
            width: column.width
            height: 300 * _frame.vf

            Image {
                objectName: "imgQuitPicture"
                anchors.centerIn: parent
                // Fitting the column keeps the wide cause pictures inside the panel.
                width: parent.width
                height: parent.height
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                source: _frame.dialog.picture
            }
        }
        Item {
            id: nextMode
            objectName: "descriptionContainer"
            width: column.width
            height: 106 * _frame.vf
            visible: _frame.nextModeRow && _frame.dialog.nextModeVisible

            Header2 {
                objectName: "descriptionNextMode1"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: panelRect.width
                height: 32 * _frame.vf
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 32 * _frame.vf
                wrapMode: Text.WordWrap
                text: _frame.dialog.nextModeLine1
            }
            Header1 {
                objectName: "descriptionNextMode2"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30 * _frame.vf
                width: parent.width
                height: 44 * _frame.vf
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 32 * _frame.vf
                wrapMode: Text.WordWrap
                text: _frame.dialog.nextModeLine2
            }
        }
        Item {
            id: buttonRow
            width: column.width
            height: 42 * _frame.vf

            Row {
                anchors.centerIn: parent
                spacing: 24 * _frame.vf

                Repeater {
                    model: _frame.dialog.buttonRow
                    delegate: Button {
                        required property var modelData
                        objectName: modelData.objectName
                        isSecondary: modelData.secondary
                        height: 42 * _frame.vf
                        width: Math.max(implicitWidth, textObj.implicitWidth + 40 * _frame.vf)
                        text: modelData.text
                        onClicked: _frame.dialog.press(modelData.name)
                    }
                }
            }
        }
    }

    ButtonClose {
        objectName: "btnBackObj"
        visible: _frame.dialog.closeButton
        anchors.top: panelRect.top
        anchors.right: panelRect.right
        anchors.topMargin: zr_style.spacing
        anchors.rightMargin: zr_style.spacing
        onClicked: _frame.dialog.press("close")
    }
}
