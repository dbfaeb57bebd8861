pragma Singleton
import QtQml

// The click sound of the kit's controls: a control asks for it here, and the shell, which owns
// the sound player, plays it.
QtObject {
    signal requested()

    function play() { requested() }
}
