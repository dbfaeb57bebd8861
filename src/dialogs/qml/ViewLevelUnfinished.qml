import QtQuick

// A failed run: the program ended unfinished, left something to gather or a hero stepped into the dark.
RunDialogFrame {
}
