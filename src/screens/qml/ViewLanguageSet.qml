import QtQuick
import Plunio.UiKit

// The language choice: Polish or English for every text of the game.
View {
    id: language
    objectName: "viewLanguageSet"
    background.color: "transparent"

    required property var switcher
    // Asks the root window to switch to a language ("pl", "en").
    required property var setLanguage
    // The language the game shows ("pl", "en").
    required property string currentLanguage
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    Image {
        anchors.fill: parent
        // Decoded only while the choice shows: a full-window picture is costly to hold.
        source: language.visible ? zr_style.images.background.gameplay : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}

    Column {
        width: 684 * language.vf
        height: 610 * language.vf
        anchors.centerIn: parent
        Item { width: 1; height: (parent.height - 184 * language.vf) / 2 }
        Header1 {
            width: parent.width
            height: 42 * language.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Tr.text("app.views.viewLanguageSet.title")
        }
        Item {
            width: 456 * language.vf
            height: 100 * language.vf
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            Row {
                anchors.centerIn: parent
                spacing: 24 * language.vf
                Button {
                    objectName: "languagePolish"
                    text: "Polski"
                    checkable: false
                    checked: language.currentLanguage === "pl"
                    backgroundColor: zr_style.colors.color5
                    onClicked: language.setLanguage("pl")
                }
                Button {
                    objectName: "languageEnglish"
                    text: "English"
                    checkable: false
                    checked: language.currentLanguage === "en"
                    backgroundColor: zr_style.colors.color5
                    onClicked: language.setLanguage("en")
                }
            }
        }
        Item {
            width: parent.width
            height: 42 * language.vf
            Button {
                objectName: "languageBack"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.text("app.views.viewLevelHelp.btnGoBack")
                backgroundColor: zr_style.colors.color5
                onClicked: language.switcher.languageBack()
            }
        }
    }
}
