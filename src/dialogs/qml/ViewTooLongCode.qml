import QtQuick

// A failed run: Plunio was given another action after the finish.
RunDialogFrame {
}
