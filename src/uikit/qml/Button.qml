import QtQuick
import Plunio.UiKit
import QtQuick.Templates as T

// The text button: a filled "#506388" box with white text (or, secondary, an outline) that
// turns white with dark text while highlighted. Every click plays the click sound, and each
// click of a double click counts.
T.Button {
    id: control

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    property bool isSecondary: false
    property color backgroundColor: isSecondary ? "transparent" : zr_style.colors.color13
    property color backgroundHoveredColor: isSecondary ? "transparent" : zr_style.colors.color3
    property color textColor: zr_style.colors.color3
    property color textHoveredColor: isSecondary ? zr_style.colors.color3 : zr_style.colors.color2
    property color borderColor: zr_style.colors.color13
    property color borderHoveredColor: zr_style.colors.color3
    property int borderWidth: isSecondary ? 2 : 0
    property bool shadowEnabled: true
    property bool radiusEnabled: true
    // While true, pressing shows the highlight until release; on by default for touch input.
    property bool clickEffectEnable: zr_style.touchInput
    property bool clickEffect: false
    property alias textObj: label
    // Hovered, checked or held with the click effect: selects the *Hovered colours. A touch
    // screen gives no hover highlight.
    readonly property bool isHighlighted: (hovered && !zr_style.touchInput) || checked || clickEffect

    implicitWidth: 180 * vf
    implicitHeight: 50 * vf
    topInset: 0
    bottomInset: 0
    padding: 0

    // No hover feedback while the tutorial overlay is shown.
    hoverEnabled: zr_style.touchInput || !zr_style.tutorialOverlayShown

    font.pixelSize: zr_style.font.size.size16
    font.family: zr_style.regularFont
    font.letterSpacing: zr_style.fontLetterSpacing
    font.capitalization: Font.MixedCase

    contentItem: Text {
        id: label
        text: control.text
        font: control.font
        color: control.isHighlighted ? control.textHoveredColor : control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        opacity: control.enabled ? 1 : zr_style.opacity_disabled
    }

    background: Rectangle {
        id: buttonBackground
        implicitWidth: 180 * control.vf
        implicitHeight: 50 * control.vf
        radius: control.radiusEnabled ? zr_style.radius : 0
        // A disabled button keeps its plain fill even when checked.
        color: control.isHighlighted && control.enabled ? control.backgroundHoveredColor : control.backgroundColor
        border.width: control.borderWidth
        border.color: control.isHighlighted ? control.borderHoveredColor : control.borderColor
        opacity: control.enabled ? 1 : zr_style.opacity_disabled

        // The effects are shader programs, which the software renderer does not run.
        layer.enabled: control.shadowEnabled && control.enabled && !!zr_style.effects.dropshadow
                       && zr_style.useGraphicalEffects && GraphicsInfo.api !== GraphicsInfo.Software
        // Made only under the flag: importing the effects library costs memory.
        layer.effect: zr_style.useGraphicalEffects ? Qt.createComponent(Qt.resolvedUrl("ButtonShadow.qml")) : null
    }

    onPressed: if (clickEffectEnable) clickEffect = true
    onReleased: if (clickEffectEnable) clickEffect = false
    onCanceled: clickEffect = false

    onClicked: ClickSound.play()
    // The standard button reports the second click of a double click only as doubleClicked.
    onDoubleClicked: control.clicked()
}
