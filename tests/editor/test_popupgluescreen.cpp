// The editor's popups as a child uses them: a press on a block's value opens its popup with the
// value chosen, the answer changes the block and the engine together; the delete-code and
// delete-program confirmations.
#include "editorwindow.h"

#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programstrips.h"

using namespace Qt::StringLiterals;

// Presses named items in an EditorWindow as a user would and checks each answer twice, in the
// strip's block list or event rows and in the engine or its lists. Every test gets a new window
// from init and has to call open before its first press. The open and press helpers forward to the
// window, and m_root is a borrowed pointer into it, valid until the next init or cleanup. After
// open a test stops at once if a check has failed inside it.
class TestPopupGlueScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Destroys the old window before the new one is built; assignment alone would construct
        // the second while the first still exists.
        m_window.reset();
        m_window = std::make_unique<EditorWindow>(u"en"_s);
        m_root = &m_window->root();
    }
    void cleanup() { m_window.reset(); }
    void editingACountThroughItsPopup();
    void deleteCodeConfirmation();
    void deleteProgramConfirmation();

private:
    void open(int width = 1024, int height = 768) { m_window->open(6, width, height); }
    void press(const QString &name, const QString &within = {}) { m_window->press(name, within); }
    QQuickItem *item(const QString &name) const { return m_window->item(name); }
    plunio::QueueEngine &engine() const { return m_window->engine(); }

    std::unique_ptr<EditorWindow> m_window;
    plunio::CompositionRoot *m_root = nullptr;
};

void TestPopupGlueScreen::editingACountThroughItsPopup()
{
    // Both passes run the same steps on a window of their own, at 1024 by 768 and at 1920 by 1080.
    for (const int width : {1024, 1920}) {
        open(width, width == 1024 ? 768 : 1080);
        // A failed check inside a helper returns from that helper only, so the test has to ask
        // before it goes on.
        if (QTest::currentTestFailed())
            return;
        // Three presses of the same move merge into one block, so the strip's first block reads 3.
        for (int i = 0; i < 3; ++i)
            press(u"blockMoveRightButton"_s);
        plunio::BlockItem *move = m_root->codeEditor().strips().blocksModel()->at(0);
        QVERIFY(move);
        QCOMPARE(move->text(), u"3"_s);
        // The first press selects the block, the second one opens its value.
        press(u"blockInPath0"_s);
        press(u"valueBox"_s, u"blockInPath0"_s);
        QQuickItem *popup = item(u"loopPopup"_s);
        QVERIFY(popup);
        QCOMPARE(popup->property("headerValue").toString(), u"3"_s);
        // The key replaces the chosen value: 3 becomes 7, not 37.
        press(u"key_7"_s, u"loopPopup"_s);
        QVERIFY(!m_window->shot(width == 1024 ? u"editor-popup-count-1.0"_s : u"editor-popup-count-1.4"_s).isEmpty());
        press(u"btnAccept"_s, u"loopPopup"_s);
        QVERIFY(!item(u"loopPopup"_s));
        QCOMPARE(move->text(), u"7"_s);
        // The engine's record is read by the block's id, because the text on the strip could
        // change without the program changing.
        QCOMPARE(engine().getBlockById(move->blockId()).toMap().value(u"repeats"_s).toInt(), 7);
        auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
        QVERIFY(!blocks->isEditingBlock());

        // Cancelling changes neither the block nor the engine and ends the editing.
        press(u"valueBox"_s, u"blockInPath0"_s);
        press(u"key_2"_s, u"loopPopup"_s);
        press(u"btnReject"_s, u"loopPopup"_s);
        QVERIFY(!item(u"loopPopup"_s));
        QCOMPARE(move->text(), u"7"_s);
        QCOMPARE(engine().getBlockById(move->blockId()).toMap().value(u"repeats"_s).toInt(), 7);
        QVERIFY(!blocks->isEditingBlock());
        // Qt Test calls init once per test function, so the second width needs this call for a new
        // window. The pointers taken in this pass are dead from here on.
        init();
    }
}

void TestPopupGlueScreen::deleteCodeConfirmation()
{
    open();
    if (QTest::currentTestFailed())
        return;
    // Counts are compared with the starting program's own, whatever the level begins with.
    const int start = m_root->codeEditor().strips().blocksModel()->count();
    press(u"blockMoveRightButton"_s);
    press(u"blockMoveDownButton"_s);
    // Right and down are different moves, so they do not merge and add two blocks.
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start + 2);
    press(u"deleteCodeButton"_s);
    QVERIFY(item(u"deleteCodePopup"_s));
    QVERIFY(!m_window->shot(u"editor-delete-code"_s).isEmpty());
    // Backing out keeps the program.
    press(u"btnReject"_s, u"deleteCodePopup"_s);
    QVERIFY(!item(u"deleteCodePopup"_s));
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start + 2);
    press(u"deleteCodeButton"_s);
    press(u"btnAccept"_s, u"deleteCodePopup"_s);
    QVERIFY(!item(u"deleteCodePopup"_s));
    // The level's starting program is back, on the screen and in the engine.
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start);
    QCOMPARE(m_root->editorController().eventLists()->list(0)->count(), start);
}

void TestPopupGlueScreen::deleteProgramConfirmation()
{
    open();
    if (QTest::currentTestFailed())
        return;
    plunio::EditorController &editor = m_root->editorController();
    qobject_cast<plunio::ToolsModel *>(m_root->object(u"toolsModel"_s))->changeCategoryVisibility(u"event"_s);
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    // A second program through the start-kind popup: the message start, then its envelope.
    press(u"navigationCenter_addProgram"_s);
    QVERIFY(item(u"eventPopup"_s));
    press(u"startMessage"_s, u"eventPopup"_s);
    press(u"btnAccept"_s, u"eventPopup"_s);
    QVERIFY(item(u"receivePopup"_s));
    press(u"item_ENVELOPE_2"_s, u"receivePopup"_s);
    press(u"btnAccept"_s, u"receivePopup"_s);
    QVERIFY(!item(u"receivePopup"_s));
    // The starting program and the new one.
    QCOMPARE(editor.events()->count(), 2);
    // The chosen envelope becomes part of the event type: item_ENVELOPE_2 gives
    // MESSAGE_ENVELOPE_2_main.
    QVERIFY(engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));

    // Keeps the event loop running for 50 ms, so that pending work is done before the new row is
    // pressed.
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    // The button is looked up inside row 1, the second program, so that no other row's button is
    // pressed.
    press(u"eventRemoveButton"_s, u"eventListObject1"_s);
    QVERIFY(item(u"deleteEventPopup"_s));
    press(u"btnAccept"_s, u"deleteEventPopup"_s);
    QVERIFY(!item(u"deleteEventPopup"_s));
    QCOMPARE(editor.events()->count(), 1);
    QVERIFY(!engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
}

QTEST_MAIN(TestPopupGlueScreen)
#include "test_popupgluescreen.moc"
