// The code editor on screen, as a child uses it: real presses on the palette, the strip and the
// mode bar of the game's own objects, and pictures of the strip, the palette, the program list
// and a run with its running block.
#include "testsupport.h"

#include "board/globallevellist.h"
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
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"
#include "uikit/layoutsystem.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QPainter>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using plunio::BlockItem;

namespace {

const QString kFolder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;


// A program as text, read from the engine's document: "move-right[3] collect ...".
QString programShape(const QJsonObject &document)
{
    QHash<int, QJsonObject> blocks;
    for (const QJsonValue &b : document.value(u"blocks"_s).toArray())
        blocks.insert(b.toObject().value(u"id"_s).toInt(), b.toObject());
    const int main = document.value(u"eventsLoop"_s).toArray().at(0).toObject().value(u"events"_s).toArray().at(0).toInt();
    std::function<QString(int)> shape = [&](int id) {
        QStringList parts;
        for (const QJsonValue &child : blocks.value(id).value(u"queue"_s).toArray()) {
            const QJsonObject b = blocks.value(child.toInt());
            const QString type = b.value(u"type"_s).toString();
            if (type == u"RepeatLoopBlock"_s && b.value(u"queue"_s).toArray().size() == 1) {
                const QJsonObject task = blocks.value(b.value(u"queue"_s).toArray().at(0).toInt());
                const QString name = task.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
                if (name.startsWith(u"move-"_s) || name == u"wait"_s) {
                    parts << name + u'[' + QString::number(b.value(u"repeats"_s).toInt()) + u']';
                    continue;
                }
            }
            if (type == u"Task"_s)
                parts << b.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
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
    void init();
    void cleanup();
    void basicSixBuiltByPresses();
    void nestedProgramAndAMessageEvent();
    void stripWithEveryFamily();
    void paletteCategories();
    void eventList();
    void runningBlock();

private:
    void open(int levelIndex, int width = 1024, int height = 768);
    // A press at a point of the item given as fractions of its size (its centre by default).
    void press(const QString &name, qreal fx = 0.5, qreal fy = 0.5);
    QString shot(const QString &name);

    std::unique_ptr<QQuickView> m_view;
    plunio::CompositionRoot *m_root = nullptr;
};

void TestEditorScreen::init()
{
    m_view = std::make_unique<QQuickView>();
    plunio::test::prepareEngine(*m_view->engine());
    m_root = plunio::test::sharedObjects(*m_view->engine());
    QVERIFY(m_root);
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, u""_s, u"pl"_s);
}

void TestEditorScreen::cleanup()
{
    m_view.reset();
    m_root = nullptr;
}

void TestEditorScreen::open(int levelIndex, int width, int height)
{
    QStringList urls;
    for (const QString &name : QDir(kFolder).entryList({u"basic-*.json"_s}, QDir::Files))
        urls << u"qrc"_s + kFolder + name;
    QMetaObject::invokeMethod(m_root->object(u"globalLevelList"_s), "initFromURLs", Q_ARG(QStringList, urls));
    plunio::ViewRoot &view = m_root->viewRoot();
    view.setLevelIndex(levelIndex);
    emit view.levelSelected(levelIndex, false, false, false);
    QVERIFY2(m_root->game().loadError().isEmpty(), qPrintable(m_root->game().loadError()));
    QVERIFY(m_root->game().levelUrl().endsWith(u"basic-%1.json"_s.arg(levelIndex)));

    auto *layout = qobject_cast<plunio::LayoutSystem *>(m_root->object(u"zr_layoutSystem"_s));
    layout->setDisplayWidth(width);
    layout->setDisplayHeight(height);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(width, height);
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR) + u"/qml/EditorScene.qml"_s));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestEditorScreen::press(const QString &name, qreal fx, qreal fy)
{
    QTest::qWait(20);
    QQuickItem *item = plunio::test::lastVisibleItem(m_view->rootObject(), name);
    QVERIFY2(item, qPrintable(u"no visible item "_s + name));
    const QPoint at = item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, at);
    // The kit's buttons swallow a second click within 200 ms.
    QTest::qWait(220);
}

QString TestEditorScreen::shot(const QString &name)
{
    QTest::qWait(100);
    return plunio::test::writeScreenshot(*m_view, name);
}

void TestEditorScreen::basicSixBuiltByPresses()
{
    open(6);
    const QString expected = programShape(QJsonDocument::fromJson(m_root->game().property("validCode").toString().toUtf8()).object());
    QCOMPARE(expected, u"move-right[3] collect move-right[3]"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    press(u"categoryActionsButton"_s);
    press(u"actionTakeButton"_s);
    press(u"categoryMoveButton"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    auto *engine = qobject_cast<plunio::QueueEngine *>(m_root->object(u"queueEngine"_s));
    QCOMPARE(programShape(engine->serialize()), expected);
    // The strip shows what the engine holds.
    QVERIFY(plunio::test::lastVisibleItem(m_view->rootObject(), u"blockInPath2"_s));
    // Selecting the first move and removing it with its button.
    press(u"blockInPath0"_s);
    auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
    QCOMPARE(blocks->selectedItem(), m_root->codeEditor().strips().blocksModel()->at(0));
    press(u"btnRemoveBlock"_s);
    QCOMPARE(programShape(engine->serialize()), u"collect move-right[3]"_s);
}

void TestEditorScreen::nestedProgramAndAMessageEvent()
{
    open(6);
    plunio::EditorController &editor = m_root->editorController();
    // Every category on, as the level editor could set them.
    editor.resetBlocksToolbarVisibility();
    plunio::CodeEditor &code = m_root->codeEditor();
    // A function with two parameters, as the function-parameters popup answers.
    code.lists().addFunctionClicked(false);
    QCOMPARE(editor.functions()->count(), 1);
    code.lists().functionParametersChosen({QVariantMap{{u"name"_s, u"a"_s}}, QVariantMap{{u"name"_s, u"b"_s}}}, 0, false);
    QCOMPARE(editor.functions()->get(0).value(u"mParameters"_s).toString(), u"a b"_s);

    press(u"categoryLoopsButton"_s);
    press(u"loopBlockButton"_s);
    QCOMPARE(code.popups().openPopup(), u"popupNumberLoader"_s);
    code.popups().numberAccepted(u"2"_s);
    press(u"categoryConditionButton"_s);
    press(u"palette_condition-ifelse"_s);
    QCOMPARE(code.popups().openPopup(), u"popupConditionLoader"_s);
    QVERIFY(code.popups().conditionAccepted(QString(), QString(), QString(), false, u"a < 3"_s));
    press(u"functionCategoryButton"_s);
    press(u"functionF1EditBlock"_s, 0.25, 0.3);
    QCOMPARE(code.popups().openPopup(), u"popupFunctionLoader"_s);
    code.popups().functionValuesAccepted({u"character"_s, QVariantMap{{u"name"_s, u"a"_s}, {u"value"_s, u"2"_s}},
                                          QVariantMap{{u"name"_s, u"b"_s}, {u"value"_s, u"x"_s}}});
    BlockItem *loop = code.strips().blocksModel()->at(0);
    QCOMPARE(loop->name(), u"repeat"_s);
    BlockItem *ifElse = loop->model()->at(0);
    QCOMPARE(ifElse->name(), u"condition-ifelse"_s);
    BlockItem *call = ifElse->model()->at(0);
    QCOMPARE(call->subname(), u"F1"_s);
    QCOMPARE(call->paramsCount(), 2);
    auto *engine = qobject_cast<plunio::QueueEngine *>(m_root->object(u"queueEngine"_s));
    // The engine nests them the same way.
    QCOMPARE(engine->getBlockById(ifElse->blockId()).toMap().value(u"parentId"_s).toInt(), loop->blockId());
    QCOMPARE(engine->getBlockById(call->blockId()).toMap().value(u"parentId"_s).toInt(), ifElse->fblockId());
    QCOMPARE(engine->getBlockById(call->blockId()).toMap().value(u"readFromContext"_s).toList().size(), 3);

    // A second program run by a message: the mode bar's program list, its add button, the
    // start-kind and envelope popups' answers.
    qobject_cast<plunio::ToolsModel *>(m_root->object(u"toolsModel"_s))->changeCategoryVisibility(u"event"_s);
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    press(u"navigationCenter_addProgram"_s);
    code.lists().eventChosen(u"receive-message"_s);
    code.lists().envelopeChosen(u"ENVELOPE_2"_s);
    QCOMPARE(editor.events()->count(), 2);
    QVERIFY(engine->hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    press(u"eventCodeButton"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(code.strips().blocksModel(), editor.eventLists()->list(1));
    press(u"blockMoveDownButton"_s);
    QCOMPARE(editor.eventLists()->list(1)->count(), 1);
    QCOMPARE(editor.eventLists()->list(0)->count(), 1);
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
        QVERIFY(glue.conditionAccepted(QString(), QString(), QString(), false, u"a == 2"_s));
        program.select(code.strips().blocksModel()->at(code.strips().blocksModel()->count() - 1));
        program.addBlock({{u"name"_s, u"empty"_s}, {u"group"_s, u"empty"_s}, {u"type"_s, u"empty"_s}});
        // One block selected: the take block.
        press(u"blockInPath2"_s);
        const QString path = shot(width == 1024 ? u"editor-strip-1.0"_s : u"editor-strip-1.4"_s);
        QVERIFY(!path.isEmpty());
        cleanup();
        init();
    }
}

void TestEditorScreen::paletteCategories()
{
    open(6);
    m_root->editorController().resetBlocksToolbarVisibility();
    m_root->codeEditor().lists().addFunctionClicked(false);
    m_root->editorController().appendVariable(u"a"_s);
    QQuickItem *palette = plunio::test::lastVisibleItem(m_view->rootObject(), u"blocksToolbar"_s);
    QVERIFY(palette);
    QList<QImage> rows;
    for (const QString &button : {u"herosCategoryButton"_s, u"functionCategoryButton"_s, u"categoryVariablesButton"_s,
                                  u"categoryConditionButton"_s, u"categoryLoopsButton"_s, u"categoryActionsButton"_s,
                                  u"categoryMoveButton"_s}) {
        press(button);
        QTest::qWait(100);
        const QImage window = m_view->grabWindow();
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
    code.lists().eventChosen(u"receive-message"_s);
    code.lists().envelopeChosen(u"ENVELOPE_3"_s);
    code.lists().eventChosen(u"click-on-board"_s);
    // The level's toolbox offers programs (the event category).
    qobject_cast<plunio::ToolsModel *>(m_root->object(u"toolsModel"_s))->changeCategoryVisibility(u"event"_s);
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    press(u"eventListObject1"_s);
    QVERIFY(!shot(u"editor-event-list"_s).isEmpty());
    press(u"navigationCenter_programPreview"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS_PREVIEW"_s);
    QCOMPARE(code.strips().blocksModel(), nullptr);
}

void TestEditorScreen::runningBlock()
{
    open(6);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    press(u"categoryActionsButton"_s);
    press(u"actionTakeButton"_s);
    press(u"categoryMoveButton"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    plunio::ManualScheduler *clock = plunio::test::manualScheduler(*m_view->engine());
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
