import QtQuick
import Plunio.UiKit

// The tab strip of a popup: Value, Variables, Inventory and Board. The Variables tab is offered
// only where the level's toolbox has variables or lets functions take parameters.
Row {
    id: strip

    enum Subcategories { Operations, Variables, Invertory, Board }

    readonly property real vf: zr_layoutSystem.actualVerticalFactor
    readonly property bool variablesOffered: {
        toolsModel.revision
        return !!toolsModel.getActive("variable") || !!toolsModel.isParamsInFunctionIsAvailable()
    }
    property alias btnOperationsObj: btnOperations
    property alias btnVariablesObj: btnVariables
    property alias btnInvertoryObj: btnInvertory
    property alias btnBoardObj: btnBoard

    signal selectedOperations()
    signal selectedVariables()
    signal selectedInvertory()
    signal selectedBoard()
    signal reset()

    // Presses the tab of that index as the child would; other indices do nothing.
    function selectBookmarks(index) {
        const tabs = [btnOperations, btnVariables, btnInvertory, btnBoard]
        if (index < 0 || index > 3)
            return
        tabs[index].clicked()
        tabs[index].checked = true
    }

    spacing: zr_style.spacing / 2
    onReset: btnOperations.checked = true

    component Tab: IconButton {
        width: 60 * strip.vf
        height: 60 * strip.vf
        checkable: true
        autoExclusive: true
        backgroundColor: "transparent"
        backgroundHoveredColor: zr_style.colors.color2
        iconHoveredColor: "white"
        textIconTitleObj.font.pixelSize: zr_style.font.size.size10
        textIconTitleObj.color: "white"
    }

    Tab {
        id: btnOperations
        objectName: "tabOperations"
        checked: true
        sourceTextIcon: zr_style.icons.material.iso
        iconText: qsTranslate("app.popups.sectionSubcategories", "btnOperationsText")
        onClicked: strip.selectedOperations()
    }
    Tab {
        id: btnVariables
        objectName: "tabVariables"
        visible: strip.variablesOffered
        sourceImageIcon: zr_style.icons.actions.variableCategory
        iconText: qsTranslate("app.popups.sectionSubcategories", "btnVariablesText")
        onClicked: strip.selectedVariables()
    }
    Tab {
        id: btnInvertory
        objectName: "tabInventory"
        sourceTextIcon: zr_style.icons.material.pan_tool
        materialIcon.rotation: 180
        iconText: qsTranslate("app.popups.sectionSubcategories", "btnInventoryText")
        onClicked: strip.selectedInvertory()
    }
    Tab {
        id: btnBoard
        objectName: "tabBoard"
        sourceTextIcon: zr_style.icons.material.photo
        iconText: qsTranslate("app.popups.sectionSubcategories", "btnBoardText")
        onClicked: strip.selectedBoard()
    }
}
