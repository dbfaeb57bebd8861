import QtQuick

// A two-player client's failed run: whose program failed; edit it or wait for the other player.
// No panel: the column lies on the dark layer.
RunDialogFrame {
    panel: false
}
