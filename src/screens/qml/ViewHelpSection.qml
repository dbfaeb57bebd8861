import QtQuick
import Plunio.UiKit

// The pages of one help-centre section.
View {
    id: section
    objectName: "viewHelpSection"
    background.color: "transparent"

    required property var switcher
    readonly property var book: switcher.helpSectionPages
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property bool framed: book.currentIndex >= 0 && !!book.pages[book.currentIndex].mBorder

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.9
    }
    PressCatcher {}

    DialogFrame {
        id: panel

        ButtonClose {
            objectName: "helpSectionClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: zr_style.spacing
            onClicked: section.switcher.helpSectionClosed()
        }

        Column {
            anchors.fill: parent
            anchors.topMargin: 30 * section.vf
            Header2 {
                objectName: "helpSectionTitle"
                width: parent.width
                height: 42 * section.vf
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: section.book.title
            }
            Header3 {
                width: 716 * section.vf
                height: parent.height - 42 * section.vf - pictureRow.height - 40 * section.vf - 84 * section.vf
                anchors.horizontalCenter: parent.horizontalCenter
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 30 * section.vf
                text: section.book.instruction
            }
            Item { width: 1; height: 24 * section.vf }
            Item {
                id: pictureRow
                width: 683 * section.vf
                // The page picture's natural height over 1.4, between 270 and 342.
                height: Math.min(342, Math.max(270, picture.sourceSize.height / 1.4)) * section.vf
                anchors.horizontalCenter: parent.horizontalCenter
                Image {
                    id: picture
                    objectName: "helpSectionPicture"
                    anchors.centerIn: parent
                    height: section.framed ? parent.height - 6 : Math.min(180, sourceSize.height / 1.4) * section.vf
                    width: parent.width - 6
                    fillMode: Image.PreserveAspectFit
                    source: section.book.picture
                }
                Rectangle {
                    anchors.fill: parent
                    visible: section.framed
                    color: "transparent"
                    border.width: 3 * section.vf
                    border.color: zr_style.colors.color3
                }
            }
            Item { width: 1; height: 16 * section.vf }
            PageSelector {
                anchors.horizontalCenter: parent.horizontalCenter
                namePrefix: "helpSectionPage"
                count: section.book.count
                current: section.book.currentIndex
                canGoBack: section.book.canGoBack
                canGoForward: section.book.canGoForward
                onPrevious: section.book.previous()
                onNext: section.book.next()
                onPageChosen: (index) => section.book.goTo(index)
            }
        }
    }
}
