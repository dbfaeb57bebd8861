pragma Singleton
import QtQuick

// The game's text lookup: the loaded table's text for a dotted key, looked up again whenever
// a table (another language) is loaded.
QtObject {
    function text(key) {
        shellTranslations.revision
        return String(shellTranslations.appTr(key))
    }
}
