import QtQuick
import Plunio.UiKit

// Every control of the kit and a line in each font, for the screenshots at both scale steps.
View {
    id: page
    anchors.fill: parent
    background.color: "#2F3D5A"

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    Row {
        x: 16 * page.vf
        y: 16 * page.vf
        spacing: 14 * page.vf

        Column {
            spacing: zr_style.spacing
            Header1 { text: "Header1 Zażółć gęślą jaźń" }
            Header2 { text: "Header2 Zażółć gęślą jaźń" }
            Header3 { text: "Header3 Zażółć gęślą jaźń" }
            Header4 { text: "Header4 Zażółć gęślą jaźń" }
            Header2 { text: "Header2 inactive"; isActive: false }
            Header2 { text: "Header2 disabled"; enabled: false }
            Repeater {
                model: [
                    ["regularFont", zr_style.regularFont, false, false],
                    ["mediumFont", zr_style.mediumFont, false, false],
                    ["semiBoldFont", zr_style.semiBoldFont, false, false],
                    ["extraBoldFont", zr_style.extraBoldFont, false, false],
                    ["boldFont", zr_style.boldFont, true, false],
                    ["italicFont", zr_style.italicFont, false, true],
                    ["italicMediumFont", zr_style.italicMediumFont, false, true],
                    ["luckiestGuyRegular", zr_style.luckiestGuyRegular, false, false],
                ]
                Text {
                    text: modelData[0] + " (" + modelData[1] + "): Plunio idzie naprzód 123"
                    color: "white"
                    font.family: modelData[1]
                    font.bold: modelData[2]
                    font.italic: modelData[3]
                    font.pixelSize: zr_style.font.size.size16
                }
            }
            Text {
                width: 400 * page.vf
                wrapMode: Text.WrapAnywhere
                color: "white"
                font.family: zr_style.materialFontRegular
                font.pixelSize: zr_style.font.size.size24
                text: Object.keys(zr_style.icons.material).map(k => zr_style.icons.material[k]).join(" ")
            }
        }

        Column {
            spacing: zr_style.spacing
            Button { text: "Primary" }
            Button { text: "Secondary"; isSecondary: true }
            Button { text: "Checked"; checkable: true; checked: true }
            Button { text: "Disabled"; enabled: false }
            ProgressBar { width: 180 * page.vf; from: 0; to: 1; value: 0.6 }
            ProgressBar { width: 180 * page.vf; from: 0; to: 1; value: 0.3; dark: true
                          backBarBackground.color: "#506388" }
            RadioButton { text: "Chosen"; checked: true }
            RadioButton { text: "Not chosen" }
        }

        Column {
            spacing: zr_style.spacing
            Row {
                spacing: zr_style.spacing
                ButtonAdd {}
                ButtonBack {}
                ButtonBin {}
                ButtonEditor {}
                ButtonPlay {}
            }
            Row {
                spacing: zr_style.spacing
                ButtonClose {}
                ButtonHelp {}
                ButtonPreview {}
                ButtonRuller {}
                IconButton { sourceTextIcon: zr_style.icons.material.edit; checkable: true; checked: true }
            }
            Row {
                spacing: zr_style.spacing
                IconButton { sourceTextIcon: zr_style.icons.material.book; iconText: "Help"; width: 60 * page.vf }
                IconButton { sourceTextIcon: zr_style.icons.material.bin; enabled: false }
                BlockCategory { sourceImageIcon: zr_style.icons.actions.invertory; iconText: "Items"; isInEditMode: true }
                BlockCategory { sourceTextIcon: zr_style.icons.material.directions_run; iconText: "Moves"; checked: true }
            }
            Item { width: 1; height: 24 * page.vf }
            BoardTooltip { state: "GATHER" }
            BoardTooltip { state: "OBSTACLE"; position: "LEFT" }
            BoardTooltip { state: "TEXT"; text: "A notice in the bubble"; position: "RIGHT" }
            Item {
                width: 200 * page.vf
                height: 120 * page.vf
                clip: true
                Background {}
            }
        }

        ListView {
            width: 60 * page.vf
            height: 300 * page.vf
            model: 40
            delegate: Header4 { text: index }
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
