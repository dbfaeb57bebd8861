// The code editor on screen, as a child uses it: real presses on the palette, the strip and the
// mode bar of the game's own objects, and pictures of the strip, the palette, the program list
// and a run with its running block.
#include "editorwindow.h"

#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
#include "editor/blockitem.h"
#include "editor/blocklistset.h"
#include "editor/blockpopupglue.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/programstrips.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QPainter>

using namespace Qt::StringLiterals;
using plunio::BlockItem;

namespace {

// A program of the engine's document as text: "move-right[3] collect ...", a container as
// "Type(children)", an if-else as "Type(if | else)", a call with its function's body.
QString programShape(const QJsonObject &document, int event = 0)
{
    QHash<int, QJsonObject> blocks;
    for (const QJsonValue &b : document.value(u"blocks"_s).toArray())
        blocks.insert(b.toObject().value(u"id"_s).toInt(), b.toObject());
    const int main = document.value(u"eventsLoop"_s).toArray().at(event).toObject().value(u"events"_s).toArray().at(0).toInt();
    std::function<QString(int)> shape = [&](int id) {
        QStringList parts;
        for (const QJsonValue &child : blocks.value(id).value(u"queue"_s).toArray()) {
            const QJsonObject b = blocks.value(child.toInt());
            const QString type = b.value(u"type"_s).toString();
            const QString task = b.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
            if (type == u"RepeatLoopBlock"_s && b.value(u"queue"_s).toArray().size() == 1) {
                const QJsonObject inner = blocks.value(b.value(u"queue"_s).toArray().at(0).toInt());
                const QString name = inner.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
                if (name.startsWith(u"move-"_s) || name == u"wait"_s) {
                    parts << name + u'[' + QString::number(b.value(u"repeats"_s).toInt()) + u']';
                    continue;
                }
            }
            if (type == u"Task"_s)
                parts << task;
            else if (b.contains(u"elseId"_s))
                parts << type + u'(' + shape(b.value(u"ifId"_s).toInt()) + u" | "_s + shape(b.value(u"elseId"_s).toInt()) + u')';
            else
                parts << type + u'(' + shape(child.toInt()) + u')';
        }
        return parts.join(u' ');
    };
    return shape(main);
}

} // namespace

class TestEditorScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window.reset();
        m_window = std::make_unique<EditorWindow>(u"pl"_s);
        m_root = &m_window->root();
    }
    void cleanup() { m_window.reset(); }
    void basicSixBuiltByPresses();
    void nestedProgramAndAMessageEvent();
    void stripWithEveryFamily();
    void paletteCategories();
    void eventList();
    void runningBlock();

private:
    void open(int levelIndex, int width = 1024, int height = 768) { m_window->open(levelIndex, width, height); }
    void press(const QString &name, qreal fx = 0.5, qreal fy = 0.5) { m_window->press(name, {}, fx, fy); }
    // Level 6's solution from the palette: three steps right, collect, three steps right.
    void pressLevelSixSolution()
    {
        for (int i = 0; i < 3; ++i)
            press(u"blockMoveRightButton"_s);
        press(u"categoryActionsButton"_s);
        press(u"actionTakeButton"_s);
        press(u"categoryMoveButton"_s);
        for (int i = 0; i < 3; ++i)
            press(u"blockMoveRightButton"_s);
    }
    // A press on an item inside the visible item `within` (a popup, a list row).
    void pressIn(const QString &within, const QString &name) { m_window->press(name, within); }
    // A press on a palette block, after scrolling the row with its right arrow until the
    // block is in view.
    void pressInPalette(const QString &name)
    {
        QQuickItem *row = m_window->item(u"paletteBlockRow"_s);
        QVERIFY(row);
        for (int i = 0; i < 6; ++i) {
            QQuickItem *block = m_window->item(name, u"paletteBlockRow"_s);
            QVERIFY2(block, qPrintable(u"no palette block "_s + name));
            const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (shown.contains(block->mapToScene(QPointF(block->width() / 2, block->height() / 2))))
                break;
            press(u"paletteRightArrow"_s);
            QTest::qWait(350);
        }
        press(name);
    }
    QString shot(const QString &name) { return m_window->shot(name); }
    plunio::QueueEngine &engine() const { return m_window->engine(); }

    std::unique_ptr<EditorWindow> m_window;
    plunio::CompositionRoot *m_root = nullptr;
};

void TestEditorScreen::basicSixBuiltByPresses()
{
    open(6);
    const QString expected = programShape(QJsonDocument::fromJson(m_root->game().property("validCode").toString().toUtf8()).object());
    QCOMPARE(expected, u"move-right[3] collect move-right[3]"_s);
    pressLevelSixSolution();
    QCOMPARE(programShape(engine().serialize()), expected);
    // The strip shows what the engine holds.
    QVERIFY(m_window->item(u"blockInPath2"_s));
    // Selecting the first move and removing it with its button.
    press(u"blockInPath0"_s);
    auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
    QCOMPARE(blocks->selectedItem(), m_root->codeEditor().strips().blocksModel()->at(0));
    press(u"btnRemoveBlock"_s);
    QCOMPARE(programShape(engine().serialize()), u"collect move-right[3]"_s);
}

void TestEditorScreen::nestedProgramAndAMessageEvent()
{
    open(6);
    if (QTest::currentTestFailed())
        return;
    plunio::EditorController &editor = m_root->editorController();
    plunio::CodeEditor &code = m_root->codeEditor();
    // The level as the level editor could set it: every category, parameters and programs on.
    editor.resetBlocksToolbarVisibility();
    auto *tools = m_window->shared<plunio::ToolsModel>(u"toolsModel"_s);
    if (!tools->isParamsInFunctionIsAvailable())
        tools->changeParamsInFunctionAvailable();
    tools->changeCategoryVisibility(u"event"_s);

    // F1(a, b): the palette's add-function block, the parameter popup's letters; F1 opens in
    // the strip and gets three steps right.
    press(u"functionCategoryButton"_s);
    press(u"addFunctionButton"_s);
    QVERIFY(m_window->item(u"functionParametersPopup"_s));
    pressIn(u"functionParametersPopup"_s, u"letter_a"_s);
    pressIn(u"functionParametersPopup"_s, u"letter_b"_s);
    pressIn(u"functionParametersPopup"_s, u"btnAccept"_s);
    QVERIFY(!m_window->item(u"functionParametersPopup"_s));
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
    QVERIFY(!m_window->item(u"sendPopup"_s));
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
    QVERIFY(!m_window->item(u"conditionPopup"_s));
    press(u"categoryActionsButton"_s);
    press(u"actionTakeButton"_s);
    BlockItem *loop = code.strips().blocksModel()->at(0);
    QVERIFY(loop && loop->name() == u"repeat"_s);
    BlockItem *ifElse = loop->model()->at(0);
    QVERIFY(ifElse && ifElse->name() == u"condition-ifelse"_s);
    QQuickItem *elseSlot = m_window->itemShowing(ifElse->emptyBlockElse());
    QVERIFY2(elseSlot, "the else branch's slot shows while its if-else holds the selection");
    m_window->click(*elseSlot);
    QCOMPARE(m_window->shared<plunio::BlocksController>(u"zr_blocksController"_s)->selectedItem(), ifElse->emptyBlockElse());
    press(u"functionCategoryButton"_s);
    press(u"functionF1EditBlock"_s, 0.25, 0.3);
    QVERIFY(m_window->item(u"functionPopup"_s));
    pressIn(u"functionPopup"_s, u"parameter_a"_s);
    pressIn(u"functionPopup"_s, u"key_3"_s);
    pressIn(u"functionPopup"_s, u"parameter_b"_s);
    pressIn(u"functionPopup"_s, u"key_1"_s);
    pressIn(u"functionPopup"_s, u"btnAccept"_s);
    QVERIFY(!m_window->item(u"functionPopup"_s));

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
    press(u"navigationCenter_addProgram"_s);
    pressIn(u"eventPopup"_s, u"startMessage"_s);
    pressIn(u"eventPopup"_s, u"btnAccept"_s);
    pressIn(u"receivePopup"_s, u"item_ENVELOPE_2"_s);
    pressIn(u"receivePopup"_s, u"btnAccept"_s);
    QCOMPARE(editor.events()->count(), 2);
    QVERIFY(engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    pressIn(u"eventListObject1"_s, u"eventCodeButton"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(code.strips().blocksModel(), editor.eventLists()->list(1));
    // The palette's selectedBlockModel follows the main strip.
    QCOMPARE(m_window->item(u"blocksToolbar"_s)->property("selectedBlockModel").value<QObject *>(),
             static_cast<QObject *>(editor.eventLists()->list(1)));
    press(u"categoryMoveButton"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    QCOMPARE(programShape(engine().serialize(), 1), u"move-right[3]"_s);
    QCOMPARE(editor.eventLists()->list(0)->count(), 2);

    // Play: the loop walks to the plant through F1 and collects it, the message starts the
    // second program, which reaches the exit.
    plunio::ManualScheduler *clock = plunio::test::manualScheduler(*m_window->view().engine());
    QVERIFY(m_root->game().play());
    emit m_root->viewRoot().runClicked();
    clock->runUntilIdle(120 * 1000);
    QCOMPARE(m_root->game().lastOutcome(), u"win"_s);
}

void TestEditorScreen::stripWithEveryFamily()
{
    for (const int width : {1024, 1920}) {
        open(6, width, width == 1024 ? 768 : 1080);
        m_root->editorController().resetBlocksToolbarVisibility();
        plunio::CodeEditor &code = m_root->codeEditor();
        code.lists().addFunctionClicked(false);
        code.lists().functionParametersChosen({QVariantMap{{u"name"_s, u"a"_s}}}, 0, false);
        plunio::ProgramEditor &program = code.program();
        plunio::BlockPopupGlue &glue = code.popups();
        press(u"herosCategoryButton"_s);
        press(u"b2HeroButton"_s);
        press(u"categoryMoveButton"_s);
        press(u"blockMoveRightButton"_s);
        press(u"categoryActionsButton"_s);
        press(u"actionTakeButton"_s);
        press(u"palette_use"_s);
        glue.itemAccepted(u"KNIFE"_s, m_root->editorController().getItemData(u"KNIFE"_s).toList().value(1).toString(), u"LEFT"_s);
        m_root->editorController().appendVariable(u"a"_s);
        press(u"categoryVariablesButton"_s);
        press(u"palette_variable_a"_s);
        glue.variableValueAccepted(u"3"_s, QString(), QString());
        // Three containers deep: a loop holding a while holding an if, with a call inside.
        press(u"categoryLoopsButton"_s);
        press(u"loopBlockButton"_s);
        glue.numberAccepted(u"4"_s);
        press(u"whileloopBlockButton"_s);
        QVERIFY(glue.conditionAccepted(u"WATER"_s, m_root->editorController().getItemData(u"WATER"_s).toList().value(1).toString(), u"UP"_s, false, QString()));
        press(u"categoryConditionButton"_s);
        press(u"conditionBlockButton"_s);
        QVERIFY(glue.conditionAccepted(QString(), QString(), QString(), false, u"a > 1"_s));
        press(u"functionCategoryButton"_s);
        press(u"functionF1EditBlock"_s, 0.25, 0.3);
        glue.functionValuesAccepted({u"character"_s, QVariantMap{{u"name"_s, u"a"_s}, {u"value"_s, u"2"_s}}});
        // An if-else after the loop, and a placeholder.
        program.select(code.strips().blocksModel()->at(code.strips().blocksModel()->count() - 1));
        press(u"categoryConditionButton"_s);
        press(u"palette_condition-ifelse"_s);
        // A long condition: the if-else head widens to hold it.
        QVERIFY(glue.conditionAccepted(QString(), QString(), QString(), false, u"a >= 10"_s));
        program.select(code.strips().blocksModel()->at(code.strips().blocksModel()->count() - 1));
        plunio::BlockDescriptor placeholder;
        placeholder.name = placeholder.group = placeholder.type = u"empty"_s;
        program.addBlock(placeholder);
        // One block selected: the take block.
        press(u"blockInPath2"_s);
        const QString path = shot(width == 1024 ? u"editor-strip-1.0"_s : u"editor-strip-1.4"_s);
        QVERIFY(!path.isEmpty());
        init();
    }
}

void TestEditorScreen::paletteCategories()
{
    open(6);
    m_root->editorController().resetBlocksToolbarVisibility();
    m_root->codeEditor().lists().addFunctionClicked(false);
    m_root->editorController().appendVariable(u"a"_s);
    QQuickItem *palette = m_window->item(u"blocksToolbar"_s);
    QVERIFY(palette);
    QList<QImage> rows;
    for (const QString &button : {u"herosCategoryButton"_s, u"functionCategoryButton"_s, u"categoryVariablesButton"_s,
                                  u"categoryConditionButton"_s, u"categoryLoopsButton"_s, u"categoryActionsButton"_s,
                                  u"categoryMoveButton"_s}) {
        press(button);
        QTest::qWait(100);
        const QImage window = m_window->view().grabWindow();
        const QRectF rect = palette->mapRectToScene(QRectF(0, -4, palette->width(), palette->height() + 30));
        rows << window.copy(rect.toRect());
    }
    QImage sheet(rows.first().width(), rows.first().height() * int(rows.size()), QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < rows.size(); ++i)
        painter.drawImage(0, i * rows.first().height(), rows.at(i));
    painter.end();
    QVERIFY(sheet.save(plunio::test::screenshotDir() + u"/editor-palette-categories.png"_s));
}

void TestEditorScreen::eventList()
{
    open(6);
    m_root->editorController().resetBlocksToolbarVisibility();
    plunio::CodeEditor &code = m_root->codeEditor();
    // A board-click start opens no popup.
    code.lists().eventChosen(u"click-on-board"_s);
    // The level's toolbox offers programs (the event category).
    qobject_cast<plunio::ToolsModel *>(m_root->object(u"toolsModel"_s))->changeCategoryVisibility(u"event"_s);
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    press(u"navigationCenter_addProgram"_s);
    pressIn(u"eventPopup"_s, u"startMessage"_s);
    pressIn(u"eventPopup"_s, u"btnAccept"_s);
    pressIn(u"receivePopup"_s, u"item_ENVELOPE_3"_s);
    pressIn(u"receivePopup"_s, u"btnAccept"_s);
    QCOMPARE(m_root->editorController().events()->count(), 3);
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    QVERIFY(!shot(u"editor-event-list"_s).isEmpty());
    press(u"navigationCenter_programPreview"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS_PREVIEW"_s);
    QCOMPARE(code.strips().blocksModel(), nullptr);
}

void TestEditorScreen::runningBlock()
{
    open(6);
    pressLevelSixSolution();
    plunio::ManualScheduler *clock = plunio::test::manualScheduler(*m_window->view().engine());
    QVERIFY(m_root->game().play());
    emit m_root->viewRoot().runClicked();
    // Four steps: the three moves right and the collect, whose block is then the running one.
    for (int step = 0; step < 4; ++step)
        clock->advance(m_root->editorController().robotSpeed() * 3);
    auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
    QVERIFY(blocks->gameRunning());
    QVERIFY(blocks->selectedItem());
    QVERIFY(!shot(u"editor-running-block"_s).isEmpty());
}

QTEST_MAIN(TestEditorScreen)
#include "test_editorscreen.moc"
