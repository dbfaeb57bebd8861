import QtQuick
import Plunio.UiKit
import Plunio.Editor

// The first screen: title, the hero picture and the load progress; once every screen has been
// created, the main menu in place of picture and bar.
View {
    id: welcome
    objectName: "viewWelcome"
    background.visible: false

    required property var progress
    // The line that the progress is not being kept (ProgressNotice).
    required property var notice
    // The translation table is loaded: the title and the menu draw from then on.
    required property bool textsReady
    readonly property bool menu: progress.state === "STATE_MENU"
    readonly property bool network: TwoPlayerRole.multiMode
    readonly property bool client: TwoPlayerRole.isClient
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    property alias progressbar: bar
    // A see-through screen lies over this one (the lobby, the server-error notice): only the
    // background is drawn, so the title and the menu do not show through.
    property bool covered: false

    signal btnStartClicked()
    signal btnLearnClicked()
    signal btnLanguageSetClicked()
    signal btnCloseClicked()

    Background {}

    Column {
        id: column
        width: 830 * welcome.vf
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !welcome.covered

        Item {
            id: titleArea
            width: parent.width
            height: parent.height * 0.37
            visible: welcome.textsReady

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50 * welcome.vf
                TitleLine {
                    objectName: "welcomeTitle1"
                    text: Tr.text(welcome.network ? "app.views.viewWelcome.header1-multimode" : "app.views.viewWelcome.header1")
                    font.pixelSize: 128 * welcome.vf
                    color: zr_style.colors.color3
                }
                TitleLine {
                    objectName: "welcomeTitle2"
                    text: Tr.text(welcome.network ? "app.views.viewWelcome.header2-multimode" : "app.views.viewWelcome.header2")
                    font.pixelSize: 70 * welcome.vf
                    color: "#FF990B"
                }
                TitleLine {
                    objectName: "welcomeTitle3"
                    // This edition has no level-name table of its own: the line stays empty.
                    text: ""
                    visible: welcome.menu && !welcome.client && text !== ""
                    font.pixelSize: 40 * welcome.vf
                    color: "#FFF"
                }
            }
        }

        Item {
            id: pictureArea
            width: parent.width
            height: parent.height * 0.45

            Image {
                anchors.fill: parent
                source: welcome.menu ? "" : zr_style.images.characters.intro
                // Decoded at the size it is drawn.
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: !welcome.menu && welcome.textsReady
            }

            Column {
                id: menuColumn
                anchors.centerIn: parent
                spacing: 13 * welcome.vf
                visible: welcome.menu

                Button {
                    objectName: "btnStart"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.text("app.views.viewWelcome.startButton")
                    backgroundColor: zr_style.colors.color5
                    hoverEnabled: viewRoot.welcomeHoverEnabled
                    onClicked: welcome.btnStartClicked()
                }
                Button {
                    objectName: "btnLearn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // The keys run crosswise to their use.
                    text: Tr.text(welcome.network ? "app.views.viewWelcome.helpButtonSingleMode"
                                                  : "app.views.viewWelcome.helpButtonMultiMode")
                    backgroundColor: zr_style.colors.color5
                    hoverEnabled: viewRoot.welcomeHoverEnabled
                    onClicked: welcome.btnLearnClicked()
                }
                Button {
                    objectName: "btnLanguage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.text("app.views.viewWelcome.langButton")
                    backgroundColor: zr_style.colors.color5
                    hoverEnabled: viewRoot.welcomeHoverEnabled
                    visible: welcome.client
                    onClicked: welcome.btnLanguageSetClicked()
                }
                Button {
                    objectName: "btnEnd"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.text("app.views.viewWelcome.endButton")
                    backgroundColor: zr_style.colors.color5
                    hoverEnabled: viewRoot.welcomeHoverEnabled
                    onClicked: welcome.btnCloseClicked()
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height * 0.2
            ProgressBar {
                id: bar
                objectName: "welcomeProgress"
                anchors.centerIn: parent
                width: parent.width
                height: 17 * welcome.vf
                from: 0
                to: welcome.progress.total
                value: welcome.progress.value
                // Each load moves the bar at once.
                loadingDuration: 1
                frontBarItem.color: "#FFA01C"
                backBarBackground.color: "#192F15"
                visible: !welcome.menu
            }
            Header1 {
                objectName: "progressNotKeptNotice"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#FFA01C"
                text: Tr.text("app.views.viewWelcome.progressNotKept")
                visible: welcome.menu && welcome.notice.shown
            }
        }
    }
}
