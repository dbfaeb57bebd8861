import QtQuick

// What a variable block assigns: a number, a variable, "A op B" with + - * /, or an item.
ExpressionPopup {
    objectName: "variableValuePopup"
}
