import QtQuick
import Plunio.UiKit
import Plunio.Editor

// The level help: the board picture with the level's task, then a page per programming idea the
// level uses; from the welcome screen's Learn, the ten general learning pages.
View {
    id: help
    objectName: "viewLevelHelp"
    background.color: "transparent"

    required property var switcher
    readonly property var book: switcher.levelHelpPages
    readonly property bool fromGameplay: switcher.levelHelpState.isCalledFromGameplay
    readonly property bool fromMainMenu: switcher.levelHelpState.fromMainMenu
    readonly property bool client: TwoPlayerRole.isClient
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string strLevelName: book.title
    readonly property string strLevelInstruction: book.instruction

    Image {
        anchors.fill: parent
        visible: help.fromMainMenu
        // Decoded only while the learning pages show: a full-window picture is costly to hold.
        source: help.visible && help.fromMainMenu ? zr_style.images.background.gameplay : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.85
    }
    PressCatcher {}

    ButtonHelp {
        objectName: "levelHelpToggle"
        visible: help.fromGameplay
        checked: true
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: help.client ? zr_style.spacing : 2 * zr_style.spacing + implicitWidth
        onClicked: help.switcher.levelHelpToggle()
    }

    Column {
        id: container
        width: 684 * help.vf
        height: 650 * help.vf
        anchors.centerIn: parent

        Header2 {
            objectName: "levelHelpTitle"
            width: parent.width
            height: 42 * help.vf
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: zr_style.font.size.size20
            text: help.strLevelName
        }

        Item {
            id: textRow
            property bool wide: false
            width: (wide ? 684 : 456) * help.vf
            height: container.height - 84 * help.vf - pictureRow.height - selector.height
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            Header3 {
                id: helpText
                objectName: "levelHelpText"
                width: parent.width
                height: parent.height * 0.95
                anchors.centerIn: parent
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: (TwoPlayerRole.multiMode ? 20 : 22) * help.vf
                font.pixelSize: TwoPlayerRole.multiMode ? zr_style.font.size.size16 : zr_style.font.size.size18
                text: help.strLevelInstruction
                onTextChanged: { textRow.wide = false; textRow.wide = paintedHeight > textRow.height * 0.7 }
            }
        }

        Item {
            id: pictureRow
            width: 684 * help.vf
            height: 342 * help.vf + (help.client ? 18 : 40) * help.vf
            Rectangle {
                id: frame
                y: (help.client ? 10 : 24) * help.vf
                width: 684 * help.vf
                height: 342 * help.vf
                color: "transparent"
                clip: true
                // Behind the board picture, the screens' darkened background (one decoded
                // picture shared with them). It is sized as the screens' Background sizes it and
                // stretched as they stretch it: a picture is shared only under the same size and
                // fill mode, and a second copy of a full-window texture is large.
                Image {
                    anchors.centerIn: parent
                    height: parent.height
                    width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
                    fillMode: Image.Stretch
                    source: zr_style.images.background.gameplay_dimmed
                    asynchronous: false
                    visible: help.book.currentIndex === 0 && !help.fromMainMenu
                }
                Image {
                    objectName: "levelHelpPicture"
                    anchors.centerIn: parent
                    height: parent.height - 3
                    width: parent.width - 6
                    fillMode: Image.PreserveAspectFit
                    // Decoded while the help shows, at once so that it shows with the page; the
                    // screen stays made while the level is played, the picture need not.
                    source: help.visible ? help.book.picture : ""
                    // The board picture is rewritten under the same name at every level.
                    cache: false
                    asynchronous: false
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 3 * help.vf
                    border.color: zr_style.colors.color3
                }
            }
        }

        Item {
            id: selector
            readonly property real bottomSpace: visible ? (help.client ? 10 : 42) * help.vf : 0
            width: parent.width
            height: visible ? 42 * help.vf + bottomSpace : 0
            visible: help.book.count > 1
            PageSelector {
                anchors.horizontalCenter: parent.horizontalCenter
                namePrefix: "levelHelpPage"
                count: help.book.count
                current: help.book.currentIndex
                canGoBack: help.book.canGoBack
                canGoForward: help.book.canGoForward
                onPrevious: help.book.previous()
                onNext: help.book.next()
                onPageChosen: (index) => help.book.goTo(index)
            }
        }

        Row {
            height: 42 * help.vf
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24 * help.vf
            Button {
                objectName: "btnGoBack"
                isSecondary: true
                visible: !help.fromGameplay && !help.fromMainMenu && !help.client
                text: Tr.text("app.views.viewLevelHelp.btnGoBack")
                onClicked: help.switcher.levelHelpBack()
            }
            Button {
                objectName: "btnGoPlay"
                visible: !help.fromGameplay && !help.fromMainMenu
                text: Tr.text("app.views.viewLevelHelp.btnGoPlay")
                onClicked: help.switcher.levelHelpPlay()
            }
            Button {
                objectName: "btnBackGame"
                isSecondary: true
                visible: help.fromGameplay && !help.client && !help.fromMainMenu
                text: Tr.text("app.views.viewLevelHelp.btnBackGame")
                onClicked: help.switcher.levelHelpPlay()
            }
            Button {
                objectName: "btnMainMenu"
                isSecondary: true
                visible: help.fromMainMenu
                text: Tr.text("app.views.viewLevelHelp.btnMainMenu")
                onClicked: help.switcher.levelHelpBackToMenu()
            }
        }
    }
}
