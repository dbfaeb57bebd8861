pragma Singleton
import QtQuick

// The game's text lookup: the loaded table's text for a whole dotted key, answered by the
// shell's translator; a binding that shows it is evaluated again at every language change.
QtObject {
    function text(key) { return qsTranslate("AppTexts", key) }
    // A text made in C++ from the loaded table: a binding that shows it through here is evaluated
    // again at every language change too.
    function follow(text) {
        qsTranslate("AppTexts", "")
        return text
    }
}
