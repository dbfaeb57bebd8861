// The code editor on screen, as a child uses it: real presses on the palette, the strip and the
// mode bar of the game's own objects, and pictures of the strip, the palette, the program list
// and the event list; a run started by Play is pressed on the real root (test_editorroot).
#include "editorwindow.h"
#include "editorsteps.h"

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
using editortest::programShape;

// Builds programs in the code editor and checks them from both sides: what the engine serializes
// and what the strip, palette or lists show. Each test works on its own EditorWindow with level 6
// open, finds items by object name and presses them, and where a popup would only get in the way
// hands the answer straight to the editor's objects. The window is the one shared state; m_root
// points into it and must be renewed whenever the window is. Some tests end in a saved picture,
// where the check is only that it was made.
class TestEditorScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Destroys the old window before the next is built. The assignment alone would construct
        // the new one while the old still lived, which matters when a test calls init() itself.
        m_window.reset();
        m_window = std::make_unique<EditorWindow>(u"pl"_s);
        m_root = &m_window->root();
    }
    void cleanup() { m_window.reset(); }
    void basicSixBuiltByPresses();
    void stripWithEveryFamily();
    void paletteCategories();
    void paletteRowEndsBetweenBlocks_data();
    void paletteRowEndsBetweenBlocks();
    void eventList();

private:
    void open(int levelIndex, int width = 1024, int height = 768) { m_window->open(levelIndex, width, height); }
    void press(const QString &name, qreal fx = 0.5, qreal fy = 0.5) { m_window->press(name, {}, fx, fy); }
    // A press on an item inside the visible item `within` (a popup, a list row).
    void pressIn(const QString &within, const QString &name) { m_window->press(name, within); }
    QString shot(const QString &name) { return m_window->shot(name); }
    plunio::QueueEngine &engine() const { return m_window->engine(); }

    std::unique_ptr<EditorWindow> m_window;
    // Borrowed from m_window, so it is valid only until that window is reset.
    plunio::CompositionRoot *m_root = nullptr;
};

void TestEditorScreen::basicSixBuiltByPresses()
{
    open(6);
    // The expected shape comes from the level's own solution, and the literal below pins it, so
    // changed level data fails there and not in the pressing.
    const QString expected = programShape(QJsonDocument::fromJson(m_root->game().property("validCode").toString().toUtf8()).object());
    QCOMPARE(expected, u"move-right[3] collect move-right[3]"_s);
    editortest::pressLevelSixSolution([this](const QString &name) { press(name); });
    QCOMPARE(programShape(engine().serialize()), expected);
    // The strip shows what the engine holds.
    QVERIFY(m_window->item(u"blockInPath2"_s));
    // Selecting the first move and removing it with its button.
    press(u"blockInPath0"_s);
    auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
    // Checked before the removal, because the remove button works on the selection.
    QCOMPARE(blocks->selectedItem(), m_root->codeEditor().strips().blocksModel()->at(0));
    press(u"btnRemoveBlock"_s);
    QCOMPARE(programShape(engine().serialize()), u"collect move-right[3]"_s);
}

void TestEditorScreen::stripWithEveryFamily()
{
    // The whole program is built once per window size, and each pass saves its own picture.
    for (const int width : {1024, 1920}) {
        open(6, width, width == 1024 ? 768 : 1080);
        m_root->editorController().resetBlocksToolbarVisibility();
        plunio::CodeEditor &code = m_root->codeEditor();
        // Function F1 with the parameter a has to exist before functionF1EditBlock can be pressed
        // further down.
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
        // The glue gets the answer the popup would have given, so each accept must directly follow
        // the press that asks for it. value(1) yields an invalid QVariant, hence an empty string,
        // when the item data has fewer than two entries.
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
        // This condition is given as item and direction with an empty expression; the later ones
        // leave those empty and pass an expression such as "a > 1".
        QVERIFY(glue.conditionAccepted(u"WATER"_s, m_root->editorController().getItemData(u"WATER"_s).toList().value(1).toString(), u"UP"_s, false, QString()));
        press(u"categoryConditionButton"_s);
        press(u"conditionBlockButton"_s);
        QVERIFY(glue.conditionAccepted(QString(), QString(), QString(), false, u"a > 1"_s));
        press(u"functionCategoryButton"_s);
        press(u"functionF1EditBlock"_s, 0.25, 0.3);
        // The list starts with a plain string, so the value for a sits at index 1, not 0.
        glue.functionValuesAccepted({u"character"_s, QVariantMap{{u"name"_s, u"a"_s}, {u"value"_s, u"2"_s}}});
        // An if-else after the loop, and a placeholder.
        program.select(code.strips().blocksModel()->at(code.strips().blocksModel()->count() - 1));
        // The selection has just moved from inside the nested containers to the last top-level
        // block, which is what puts the if-else after the loop.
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
        // A new window gives the next width an empty program. The references code, program and
        // glue belong to the old window and must not be used after this.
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
        // The crop starts 4 above the palette and, being 30 taller, ends 26 below it.
        const QRectF rect = palette->mapRectToScene(QRectF(0, -4, palette->width(), palette->height() + 30));
        rows << window.copy(rect.toRect());
    }
    // One row per category in pressing order, sized from the first crop: with crops 100 high the
    // sheet is 700 high and the fourth row starts at y = 300.
    QImage sheet(rows.first().width(), rows.first().height() * int(rows.size()), QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < rows.size(); ++i)
        painter.drawImage(0, i * rows.first().height(), rows.at(i));
    // Painting has to be finished before the image is saved.
    painter.end();
    QVERIFY(sheet.save(plunio::test::screenshotDir() + u"/editor-palette-categories.png"_s));
}

void TestEditorScreen::paletteRowEndsBetweenBlocks_data()
{
    // The column name must match the variable in QFETCH.
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080 (scale 1.4)") << QSize(1920, 1080);
}

void TestEditorScreen::paletteRowEndsBetweenBlocks()
{
    QFETCH(QSize, size);
    open(6, size.width(), size.height());
    m_root->editorController().resetBlocksToolbarVisibility();
    press(u"categoryActionsButton"_s);
    QQuickItem *row = m_window->item(u"paletteBlockRow"_s);
    QVERIFY(row);
    // The row, its covers and the slots have different parents, so they can be compared only in
    // scene coordinates.
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // The ten action blocks do not fit: the arrows page through them.
    QVERIFY(m_window->item(u"paletteRightArrow"_s));
    QStringList seenWhole;
    // The loop normally ends when the right arrow is disabled; the limit stops it if that never
    // happens.
    for (int page = 0; page < 10; ++page) {
        // What the child sees of the row: the row less the covers over its cut blocks.
        QRectF shown = sceneRect(row);
        // A cover is looked up anew on each page, and without one the row's own edge counts.
        if (QQuickItem *cover = m_window->item(u"paletteLeftCover"_s))
            shown.setLeft(sceneRect(cover).right());
        if (QQuickItem *cover = m_window->item(u"paletteRightCover"_s))
            shown.setRight(sceneRect(cover).left());
        for (QQuickItem *content : row->childItems()) {
            for (QQuickItem *slot : content->childItems()) {
                // Empty slots are skipped too, so first() below always has a child.
                if (!slot->isVisible() || slot->width() <= 0 || slot->childItems().isEmpty())
                    continue;
                const QRectF block = sceneRect(slot);
                const qreal part = block.intersected(shown).width();
                const QString name = slot->childItems().first()->objectName();
                // A block must be fully hidden or fully shown, give or take one unit: of a block
                // 80 wide, 0.4 or 79.6 showing passes and 40 fails.
                QVERIFY2(part < 1 || part > block.width() - 1,
                         qPrintable(name + u" is cut by the row's edge on page "_s + QString::number(page)));
                // Having passed the check above, a part over 1 means the whole block; one seen on
                // two pages counts once.
                if (part > 1 && !seenWhole.contains(name))
                    seenWhole << name;
            }
        }
        QQuickItem *forward = m_window->item(u"paletteRightArrow"_s);
        if (!forward->isEnabled())
            break;
        m_window->click(*forward);
        // The row must come to rest before the next page is measured.
        QTest::qWait(400);
    }
    // Paging may not jump over a block: each of the ten was whole on some page.
    QCOMPARE(seenWhole.size(), 10);
    // A press on a cover reaches no block.
    press(u"paletteLeftArrow"_s);
    QTest::qWait(400);
    if (QQuickItem *cover = m_window->item(u"paletteRightCover"_s)) {
        const int blocks = m_root->codeEditor().strips().blocksModel()->count();
        m_window->click(*cover);
        QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), blocks);
    }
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
    editortest::pressNewMessageProgram([this](const QString &name, const QString &within) { m_window->press(name, within); }, 3);
    // The level's own program, the board-click one and the message one.
    QCOMPARE(m_root->editorController().events()->count(), 3);
    QTest::qWait(50);
    press(u"eventListObject1"_s);
    QVERIFY(!shot(u"editor-event-list"_s).isEmpty());
    press(u"navigationCenter_programPreview"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS_PREVIEW"_s);
    // The preview has no single program open, so the strip has no model.
    QCOMPARE(code.strips().blocksModel(), nullptr);
}

// Supplies main() with the application object and runs the private slots as tests, with init and
// cleanup around each and the _data slot feeding its rows.
QTEST_MAIN(TestEditorScreen)
#include "test_editorscreen.moc"
