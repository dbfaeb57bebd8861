import QtQuick
import Plunio.UiKit
import QtQuick.Templates as T

// A square button showing a glyph of the icon font and/or a picture, with an optional caption
// below. Each click plays the click sound and then, for 200 ms, swallows further presses. A
// holder whose state supplies its own onClicked replaces this handling (no sound, no guard).
T.Button {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    property string sourceTextIcon: ""
    property url sourceImageIcon: ""
    property string iconText: ""
    // true: the picture is drawn as a silhouette in the icon colour.
    property bool changeColorOnHover: false
    property color backgroundColor: "transparent"
    property color backgroundHoveredColor: "white"
    property color iconColor: "white"
    property color iconHoveredColor: "black"
    property color textColor: "white"
    property color textHoveredColor: "black"
    property color borderColor: zr_style.colors.color13
    property color borderHoveredColor: zr_style.colors.color3
    property int borderWidth: 0
    property bool backgroundVisible: true
    property bool onlyIcon: false
    // While true, pressing shows the highlight until release; on by default for touch input.
    property bool clickEffectEnable: zr_style.touchInput
    property bool clickEffect: false
    property alias textIconTitleObj: caption
    property alias materialIcon: glyph
    property alias iconImage: picture
    property alias sizeOfTextIcon: glyph.font.pixelSize
    property alias iconSize: picture.width
    property alias buttonContentOpacity: content.opacity
    property alias backgroundOpacity: buttonBackground.opacity
    // A touch screen gives no hover highlight.
    readonly property bool isHighlighted: (hovered && !zr_style.touchInput) || checked || clickEffect

    implicitHeight: 42 * vf
    implicitWidth: implicitHeight
    padding: 0

    // No hover feedback while the tutorial overlay is shown.
    hoverEnabled: zr_style.touchInput || !zr_style.tutorialOverlayShown

    display: onlyIcon ? T.AbstractButton.IconOnly : T.AbstractButton.TextUnderIcon

    contentItem: Item {
        implicitWidth: control.implicitWidth
        implicitHeight: control.implicitHeight

        Item {
            id: content
            width: parent.width
            height: caption.y + caption.height
            anchors.centerIn: parent
            opacity: control.enabled ? 1 : zr_style.opacity_disabled
            readonly property real gap: control.iconText !== "" ? 6 * control.vf : 0

            Text {
                id: glyph
                width: parent.width
                height: visible ? zr_style.font.size.size24 : 0
                visible: control.sourceTextIcon !== ""
                text: control.sourceTextIcon
                font.family: zr_style.materialFontRegular
                font.pixelSize: zr_style.font.size.size24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: control.isHighlighted ? control.iconHoveredColor : control.iconColor
            }
            Image {
                id: picture
                y: glyph.height + (glyph.visible ? content.gap : 0)
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24 * control.vf
                height: String(control.sourceImageIcon) !== "" ? width : 0
                source: control.sourceImageIcon
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.Stretch
                visible: !control.changeColorOnHover
            }
            // The tinted picture, made only for a button that shows it; the caption stays
            // above it.
            ShownPart {
                when: control.changeColorOnHover && String(control.sourceImageIcon) !== ""
                into: content
                ColorTint {
                    // Over the picture (placed, not anchored: a made item has no parent yet
                    // when its anchors are read).
                    x: picture.x
                    y: picture.y
                    width: picture.width
                    height: picture.height
                    source: picture
                    color: control.isHighlighted ? control.iconHoveredColor : control.iconColor
                }
            }
            Header4 {
                id: caption
                z: 1
                y: picture.y + picture.height + (picture.height > 0 ? content.gap : 0)
                width: parent.width
                height: control.iconText !== "" ? zr_style.font.size.size12 : 0
                text: control.iconText
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
            }
        }
    }

    background: Rectangle {
        id: buttonBackground
        visible: control.backgroundVisible
        radius: 9
        color: control.isHighlighted ? control.backgroundHoveredColor : control.backgroundColor
        border.width: control.borderWidth
        border.color: control.isHighlighted ? control.borderHoveredColor : control.borderColor
        opacity: control.enabled ? 1 : zr_style.opacity_disabled
    }

    onPressed: if (clickEffectEnable) clickEffect = true
    onReleased: if (clickEffectEnable) clickEffect = false
    onCanceled: clickEffect = false

    onClicked: {
        ClickSound.play()
        clickGuard.start()
    }

    // Swallows presses for 200 ms after a click, so a hasty double press acts once.
    MouseArea {
        id: pressCatcher
        objectName: "pressCatcher"
        z: 1000
        width: clickGuard.running ? control.width : 0
        height: clickGuard.running ? control.height : 0
        acceptedButtons: Qt.AllButtons
        preventStealing: true
    }
    Timer {
        id: clickGuard
        objectName: "clickGuard"
        interval: 200
    }
}
