import QtQuick

// A two-player client's notice of why its hero failed during the host's run; no button.
RunDialogFrame {
}
