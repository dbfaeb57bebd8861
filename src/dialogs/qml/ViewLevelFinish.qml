import QtQuick

// The win, draw and loss dialog in its state: with the close button and the next-mode row.
RunDialogFrame {
    nextModeRow: true
}
