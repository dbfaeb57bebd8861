// The code editor on the game's own root window, as a child uses it: the level opened from the
// level list, a nested program with a function and a second program built by presses, Play
// pressed, and the running block lit during the run.
#include "gamewindow.h"
#include "editorsteps.h"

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
#include "game/game.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;
using plunio::BlockItem;
using editortest::programShape;

class TestEditorRoot : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_game = std::make_unique<GameWindow>();
        m_root = &m_game->root();
    }
    void cleanup() { m_game.reset(); }
    void nestedProgramAndAMessageEvent();
    void runningBlockIsLitDuringARun();

private:
    GameWindow &game() { return *m_game; }
    plunio::BlocksController &blocks() { return *game().shared<plunio::BlocksController>(u"zr_blocksController"_s); }
    plunio::QueueEngine &engine() { return game().engine(); }
    void press(const QString &name, qreal fx = 0.5, qreal fy = 0.5) { game().press(name, {}, fx, fy); }
    // A press on an item inside the visible item `within` (a popup, a list row).
    void pressIn(const QString &within, const QString &name) { game().press(name, within); }
    // A press on a palette block, after scrolling the row with its right arrow until the
    // whole block is in view.
    void pressInPalette(const QString &name)
    {
        QQuickItem *row = game().item(u"paletteBlockRow"_s);
        QVERIFY(row);
        for (int i = 0; i < 6; ++i) {
            QQuickItem *block = game().item(name, u"paletteBlockRow"_s);
            QVERIFY2(block, qPrintable(u"no palette block "_s + name));
            const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (shown.contains(block->mapRectToScene(QRectF(0, 0, block->width(), block->height()))))
                break;
            press(u"paletteRightArrow"_s);
            QTest::qWait(350);
        }
        press(name);
    }
    // The visible block view that draws `block`; null when none does.
    QQuickItem *itemShowing(const QObject *block) const
    {
        return editortest::itemShowing(m_game->window().contentItem(), block);
    }

    std::unique_ptr<GameWindow> m_game;
    plunio::CompositionRoot *m_root = nullptr;
};

void TestEditorRoot::nestedProgramAndAMessageEvent()
{
    game().openLevel(6);
    if (QTest::currentTestFailed())
        return;
    plunio::EditorController &editor = m_root->editorController();
    plunio::CodeEditor &code = m_root->codeEditor();
    // The level as the level editor could set it: every category, parameters and programs on.
    editor.resetBlocksToolbarVisibility();
    auto *tools = game().shared<plunio::ToolsModel>(u"toolsModel"_s);
    if (!tools->isParamsInFunctionIsAvailable())
        tools->changeParamsInFunctionAvailable();
    tools->changeCategoryVisibility(u"event"_s);

    // F1(a, b): the palette's add-function block, the parameter popup's letters; F1 opens in
    // the strip and gets three steps right.
    press(u"functionCategoryButton"_s);
    press(u"addFunctionButton"_s);
    QVERIFY(game().item(u"functionParametersPopup"_s));
    pressIn(u"functionParametersPopup"_s, u"letter_a"_s);
    pressIn(u"functionParametersPopup"_s, u"letter_b"_s);
    pressIn(u"functionParametersPopup"_s, u"btnAccept"_s);
    QVERIFY(!game().item(u"functionParametersPopup"_s));
    QCOMPARE(editor.functions()->count(), 1);
    QCOMPARE(editor.functions()->get(0).value(u"mParameters"_s).toString(), u"a b"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_FUNCTION"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    QCOMPARE(editor.functionLists()->list(0)->count(), 1);
    press(u"navigationCenter_buttonSwitch"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(code.strips().blocksModel(), editor.eventLists()->list(0));

    // The message that starts the second program, then a loop put before it.
    press(u"categoryActionsButton"_s);
    pressInPalette(u"palette_send"_s);
    pressIn(u"sendPopup"_s, u"item_ENVELOPE_2"_s);
    pressIn(u"sendPopup"_s, u"btnAccept"_s);
    QVERIFY(!game().item(u"sendPopup"_s));
    press(u"blockInPath0"_s);
    press(u"addBeforeButton"_s);
    press(u"categoryLoopsButton"_s);
    press(u"loopBlockButton"_s);
    pressIn(u"loopPopup"_s, u"key_2"_s);
    pressIn(u"loopPopup"_s, u"btnAccept"_s);
    press(u"addAfterButton"_s);
    // In the loop: if Plunio stands on the plant he collects it, else F1 with a = 3, b = 1.
    press(u"categoryConditionButton"_s);
    press(u"palette_condition-ifelse"_s);
    pressIn(u"conditionPopup"_s, u"tabBoard"_s);
    pressIn(u"conditionPopup"_s, u"item_PLANT"_s);
    pressIn(u"conditionPopup"_s, u"direction_UNDER"_s);
    pressIn(u"conditionPopup"_s, u"btnAccept"_s);
    QVERIFY(!game().item(u"conditionPopup"_s));
    press(u"categoryActionsButton"_s);
    press(u"actionTakeButton"_s);
    BlockItem *loop = code.strips().blocksModel()->at(0);
    QVERIFY(loop && loop->name() == u"repeat"_s);
    BlockItem *ifElse = loop->model()->at(0);
    QVERIFY(ifElse && ifElse->name() == u"condition-ifelse"_s);
    QQuickItem *elseSlot = itemShowing(ifElse->emptyBlockElse());
    QVERIFY2(elseSlot, "the else branch's slot shows while its if-else holds the selection");
    game().click(*elseSlot);
    QCOMPARE(game().shared<plunio::BlocksController>(u"zr_blocksController"_s)->selectedItem(), ifElse->emptyBlockElse());
    press(u"functionCategoryButton"_s);
    press(u"functionF1EditBlock"_s, 0.25, 0.3);
    QVERIFY(game().item(u"functionPopup"_s));
    pressIn(u"functionPopup"_s, u"parameter_a"_s);
    pressIn(u"functionPopup"_s, u"key_3"_s);
    pressIn(u"functionPopup"_s, u"parameter_b"_s);
    pressIn(u"functionPopup"_s, u"key_1"_s);
    pressIn(u"functionPopup"_s, u"btnAccept"_s);
    QVERIFY(!game().item(u"functionPopup"_s));

    BlockItem *call = ifElse->modelSecond()->at(0);
    QVERIFY(call);
    QCOMPARE(call->subname(), u"F1"_s);
    QCOMPARE(call->paramsCount(), 2);
    // The engine holds what the strip shows, nested the same way.
    QCOMPARE(programShape(engine().serialize()),
             u"RepeatLoopBlock(Condition-ifelse(collect | FunctionContainerBlock(FunctionBlock(move-right[3])))) send"_s);
    QCOMPARE(engine().getBlockById(ifElse->blockId()).toMap().value(u"parentId"_s).toInt(), loop->blockId());
    QCOMPARE(engine().getBlockById(call->blockId()).toMap().value(u"parentId"_s).toInt(), ifElse->sblockId());
    const QVariantList values = engine().getBlockById(call->blockId()).toMap().value(u"readFromContext"_s).toList();
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.at(1).toMap().value(u"value"_s).toString(), u"3"_s);
    QCOMPARE(values.at(2).toMap().value(u"value"_s).toString(), u"1"_s);

    // A second program run by that message: the program list, its add button, the start-kind
    // and envelope popups; three steps right to the exit.
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    editortest::pressNewMessageProgram([this](const QString &name, const QString &within) { game().press(name, within); }, 2);
    QCOMPARE(editor.events()->count(), 2);
    QVERIFY(engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    pressIn(u"eventListObject1"_s, u"eventCodeButton"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(code.strips().blocksModel(), editor.eventLists()->list(1));
    // The palette's selectedBlockModel follows the main strip.
    QCOMPARE(game().item(u"blocksToolbar"_s)->property("selectedBlockModel").value<QObject *>(),
             static_cast<QObject *>(editor.eventLists()->list(1)));
    press(u"categoryMoveButton"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    QCOMPARE(programShape(engine().serialize(), 1), u"move-right[3]"_s);
    QCOMPARE(editor.eventLists()->list(0)->count(), 2);

    // Play: the loop walks to the plant through F1 and collects it, the message starts the
    // second program, which reaches the exit.
    game().pressPlay();
    QVERIFY(blocks().gameRunning());
    QVERIFY2(game().runUntilShown(u"winPopup"_s, 120 * 1000), "the run is won");
    QCOMPARE(m_root->game().lastOutcome(), u"win"_s);
}

void TestEditorRoot::runningBlockIsLitDuringARun()
{
    game().openLevel(6);
    if (QTest::currentTestFailed())
        return;
    editortest::pressLevelSixSolution([this](const QString &name) { press(name); });
    plunio::BlockList *strip = m_root->codeEditor().strips().blocksModel();
    QCOMPARE(strip->count(), 3);
    game().pressPlay();
    QVERIFY(blocks().gameRunning());
    // After three steps right the collect is the running block, lit, and no block can be
    // pressed while the run is on.
    for (int ms = 0; ms < 5000 && blocks().selectedItem() != strip->at(1); ms += 50)
        game().clock().advance(50);
    QCOMPARE(blocks().selectedItem(), strip->at(1));
    QTest::qWait(100);
    QVERIFY(!game().shot(u"editor-running-block"_s).isEmpty());
    press(u"blockInPath2"_s);
    QCOMPARE(blocks().selectedItem(), strip->at(1));
    QVERIFY2(game().runUntilShown(u"winPopup"_s), "the run is won");
    // After the run the strip shows the edited program again.
    QCOMPARE(m_root->codeEditor().strips().blocksModel(), strip);
    QCOMPARE(strip->count(), 3);
}

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestEditorRoot test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_editorroot.moc"
