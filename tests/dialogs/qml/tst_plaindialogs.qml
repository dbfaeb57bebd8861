import QtQuick
import QtQuick.Controls
import QtTest
import Plunio.Dialogs

// The five creator and selector dialogs: each opens with its model, passes a click on a choice
// to the model and answers through it on OK; Cancel answers nothing. No game flow opens them.
Item {
    id: root
    width: 1024
    height: 768

    ProgramCreator { id: program; dialog: gameDialogs.programCreator }
    MessageCreator { id: message; dialog: gameDialogs.messageCreator }
    SayCreator { id: say; dialog: gameDialogs.sayCreator }
    SelectDirectionPopup { id: direction; dialog: gameDialogs.directionSelector }
    SelectItemPopup { id: item; dialog: gameDialogs.itemSelector }

    SignalSpy { id: answered; signalName: "answered" }

    TestCase {
        name: "PlainDialogs"
        when: windowShown

        function cleanup() {
            for (const v of [program, message, say, direction, item])
                v.dialog.cancel()
            for (const v of [program, message, say, direction, item])
                tryCompare(v, "visible", false)
            answered.clear()
        }

        // Opens a dialog as the dialog set's operation does (the C++ tests follow its promise).
        function openWith(view) {
            answered.target = view.dialog
            view.dialog.show()
            verify(view.dialog.visible)
            tryCompare(view, "opened", true)
            waitForRendering(view.contentItem)
        }
        function clickButton(view, which) {
            const button = view.standardButton(which)
            verify(button, "the dialog has the button")
            mouseClick(button)
        }
        function clickChoice(view, name) {
            const choice = findChild(view.contentItem, name)
            verify(choice, name + " is drawn")
            mouseClick(choice)
        }

        function test_nothingOpensByItself() {
            for (const v of [program, message, say, direction, item])
                verify(!v.visible, v.objectName + " is hidden")
        }

        function test_sizes() {
            compare(direction.width, 256)
            compare(direction.height, 350)
            compare(item.width, 256)
            compare(item.height, 350)
            compare(program.width, root.width)
            compare(program.height, root.height)
        }

        function test_programCreatorAnswers() {
            gameDialogs.programCreator.setChoices(
                [{character: "main", front_image: ""}, {character: "b1", front_image: ""}],
                [{type: "GATHER", item: "coin", image: ""}])
            openWith(program)
            clickChoice(program, "kind_MESSAGE_2")
            compare(program.dialog.kind, "MESSAGE_2")
            clickChoice(program, "hero_b1")
            clickButton(program, Dialog.Ok)
            compare(answered.count, 1)
            compare(answered.signalArguments[0][0], {event: "MESSAGE_2", character: "b1"})
            tryCompare(program, "visible", false)
        }

        function test_programCreatorCollisionWithoutFieldWaits() {
            gameDialogs.programCreator.setChoices([{character: "main", front_image: ""}], [])
            openWith(program)
            clickChoice(program, "kind_COLLISION")
            verify(!program.standardButton(Dialog.Ok).enabled, "OK is off with no field to collide with")
            program.dialog.kind = "RUN"
            verify(program.standardButton(Dialog.Ok).enabled)
        }

        function test_messageCreatorAnswers() {
            openWith(message)
            clickChoice(message, "message_2")
            clickButton(message, Dialog.Ok)
            compare(answered.count, 1)
            compare(answered.signalArguments[0][0], "2")
        }

        function test_sayCreatorAnswers() {
            openWith(say)
            const field = findChild(say.contentItem, "sayText")
            compare(field.placeholderText, "text")
            field.forceActiveFocus()
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_I)
            compare(say.dialog.text, "hi")
            clickButton(say, Dialog.Ok)
            compare(answered.signalArguments[0][0], "hi")
        }

        function test_directionSelectorAnswers() {
            openWith(direction)
            clickChoice(direction, "direction_TOP")
            clickButton(direction, Dialog.Ok)
            compare(answered.signalArguments[0][0], 3)
            verify(!direction.standardButton(Dialog.Cancel), "the direction selector has OK only")
        }

        function test_itemSelectorAnswers() {
            gameDialogs.itemSelector.setEntries([{item: "coin", image: ""}, {item: "pick", image: ""}])
            openWith(item)
            clickChoice(item, "item_pick")
            clickButton(item, Dialog.Ok)
            compare(answered.signalArguments[0][0], "pick")
        }

        function test_cancelAnswersNothing() {
            openWith(message)
            clickButton(message, Dialog.Cancel)
            tryCompare(message, "visible", false)
            verify(!message.dialog.visible)
            compare(answered.count, 0)
        }
    }
}
