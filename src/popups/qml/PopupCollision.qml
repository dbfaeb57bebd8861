import QtQuick
import Plunio.UiKit

// The hero and the object of a collision start. The event popup offers no collision start, so
// nothing opens this popup; it is kept with the others.
BasePopup {
    id: popup

    // The CollisionChoice.
    required property QtObject rules
    readonly property string hero: rules.hero
    readonly property string fieldItem: rules.fieldItem
    readonly property bool isEdit: rules.isEdit
    readonly property int editIndex: rules.editIndex

    signal userAccepted(var hero, var fieldItem)
    signal userEditEvent(var hero, var fieldItem, int index)
    signal userRejected()

    // Reads back the start of program `index`, to be edited.
    function editEvent(index) {
        rules.editEvent(index)
    }
    onTaken: (args) => {
        if (args.edit)
            editEvent(args.index)
    }

    objectName: "collisionPopup"
    headerContainerVisible: false
    onReset: rules.reset()

    Connections {
        target: popup.btnAccept
        function onClicked() {
            if (popup.rules.isEdit)
                popup.userEditEvent(popup.rules.hero, popup.rules.fieldItem, popup.rules.editIndex)
            else
                popup.userAccepted(popup.rules.hero, popup.rules.fieldItem)
        }
    }
    Connections {
        target: popup.btnReject
        function onClicked() { popup.userRejected() }
    }
    Connections {
        target: popup.btnClear
        function onClicked() { popup.reset() }
    }

    content: Component {
        Item {
            Column {
                readonly property real vf: zr_layoutSystem.actualVerticalFactor
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10 * zr_style.spacing
                spacing: zr_style.spacing
                Header3 {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("app.popups.collisionPopup", "hero")
                    font.pixelSize: zr_style.font.size.size16
                    isActive: false
                }
                SectionItemSlider {
                    objectName: "heroSlider"
                    anchors.horizontalCenter: parent.horizontalCenter
                    modelData: popupModels.heroes
                    itemNumber: popup.rules.heroIndex
                    onStepped: (step) => {
                        popup.anyItemAtPopupClicked()
                        popup.rules.stepHero(step)
                    }
                }
                Header3 {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("app.popups.collisionPopup", "object")
                    font.pixelSize: zr_style.font.size.size16
                    isActive: false
                }
                SectionItemSlider {
                    objectName: "itemSlider"
                    anchors.horizontalCenter: parent.horizontalCenter
                    modelData: popupModels.collisionItems
                    itemNumber: popup.rules.itemIndex
                    onStepped: (step) => {
                        popup.anyItemAtPopupClicked()
                        popup.rules.stepItem(step)
                    }
                }
            }
        }
    }
}
