import QtQuick
import QtQuick.Controls as QQC
import Plunio.UiKit

// The host's three-page guide to the two-player mode; its last page can switch it off.
View {
    id: steps
    objectName: "viewFirstSteps"
    background.color: "transparent"

    required property var switcher
    readonly property var book: switcher.firstStepsPages
    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.9
    }
    PressCatcher {}

    DialogFrame {
        ButtonClose {
            objectName: "firstStepsClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: zr_style.spacing
            onClicked: steps.switcher.firstStepsConfirmed(skip.checked)
        }
        Column {
            anchors.fill: parent
            anchors.topMargin: 30 * steps.vf
            Header2 {
                objectName: "firstStepsTitle"
                width: parent.width
                height: 42 * steps.vf
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: steps.book.title
            }
            Header3 {
                width: 716 * steps.vf
                height: 180 * steps.vf
                anchors.horizontalCenter: parent.horizontalCenter
                isActive: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 30 * steps.vf
                text: steps.book.instruction
            }
            Item { width: 1; height: 24 * steps.vf }
            Image {
                objectName: "firstStepsPicture"
                width: 380 * steps.vf
                height: 154 * steps.vf - 3
                anchors.horizontalCenter: parent.horizontalCenter
                fillMode: Image.PreserveAspectFit
                source: steps.book.picture
            }
            Item { width: 1; height: 16 * steps.vf }
        }
        Item {
            width: parent.width
            height: 42 * steps.vf
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 42 * steps.vf
            QQC.CheckBox {
                id: skip
                objectName: "firstStepsSkip"
                anchors.left: parent.left
                anchors.leftMargin: 70 * steps.vf
                anchors.verticalCenter: parent.verticalCenter
                visible: steps.book.currentIndex + 1 === steps.book.count
                text: Tr.text("app.views.viewFirstSteps.skipCheckbox")
                font.pixelSize: 12 * steps.vf
                palette.windowText: "white"
            }
            PageSelector {
                anchors.centerIn: parent
                namePrefix: "firstStepsPage"
                count: steps.book.count
                current: steps.book.currentIndex
                canGoBack: steps.book.canGoBack
                canGoForward: steps.book.canGoForward
                onPrevious: steps.book.previous()
                onNext: steps.book.next()
                onPageChosen: (index) => steps.book.goTo(index)
            }
        }
    }
}
