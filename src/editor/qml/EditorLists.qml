import QtQuick
import Plunio.Tutorial
import Plunio.UiKit

// The list area of the code editor: the program list, the program preview, the function list
// and the function preview, one of them shown by the mode bar's state, with the scroll
// column at the right. As wide as the screen; as high as the main strip and the palette.
Item {
    id: area

    // A text of the translation table; follows a change of language.
    objectName: "containerLists"

    required property var modeBar
    // What a tip at a program row leaves in view besides.
    property var tipKeepsClear: []
    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property string state_: modeBar.state
    readonly property var shownList: state_ === "STATE_EVENTS" ? listEvents
                                     : state_ === "STATE_EVENTS_PREVIEW" ? listEventPreview
                                     : state_ === "STATE_FUNCTIONS" ? listFunctions
                                     : state_ === "STATE_FUNCTIONS_PREVIEW" ? listFunctionPreview : null

    visible: !modeBar.blocksToolbarVisible

    Rectangle {
        objectName: "containerListsBackground"
        anchors.fill: parent
        opacity: 0.7
        color: zr_style.colors[area.modeBar.listsBackground !== "" ? area.modeBar.listsBackground : "color2"]
    }

    EntriesList {
        id: listEvents
        objectName: "listEvents"
        visible: area.state_ === "STATE_EVENTS"
        width: parent.width * 0.89
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        topMargin: 25 * vf
        model: zr_gameController.modelEvents
        delegate: EventEntryDelegate {
            isCurrentIndex: ListView.isCurrentItem
            managed: programLists.programsManaged
            Tutorial.keepClear: area.tipKeepsClear
            onEntryClicked: index => listEvents.currentIndex = index
            onBtnCodeEventClicked: programLists.openEvent(index, false)
            onBtnRemoveClicked: programLists.removeEventClicked(index, mId)
            onBtnEditClicked: programLists.editEventClicked(index, mId)
        }
    }
    EntriesList {
        id: listEventPreview
        objectName: "listEventPreview"
        visible: area.state_ === "STATE_EVENTS_PREVIEW"
        x: zr_style.spacing * 8
        width: parent.width - 16 * zr_style.spacing
        height: parent.height
        topMargin: 25 * vf
        model: zr_gameController.modelEvents
        delegate: PreviewEntryDelegate {
            required property var mId
            required property string mAction
            required property string mEnvelope
            isCurrentIndex: ListView.isCurrentItem
            managed: programLists.programsManaged
            blocks: area.modeBar.preview === 1 ? zr_gameController.repEventsBlocks.itemAt(index).model : null
            picture: mAction === "play-btn" ? zr_style.icons.playLargeWhite
                     : mAction === "receive-message" ? zr_gameController.getItemData(mEnvelope)[1]
                     : mAction === "click-on-board" ? zr_style.icons.playAfterTouchBoard
                     : mAction === "collision" ? zr_style.icons.playAfterCollsion : ""
            codingText: qsTranslate("app.entriesList.eventEntryDelegate", "btnCoding")
            onEntryClicked: index => listEventPreview.currentIndex = index
            onBtnCodeClicked: programLists.openEvent(index, true)
            onBtnRemoveClicked: programLists.removeEventClicked(index, mId)
            onBtnEditClicked: programLists.editEventClicked(index, mId)
        }
    }
    EntriesList {
        id: listFunctions
        objectName: "functionListObject"
        visible: area.state_ === "STATE_FUNCTIONS"
        width: parent.width * 0.89
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        topMargin: 25 * vf
        model: zr_gameController.modelFunctions
        delegate: FunctionEntryDelegate {
            isCurrentIndex: ListView.isCurrentItem
            parametersAllowed: toolsModel.isParamsInFunctionIsAvailable()
            onEntryClicked: index => listFunctions.currentIndex = index
            onBtnCodeFunctionClicked: programLists.openFunction(index, false)
            onBtnRemoveClicked: programLists.removeFunctionClicked(index, mId)
            onBtnEditClicked: programLists.editFunctionClicked(index, mId)
        }
    }
    EntriesList {
        id: listFunctionPreview
        objectName: "listFunctionPreview"
        visible: area.state_ === "STATE_FUNCTIONS_PREVIEW"
        width: parent.width * 0.89
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        topMargin: 25 * vf
        model: zr_gameController.modelFunctions
        delegate: PreviewEntryDelegate {
            required property var mId
            required property string mSubname
            isCurrentIndex: ListView.isCurrentItem
            blocks: area.modeBar.preview === 2 ? zr_gameController.repFunctionsBlocks.itemAt(index).model : null
            caption: qsTranslate("app.entriesList.functionEntryDelegate", "header") + " " + mSubname
            codingText: qsTranslate("app.entriesList.functionEntryDelegate", "btnCoding")
            onEntryClicked: index => listFunctionPreview.currentIndex = index
            onBtnCodeClicked: programLists.openFunction(index, true)
            onBtnRemoveClicked: programLists.removeFunctionClicked(index, mId)
            onBtnEditClicked: programLists.editFunctionClicked(index, mId)
        }
    }

    Column {
        objectName: "containerScrollbar"
        anchors.right: parent.right
        anchors.rightMargin: zr_style.spacing
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 42 * vf
        IconButton {
            objectName: "listUpButton"
            sourceTextIcon: "\ue316"
            enabled: !!area.shownList
            onClicked: area.shownList.flick(0, 600)
        }
        Item { width: 1; height: parent.height - 84 * vf }
        IconButton {
            objectName: "listDownButton"
            sourceTextIcon: "\ue313"
            enabled: !!area.shownList
            onClicked: area.shownList.flick(0, -600)
        }
    }
}
