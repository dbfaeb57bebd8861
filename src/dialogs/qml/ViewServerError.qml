import QtQuick

// The connection to the host is lost; its one button returns to the main menu.
RunDialogFrame {
    panel: false
}
