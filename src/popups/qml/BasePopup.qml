import QtQuick
import Plunio.UiKit

// The frame of every block-parameter popup: a window centred over a shaded screen with a title
// bar in the block's colour, a header showing the value being built, optional tabs, the content
// area a popup fills, and Cancel and Submit. A click beside the controls makes the window
// see-through so the child can look at the board; touching any control restores it.
Item {
    id: popup

    readonly property real vf: zr_layoutSystem.actualVerticalFactor

    property color titlebarColor: heading ? heading.titleColor : zr_style.colors.color2
    property string titlebarText: heading ? headingText(heading.titleKey, heading.titleSubject, "") : ""
    property alias titlebarIcon: titleIcon
    property alias titlebarTextObj: titleText
    property alias titlebarTextIcon: titleIconText
    property alias subcategoriesContainer: containerSubcategories
    property alias subcategoriesObj: subcategories
    property bool headerContainerVisible: true
    // A popup whose heading has no header key of its own keeps its header.
    property string headerText: heading && !heading.ownHeader ? headingText(heading.headerKey, heading.headerSubject, ":") : ""
    property string headerValue: ""
    property string headerIconSource: ""
    property alias btnReject: buttonReject
    property alias btnAccept: buttonAccept
    property alias btnClear: buttonClear
    property alias btnClose: buttonClose
    // What the content area shows; another component replaces the shown one at once.
    property Component content: null
    readonly property Item contentItem: contentLoader.item
    // The block widget being configured, set by the opener before init.
    property var processedBlock: null
    readonly property real popupWindowTopMargin: (height - containerPopupWindow.height) / 2
    // The part of the content area that a tip on choosing a value points at (a count's keys), in
    // the content area's coordinates; empty when the content has none.
    property rect tipArea: Qt.rect(0, 0, 0, 0)
    // While the tutorial's overlay is up, clicks beside the window reach what lies below.
    property bool tutorialShown: false
    // The window is see-through (opacity 0.3).
    property bool seeThrough: false
    // The title and the close cross are drawn light on a dark title bar (events), so they stay
    // readable.
    readonly property color titlebarForeground: titlebarColor.hslLightness < 0.35 ? zr_style.colors.color3
                                                                                : zr_style.colors.color2

    signal init()
    signal reset()
    signal anyItemAtPopupClicked()
    // The popup stack opened this popup with these arguments, after take() drew its heading.
    signal taken(var args)

    // What the title bar and the header line show: the PopupHeading the stack opened the popup
    // with. Its texts are bindings, so an open popup reads the language chosen since.
    property var heading: null
    // The popup was opened to change the block it starts for, not to add one.
    property bool editingBlock: false

    // Takes the heading and the arguments the stack opened the popup with; a block's popup then
    // starts for the block in args.block.
    function take(heading, args) {
        popup.heading = heading
        editingBlock = args.editing === true
        if (args.block !== undefined) {
            processedBlock = args.block
            init()
        }
        taken(args)
    }
    // A heading's key in the language shown, the subject after it.
    function headingText(key, subject, after) {
        return key === "" ? "" : qsTranslate("AppTexts", key) + (subject !== "" ? " " + subject + after : "")
    }

    visible: false
    implicitWidth: 1024
    implicitHeight: 768

    onAnyItemAtPopupClicked: seeThrough = false

    MouseArea {
        id: mouseArea
        objectName: "popupClickCatcher"
        anchors.fill: parent
        enabled: !popup.tutorialShown
        onClicked: popup.seeThrough = true
    }

    Rectangle {
        id: rectBackground
        anchors.fill: parent
        color: zr_style.colors.color0
        opacity: 0.7
    }

    Item {
        id: containerPopup
        anchors.fill: parent
        opacity: popup.seeThrough ? 0.3 : 1

        Rectangle {
            id: containerPopupWindow
            objectName: "popupWindow"
            readonly property real borderWidth: 2 * popup.vf
            width: 456 * popup.vf
            height: 532 * popup.vf
            anchors.centerIn: parent
            radius: zr_style.radius
            color: zr_style.colors.color2
            border.width: borderWidth
            border.color: zr_style.colors.color1

            // Takes the clicks no control takes: see-through and back.
            MouseArea {
                anchors.fill: parent
                onClicked: popup.seeThrough = !popup.seeThrough
            }

            Rectangle {
                id: containerTitlebar
                width: parent.width
                height: 0.0789 * parent.height
                radius: zr_style.radius
                color: popup.titlebarColor

                Rectangle { width: zr_style.radius; height: zr_style.radius; anchors.left: parent.left; anchors.bottom: parent.bottom; color: popup.titlebarColor }
                Rectangle { width: zr_style.radius; height: zr_style.radius; anchors.right: parent.right; anchors.bottom: parent.bottom; color: popup.titlebarColor }

                Item {
                    id: titleIconBox
                    width: height
                    height: parent.height
                    Image {
                        id: titleIcon
                        anchors.centerIn: parent
                        width: parent.width / 2
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: popup.heading ? popup.heading.titleIcon : ""
                    }
                    Text {
                        id: titleIconText
                        text: popup.heading ? popup.heading.titleIconText : ""
                        anchors.centerIn: parent
                        visible: text !== ""
                        font.family: zr_style.mediumFont
                        font.pixelSize: 20 * popup.vf
                        color: zr_style.colors.color0
                    }
                }
                Header2 {
                    id: titleText
                    objectName: "popupTitle"
                    anchors.left: titleIconBox.right
                    anchors.right: buttonClose.left
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: popup.titlebarText
                    color: popup.titlebarForeground
                    elide: Text.ElideRight
                }
                ButtonClose {
                    id: buttonClose
                    objectName: "btnClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconColor: popup.titlebarForeground.hslLightness > 0.5 ? zr_style.colors.color3 : zr_style.colors.color0
                    onClicked: {
                        popup.anyItemAtPopupClicked()
                        buttonReject.clicked()
                    }
                }
            }

            Rectangle {
                id: containerHeader
                anchors.top: containerTitlebar.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * parent.borderWidth
                height: popup.headerContainerVisible && popup.visible ? 0.1353 * parent.height : 0
                visible: height > 0
                color: zr_style.colors.color0

                Header3 {
                    objectName: "popupHeaderText"
                    anchors.left: parent.left
                    anchors.leftMargin: 4 * zr_style.spacing * popup.vf
                    anchors.verticalCenter: parent.verticalCenter
                    text: popup.headerText
                    isActive: false
                }
                Item {
                    width: height
                    height: parent.height
                    anchors.centerIn: parent
                    Image {
                        anchors.centerIn: parent
                        width: parent.width / 2
                        height: width
                        source: popup.headerIconSource
                        sourceSize.width: zr_style.images.items.width
                        sourceSize.height: zr_style.images.items.width
                        fillMode: Image.PreserveAspectFit
                    }
                    Header1 {
                        objectName: "popupHeaderValue"
                        anchors.centerIn: parent
                        visible: popup.headerValue !== ""
                        text: popup.headerValue
                    }
                }
                ButtonBin {
                    id: buttonClear
                    objectName: "btnClear"
                    anchors.right: parent.right
                    anchors.rightMargin: zr_style.radius * popup.vf
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: popup.anyItemAtPopupClicked()
                }
            }

            Rectangle {
                id: containerSubcategories
                anchors.top: containerHeader.bottom
                width: parent.width
                visible: false
                height: !visible || !popup.visible ? 0 : (subcategories.visible ? 76 * popup.vf : 10 * popup.vf)
                color: zr_style.colors.color1

                SectionSubcategories {
                    id: subcategories
                    anchors.centerIn: parent
                    onSelectedOperations: popup.anyItemAtPopupClicked()
                    onSelectedVariables: popup.anyItemAtPopupClicked()
                    onSelectedInvertory: popup.anyItemAtPopupClicked()
                    onSelectedBoard: popup.anyItemAtPopupClicked()
                }
            }

            Item {
                id: containerContent
                anchors.top: containerSubcategories.bottom
                anchors.topMargin: zr_style.spacing
                anchors.bottom: containerButtons.top
                anchors.bottomMargin: zr_style.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * parent.borderWidth

                Loader {
                    id: contentLoader
                    anchors.fill: parent
                    sourceComponent: popup.content
                }
            }

            Item {
                id: containerButtons
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.1541 * parent.height

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    spacing: 4 * zr_style.spacing * popup.vf
                    Button {
                        id: buttonReject
                        objectName: "btnReject"
                        isSecondary: true
                        backgroundHoveredColor: "transparent"
                        textHoveredColor: zr_style.colors.color3
                        text: qsTranslate("app.popups.basePopup", "btnReject")
                        onClicked: popup.anyItemAtPopupClicked()
                    }
                    Button {
                        id: buttonAccept
                        objectName: "btnAccept"
                        text: qsTranslate("app.popups.basePopup", "btnAccept")
                        onClicked: popup.anyItemAtPopupClicked()
                    }
                }
            }

            // Targets of the tutorial's tips. Their points are those of the layout a hidden popup
            // has (header and tabs folded away), so every popup publishes the same ones; only the
            // open popup names its targets, so the tutorial finds the one on screen. A tip at any
            // of them leaves the window's buttons in view.
            readonly property var tipKeepsClear: [buttonClose, buttonClear, subcategories, buttonReject, buttonAccept]
            Item {
                id: popupConditionBoardHelper
                objectName: popup.visible ? "popupConditionBoardHelper" : ""
                property point globalPos: Qt.point(0, 0)
                Tutorial.globalPos: globalPos
                Tutorial.keepClear: parent.tipKeepsClear
                x: containerSubcategories.x
                y: containerSubcategories.y
                width: containerSubcategories.width
                height: containerSubcategories.height
            }
            // Over the keys to choose from where the content has them (tipArea), highlighted where
            // it is drawn; else a line at the content area's top-left.
            Item {
                id: popupLoopHelper
                objectName: popup.visible ? "popupLoopHelper" : ""
                readonly property bool overKeys: popup.tipArea.width > 0 && popup.tipArea.height > 0
                Tutorial.keepClear: parent.tipKeepsClear
                x: overKeys ? containerContent.x + popup.tipArea.x : parent.borderWidth
                y: overKeys ? containerContent.y + popup.tipArea.y : containerTitlebar.height + zr_style.spacing
                width: overKeys ? popup.tipArea.width : 0.7 * containerContent.width
                height: overKeys ? popup.tipArea.height : 0
            }
            Item {
                id: popupVariableHelper
                objectName: popup.visible ? "popupVariableHelper" : ""
                property point globalPos: Qt.point(0, 0)
                Tutorial.globalPos: globalPos
                Tutorial.keepClear: parent.tipKeepsClear
                x: parent.borderWidth
                y: containerTitlebar.height + zr_style.spacing
                width: containerContent.width
                height: 250 * popup.vf
            }
            Item {
                id: popupVariableValueHelper
                objectName: popup.visible ? "popupVariableValueHelper" : ""
                property point globalPos: Qt.point(0, 0)
                Tutorial.globalPos: globalPos
                Tutorial.keepClear: parent.tipKeepsClear
                readonly property real contentTop: containerTitlebar.height + zr_style.spacing
                readonly property real contentHeight: containerButtons.y - zr_style.spacing - contentTop
                width: 0.45 * containerContent.width
                height: 160 * popup.vf
                x: containerContent.x + (containerContent.width - width) / 2
                y: contentTop + (contentHeight - height) / 2
            }
        }
    }

    // The points are taken from the layout once it has its size, and again when the window or
    // the scale changes (taken only at creation they would lie where the unsized layout put them).
    function placeTutorialPoints() {
        const win = containerPopupWindow
        popupConditionBoardHelper.globalPos = win.mapToItem(null, win.width / 2, containerTitlebar.height + 76 * vf)
        popupVariableHelper.globalPos = win.mapToItem(null, popupVariableHelper.x, popupVariableHelper.y)
        popupVariableValueHelper.globalPos = win.mapToItem(null, popupVariableValueHelper.x, popupVariableValueHelper.y)
    }
    onWidthChanged: Qt.callLater(placeTutorialPoints)
    onHeightChanged: Qt.callLater(placeTutorialPoints)
    onVfChanged: Qt.callLater(placeTutorialPoints)
    Component.onCompleted: Qt.callLater(placeTutorialPoints)
}
