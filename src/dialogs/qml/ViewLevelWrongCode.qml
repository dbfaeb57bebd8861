import QtQuick

// A failed run: one text for every other cause.
RunDialogFrame {
}
