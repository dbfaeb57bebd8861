import QtQuick
import QtQuick.Controls

// Keeps a Qt Quick Controls dialog in step with its C++ plain dialog: it opens and closes as the
// model does, OK and Cancel go to the model, and OK is enabled only while the model can answer.
QtObject {
    id: _binding

    // The Dialog drawn and the PlainDialog it shows.
    property Dialog view: null
    property var dialog: null

    function follow() {
        if (!view)
            return
        if (dialog && dialog.visible) {
            bindOk()
            view.open()
        } else {
            view.close()
        }
    }
    // The OK button exists once the dialog's footer has made it.
    function bindOk() {
        const ok = view.standardButton(Dialog.Ok)
        if (ok)
            ok.enabled = Qt.binding(function() { return !_binding.dialog || _binding.dialog.canAccept })
    }

    property Connections _modelSide: Connections {
        target: _binding.dialog
        function onVisibleChanged() { _binding.follow() }
    }
    property Connections _viewSide: Connections {
        target: _binding.view
        function onAccepted() { if (_binding.dialog) _binding.dialog.accept() }
        function onRejected() { if (_binding.dialog) _binding.dialog.cancel() }
        // Closed some other way (Escape): the same as Cancel.
        function onClosed() { if (_binding.dialog && _binding.dialog.visible) _binding.dialog.cancel() }
    }

    onViewChanged: follow()
    onDialogChanged: follow()
}
