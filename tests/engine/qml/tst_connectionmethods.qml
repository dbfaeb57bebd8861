import QtQuick
import QtTest
import Plunio.Engine

TestCase {
    id: root
    name: "ConnectionMethods"

    // A dialog-like object with the two signals the promise-returning dialogs connect to.
    QtObject {
        id: dialog
        signal accepted(var value, string button)
        signal rejected()
    }

    function test_firstEmissionOnly() {
        var calls = []
        ConnectionMethods.connectOnce(dialog.accepted, function(value, button) { calls.push([value, button]) })
        dialog.accepted(1, "ok")
        dialog.accepted(2, "again")
        compare(calls, [[1, "ok"]])
    }

    function test_twoHandlersOnOneSignalBothRunOnce() {
        var calls = []
        ConnectionMethods.connectOnce(dialog.accepted, function(value) { calls.push("first " + value) })
        ConnectionMethods.connectOnce(dialog.accepted, function(value) { calls.push("second " + value) })
        dialog.accepted(7, "ok")
        dialog.accepted(8, "ok")
        compare(calls.sort(), ["first 7", "second 7"])
    }

    function test_siblingStaysConnectedUntilItsOwnSignal() {
        var calls = []
        ConnectionMethods.connectOnce(dialog.accepted, function() { calls.push("accepted") })
        ConnectionMethods.connectOnce(dialog.rejected, function() { calls.push("rejected") })
        dialog.accepted(0, "ok")
        compare(calls, ["accepted"])
        dialog.rejected()
        dialog.rejected()
        compare(calls, ["accepted", "rejected"])
    }

    function test_slotEmittingAgainIsNotReentered() {
        var calls = 0
        ConnectionMethods.connectOnce(dialog.rejected, function() { calls++; dialog.rejected() })
        dialog.rejected()
        compare(calls, 1)
    }
}
