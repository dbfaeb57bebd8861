.pragma library

// Connects slot to the first emission of signal only. The handler disconnects itself before
// it calls slot, so a slot that emits the signal again is not re-entered, and each handler
// stays connected until its own signal fires, whatever happens to its siblings (a dialog may
// connect one handler to "accepted" and one to "rejected").
function connectOnce(signal, slot) {
    var handler = function() {
        signal.disconnect(handler);
        slot.apply(null, arguments);
    };
    signal.connect(handler);
}
