import QtQuick
import QtQuick.Controls
import Plunio.UiKit

// The frame every dialog of the level editor shares, drawn as the game's own dialogs are: a dark
// layer over the whole window that takes every press, a centred panel with the title, the
// dialog's own controls and its OK and Cancel buttons, texts from the translation tables.
Dialog {
    id: dialog

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    // The most the panel may take of the window, so nothing of it falls outside.
    readonly property real roomWidth: parent ? parent.width - 2 * margins : 800
    readonly property real roomHeight: parent ? parent.height - 2 * margins : 600
    // The buttons are found as <buttonName>Ok and <buttonName>Cancel.
    property string buttonName: objectName
    // A notice has OK alone.
    property bool cancelVisible: true
    // The accept button's text and whether it may be pressed.
    property string okText: qsTranslate("app.views.levelEditor", "ok")
    property bool okEnabled: true
    // The accept button closes the dialog (accept()); when false it only raises okPressed, and
    // the dialog decides.
    property bool okAccepts: true

    signal okPressed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    margins: 24 * vf
    padding: 24 * vf
    topPadding: title === "" ? 32 * vf : 12 * vf
    // As wide as its widest part, the title measured on its own: the header's own implicit width
    // moves as its elided text is laid out at each new width, which fed back into this one.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            title === "" ? 0 : titleWidth.advanceWidth + 48 * vf,
                            implicitFooterWidth)
    width: Math.min(implicitWidth, roomWidth)
    height: Math.min(implicitHeight, roomHeight)
    modal: true
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: "black"
        opacity: 0.85
    }

    background: Rectangle {
        objectName: dialog.buttonName + "Panel"
        color: zr_style.colors.color2
        border.color: zr_style.colors.color13
        border.width: 2
        radius: zr_style.radius
    }

    TextMetrics {
        id: titleWidth
        font: dialogHeader.font
        text: dialog.title
    }

    header: Header1 {
        id: dialogHeader
        visible: dialog.title !== ""
        topPadding: 24 * dialog.vf
        leftPadding: 24 * dialog.vf
        rightPadding: 24 * dialog.vf
        horizontalAlignment: Text.AlignHCenter
        // One line: the panel is as wide as its title, up to the window.
        elide: Text.ElideRight
        text: dialog.title
    }

    footer: Item {
        implicitWidth: buttons.implicitWidth + 48 * dialog.vf
        implicitHeight: buttons.implicitHeight + 24 * dialog.vf

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24 * dialog.vf

            EditorButton {
                objectName: dialog.buttonName + "Ok"
                text: dialog.okText
                enabled: dialog.okEnabled
                onClicked: {
                    if (dialog.okAccepts)
                        dialog.accept()
                    else
                        dialog.okPressed()
                }
            }
            EditorButton {
                objectName: dialog.buttonName + "Cancel"
                visible: dialog.cancelVisible
                isSecondary: true
                text: qsTranslate("app.views.levelEditor", "cancel")
                onClicked: dialog.reject()
            }
        }
    }
}
