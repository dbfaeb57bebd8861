// What the code editor builds must reach the child: the game's own window, levels opened from
// the level list, real presses, and then what is drawn (an item shown inside the window and not
// covered, found again at its centre), with pictures of each screen.
#include "gamewindow.h"
#include "drawnitems.h"

#include "board/recordlistmodel.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/palette.h"
#include "editor/programstrips.h"
#include "game/game.h"
#include "gameplay/gameplayscreen.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "uikit/qml/tutorialanchor.h"
#include "uikit/blocksizes.h"
#include "uikit/style.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

using namespace Qt::StringLiterals;

class TestOnscreenEditor : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<GameWindow>(); }
    void cleanup() { m_game.reset(); }
    void paletteOffersOnlyTheLevelsToolbox();
    void actionCounterCountsTheStepsLeft();
    void actionCounterFollowsTheLevelEditorsSetter();
    void theStripTheTitleAndTheEditsAreOneProgram();
    void helpInAFunctionReturnsToTheFunction();
    void newAndRunningBlocksAreScrolledIntoView();
    void level261IsWonWithItsParameterFromThePopups();
    void paletteBlocksStayUnlitUnderAPopup();
    void tipsOfTheHeroButtonAndTheSideButtons();
    void theStripPublishesItsTutorialAnchors();
    void aClientsHeroBlockShowsNoSideButtons();
    void levelsWithoutEventsKeepTheirOneProgram();
    void anEmptyElseBranchShowsItsSlot();
    void variablePopupNamesItsVariable();
    void stripAtItsEndShowsWholeBlocks_data();
    void stripAtItsEndShowsWholeBlocks();

private:
    GameWindow &game() { return *m_game; }
    plunio::BlocksController &blocks() { return *game().shared<plunio::BlocksController>(u"zr_blocksController"_s); }
    plunio::ModeBar &modeBar() { return game().root().modeBar(); }
    plunio::EditorController &editor() { return game().root().editorController(); }
    plunio::BlockList *mainStrip() { return game().root().codeEditor().strips().blocksModel(); }
    // Whether the named item is drawn (inside the window, not covered); the test fails with the
    // reason otherwise.
    bool drawnNamed(const QString &name, const QString &within = {})
    {
        QString why;
        if (drawn::isDrawn(game().window(), game().item(name, within), &why))
            return true;
        QTest::qFail(qPrintable(name + u": "_s + why), __FILE__, __LINE__);
        return false;
    }
    QString textOf(const QString &name, const QString &within = {})
    {
        QQuickItem *item = game().item(name, within);
        return item ? item->property("text").toString() : u"(nothing named "_s + name + u')';
    }
    // The style's block width now.
    qreal zrBlockWidth() { return game().shared<plunio::Style>(u"zr_style"_s)->block()->width(); }
    qreal zrBlockHeight() { return game().shared<plunio::Style>(u"zr_style"_s)->block()->height(); }
    // Any item of that name under `root`, shown or not (the tutorial's points have no size).
    static QQuickItem *anyItem(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name)
                return item;
            pending << item->childItems();
        }
        return nullptr;
    }
    // The mode bar's title as drawn.
    QString title() { return textOf(u"navigationCenterTitle"_s); }
    // The developer mode's key sequence, then the level list's editor button of that level.
    void openEditorOnLevel(int index)
    {
        for (const Qt::Key key : {Qt::Key_J, Qt::Key_Y, Qt::Key_H})
            QTest::keyClick(&game().window(), key, Qt::ControlModifier);
        QVERIFY(editor().isDeveloperMode());
        game().press(u"btnStart"_s);
        game().press(u"btnEditLevel"_s + QString::number(index));
        QTRY_COMPARE(game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s)->state(), u"STATE_EDITOR"_s);
    }
    // The level list, shown, scrolled to bring that level's entry to its middle (the list of
    // 422 levels is long for its arrows), then the entry and its Go button pressed.
    void openListedLevel(int index)
    {
        QQuickItem *list = game().item(u"levelListView"_s);
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* ListView.Center */));
        QTRY_VERIFY(game().shows(u"levelEntry%1"_s.arg(index)));
        game().openListedLevel(index);
    }
    void openLevel(int index)
    {
        game().press(u"btnStart"_s);
        openListedLevel(index);
    }
    // From a level to another one through the top bar's close button and the level list.
    void switchToLevel(int index)
    {
        game().press(u"btnClose"_s);
        game().press(u"btnChooseLevel"_s);
        QTRY_VERIFY(game().visible().contains(u"levelList"_s));
        openListedLevel(index);
    }
    // Opens program `row` from the program list, as the child does.
    void openProgramFromTheList(int row)
    {
        const QString entry = u"eventListObject"_s + QString::number(row);
        game().press(entry);
        game().press(u"eventCodeButton"_s, entry);
        QCOMPARE(modeBar().state(), u"STATE_EVENT"_s);
    }
    // The view drawing a block of a strip; null when none is drawn.
    QQuickItem *viewOf(const QObject *block)
    {
        QList<QQuickItem *> pending{game().window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->width() > 0 && item->property("block").value<QObject *>() == block
                && item->property("expanded").toBool())
                return item;
            pending << item->childItems();
        }
        return nullptr;
    }
    // The view made for a block of a strip, drawn or not; null when none is made.
    QQuickItem *madeViewOf(const QObject *block)
    {
        QList<QQuickItem *> pending{game().window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->property("block").value<QObject *>() == block && item->property("expanded").toBool())
                return item;
            pending << item->childItems();
        }
        return nullptr;
    }
    // Whether a picture inside `view` holds that source, loaded.
    static bool holdsPicture(QQuickItem *view, const QString &source)
    {
        QList<QQuickItem *> pending{view};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->inherits("QQuickImage") && item->property("source").toUrl().toString() == source)
                return item->property("status").toInt() == 1 /* Image.Ready */;
            pending << item->childItems();
        }
        return false;
    }
    // Whether a strip block is drawn wholly inside its strip's visible part and not covered.
    bool wholeInStrip(const QObject *block, QString *why)
    {
        QQuickItem *view = viewOf(block);
        QQuickItem *stripView = game().item(u"stripView"_s, u"blockPath"_s);
        if (!view || !stripView) {
            *why = u"not drawn"_s;
            return false;
        }
        const QRectF shown = stripView->mapRectToScene(QRectF(0, 0, stripView->width(), stripView->height()));
        const QRectF rect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        if (!shown.contains(rect)) {
            *why = u"cut by the strip's edge: block %1..%2, strip %3..%4"_s.arg(rect.left()).arg(rect.right())
                       .arg(shown.left()).arg(shown.right());
            return false;
        }
        return drawn::isDrawn(game().window(), view, why);
    }
    // The strip is sliding to a new scroll position (its contentX Behavior's animation runs).
    bool stripSliding()
    {
        QQuickItem *stripView = game().item(u"stripView"_s, u"blockPath"_s);
        if (!stripView)
            return false;
        for (QObject *child : stripView->children()) {
            if (!child->inherits("QQuickBehavior"))
                continue;
            const QObject *slide = child->property("animation").value<QObject *>();
            if (slide && slide->property("running").toBool())
                return true;
        }
        return false;
    }
    // The palette blocks drawn in the palette's row, by block name, left to right.
    QStringList drawnPaletteBlocks()
    {
        QStringList names;
        QQuickItem *row = game().item(u"paletteBlockRow"_s);
        if (!row)
            return names;
        QList<QQuickItem *> views;
        QList<QQuickItem *> pending{row};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            auto *block = qobject_cast<plunio::BlockItem *>(item->property("block").value<QObject *>());
            if (block && drawn::isDrawn(game().window(), item))
                views << item;
            else
                pending << item->childItems();
        }
        std::sort(views.begin(), views.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        for (QQuickItem *view : views)
            names << qobject_cast<plunio::BlockItem *>(view->property("block").value<QObject *>())->name();
        return names;
    }

    std::unique_ptr<GameWindow> m_game;
};

void TestOnscreenEditor::paletteOffersOnlyTheLevelsToolbox()
{
    // Level 1 offers "up" and "right": the palette draws those two and nothing else, from the
    // first moment on; a press on the moves' button shows the same.
    openLevel(1);
    if (QTest::currentTestFailed())
        return;
    const QStringList level1{u"move-up"_s, u"move-right"_s};
    QCOMPARE(drawnPaletteBlocks(), level1);
    QVERIFY(!game().shows(u"blockMoveDownButton"_s));
    QVERIFY(game().shots(u"onscreen-palette-level-1"_s));
    game().press(u"categoryMoveButton"_s);
    QCOMPARE(drawnPaletteBlocks(), level1);

    // A press on "right" adds it to the program.
    game().press(u"blockMoveRightButton"_s);
    plunio::BlockList *strip = game().root().codeEditor().strips().blocksModel();
    QVERIFY(strip);
    QCOMPARE(strip->count(), 1);
    QCOMPARE(strip->at(0)->name(), u"move-right"_s);

    // Level 0 next, through the level list: it offers "right" alone.
    game().press(u"btnClose"_s);
    game().press(u"btnChooseLevel"_s);
    QTRY_VERIFY(game().visible().contains(u"levelList"_s));
    openListedLevel(0);
    if (QTest::currentTestFailed())
        return;
    game().press(u"tooltipSkip"_s);
    game().advance(1000);
    QCOMPARE(drawnPaletteBlocks(), QStringList{u"move-right"_s});
}

void TestOnscreenEditor::actionCounterCountsTheStepsLeft()
{
    // Level 42 allows 35 steps. With none spent the child sees the program list first; the
    // program opened from it shows the palette with "35/35" above its left end.
    openLevel(42);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(modeBar().state(), u"STATE_EVENTS"_s);
    QVERIFY(!game().shows(u"actionsCounter"_s));
    openProgramFromTheList(0);
    QVERIFY(drawnNamed(u"actionsCounterText"_s));
    QCOMPARE(textOf(u"actionsCounterText"_s), u"35/35"_s);
    QCOMPARE(textOf(u"actionsCounter"_s, u"blocksToolbar"_s), QString());
    QVERIFY(game().shots(u"onscreen-step-counter-42"_s));

    // A run counts down, one step at a time, on the screen.
    for (int i = 0; i < 3; ++i)
        game().press(u"blockMoveRightButton"_s);
    game().pressPlay();
    QVERIFY(blocks().gameRunning());
    QStringList seen{textOf(u"actionsCounterText"_s)};
    for (int ms = 0; ms < 5000 && seen.size() < 3; ms += 50) {
        game().clock().advance(50);
        QTest::qWait(5);
        if (textOf(u"actionsCounterText"_s) != seen.last())
            seen << textOf(u"actionsCounterText"_s);
    }
    QCOMPARE(seen, (QStringList{u"35/35"_s, u"34/35"_s, u"33/35"_s}));
    QVERIFY(drawnNamed(u"actionsCounterText"_s));

    // Stop: the level comes back whole with the program.
    game().pressPlay();
    QTRY_VERIFY(!blocks().gameRunning());
    if (modeBar().state() == u"STATE_EVENTS"_s)
        openProgramFromTheList(0);
    QCOMPARE(textOf(u"actionsCounterText"_s), u"35/35"_s);

    // The next level's limit replaces it; a level without one shows no counter.
    switchToLevel(39);
    if (QTest::currentTestFailed())
        return;
    openProgramFromTheList(0);
    QCOMPARE(textOf(u"actionsCounterText"_s), u"23/23"_s);
    QVERIFY(drawnNamed(u"actionsCounterText"_s));
    switchToLevel(41);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game().shows(u"blocksToolbar"_s));
    QVERIFY(!game().shows(u"actionsCounter"_s));
}

void TestOnscreenEditor::actionCounterFollowsTheLevelEditorsSetter()
{
    // Level 1 has no step limit; the level editor's ">>" gives it one, and the palette counts it.
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game().shows(u"blocksToolbar"_s));
    QVERIFY(!game().shows(u"actionsCounter"_s));
    game().press(u"stepCounterUp"_s);
    QVERIFY(drawnNamed(u"actionsCounterText"_s));
    QCOMPARE(textOf(u"actionsCounterText"_s), u"1/1"_s);
    game().press(u"stepCounterUp"_s);
    QCOMPARE(textOf(u"actionsCounterText"_s), u"2/2"_s);
    game().press(u"stepCounterDown"_s);
    game().press(u"stepCounterDown"_s);
    QVERIFY(!game().shows(u"actionsCounter"_s));
}

void TestOnscreenEditor::theStripTheTitleAndTheEditsAreOneProgram()
{
    // Level 389 offers programs. The child adds a second one and opens it from the list.
    openLevel(389);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(title(), u"Program"_s);
    game().press(u"navigationCenter_backArrow"_s);
    QCOMPARE(modeBar().state(), u"STATE_EVENTS"_s);
    game().press(u"navigationCenter_addProgram"_s);
    game().press(u"btnAccept"_s, u"eventPopup"_s);
    QTRY_COMPARE(editor().events()->count(), 2);
    openProgramFromTheList(1);
    QCOMPARE(title(), u"Program 2"_s);
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveRightButton"_s);
    QCOMPARE(editor().eventLists()->list(1)->count(), 1);
    game().press(u"navigationCenter_backArrow"_s);
    openProgramFromTheList(0);
    QCOMPARE(title(), u"Program 1"_s);
    game().press(u"blockMoveRightButton"_s);

    // A run of both programs, stopped: the strip shows program 1, the title says so and the
    // next block lands there, drawn in the strip.
    game().pressPlay();
    QVERIFY(blocks().gameRunning());
    game().advance(100);
    game().pressPlay();
    QTRY_VERIFY(!blocks().gameRunning());
    QCOMPARE(modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(mainStrip(), editor().eventLists()->list(0));
    QCOMPARE(title(), u"Program 1"_s);
    game().press(u"palette_move-up"_s);
    QCOMPARE(editor().eventLists()->list(0)->count(), 2);
    QCOMPARE(editor().eventLists()->list(1)->count(), 1);
    QString why;
    QVERIFY2(wholeInStrip(editor().eventLists()->list(0)->at(1), &why), qPrintable(why));

    // A new level with one program starts again from "Program", without the last number.
    switchToLevel(41);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(title(), u"Program"_s);
    game().press(u"blockMoveRightButton"_s);
    QCOMPARE(editor().eventLists()->list(0)->count(), 1);
    QVERIFY2(wholeInStrip(editor().eventLists()->list(0)->at(0), &why), qPrintable(why));
}

void TestOnscreenEditor::helpInAFunctionReturnsToTheFunction()
{
    openLevel(389);
    if (QTest::currentTestFailed())
        return;
    // F1 from the palette, without parameters; one step right in it.
    game().press(u"functionCategoryButton"_s);
    game().press(u"addFunctionButton"_s);
    game().press(u"btnAccept"_s, u"functionParametersPopup"_s);
    QTRY_COMPARE(modeBar().state(), u"STATE_FUNCTION"_s);
    QCOMPARE(title(), u"Funkcja F1"_s);
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveRightButton"_s);
    plunio::BlockList *f1 = editor().functionLists()->list(0);
    QCOMPARE(f1->count(), 1);

    // "?" and "Wróć do gry": F1 is still open, on the strip and in the title.
    game().press(u"buttonHelp"_s);
    QTRY_VERIFY(game().visible().contains(u"levelHelp"_s));
    game().press(u"btnBackGame"_s);
    QTRY_COMPARE(game().visible(), QStringList{u"gameplay"_s});
    QCOMPARE(modeBar().state(), u"STATE_FUNCTION"_s);
    QCOMPARE(title(), u"Funkcja F1"_s);
    QCOMPARE(mainStrip(), f1);
    QString why;
    QVERIFY2(wholeInStrip(f1->at(0), &why), qPrintable(why));
    // The next block goes into F1, where the child sees it.
    game().press(u"palette_move-up"_s);
    QCOMPARE(f1->count(), 2);
    QCOMPARE(editor().eventLists()->list(0)->count(), 0);
    QVERIFY2(wholeInStrip(f1->at(1), &why), qPrintable(why));
}

void TestOnscreenEditor::newAndRunningBlocksAreScrolledIntoView()
{
    // Level 283 offers waits: a long program of them runs without moving Plunio. Its programs
    // are listed first; the first one is the strip the blocks go to.
    openLevel(283);
    if (QTest::currentTestFailed())
        return;
    if (modeBar().state() == u"STATE_EVENTS"_s)
        openProgramFromTheList(0);
    game().press(u"categoryActionsButton"_s);
    QString why;
    for (int i = 0; i < 34; ++i) {
        game().press(u"palette_wait"_s);
        game().press(u"key_1"_s, u"loopPopup"_s);
        game().press(u"btnAccept"_s, u"loopPopup"_s);
        QTRY_COMPARE(mainStrip()->count(), i + 1);
        QTRY_VERIFY2(!stripSliding() && wholeInStrip(mainStrip()->at(i), &why),
                     qPrintable(u"block %1: "_s.arg(i) + why));
    }
    QVERIFY(drawnNamed(u"stripScrollBar"_s, u"blockPath"_s));
    QVERIFY(game().shots(u"onscreen-long-strip-scrolled"_s));
    // A smaller window shrinks the blocks; the selected last one stays in view.
    game().resize(QSize(1280, 800));
    QTRY_VERIFY2(wholeInStrip(mainStrip()->at(33), &why), qPrintable(why));
    game().resize(QSize(1920, 1080));

    // Back at the start, a block put after the first one is brought into view again.
    game().press(u"stripLeftArrow"_s);
    for (int i = 0; i < 12 && !wholeInStrip(mainStrip()->at(0), &why); ++i) {
        game().press(u"stripLeftArrow"_s);
        QTRY_VERIFY(!stripSliding());
    }
    QVERIFY2(wholeInStrip(mainStrip()->at(0), &why), qPrintable(why));
    QVERIFY(!wholeInStrip(mainStrip()->at(33), &why));

    // The run: every block, when it runs, is drawn inside the strip.
    game().pressPlay();
    QVERIFY(blocks().gameRunning());
    for (int i = 0; i < 34; ++i) {
        for (int ms = 0; ms < 2000 && blocks().selectedItem() != mainStrip()->at(i); ms += 50)
            game().clock().advance(50);
        QCOMPARE(blocks().selectedItem(), mainStrip()->at(i));
        QTRY_VERIFY2(!stripSliding() && wholeInStrip(mainStrip()->at(i), &why),
                     qPrintable(u"running block %1: "_s.arg(i) + why));
    }
}

void TestOnscreenEditor::level261IsWonWithItsParameterFromThePopups()
{
    // Level 261's solution: F1(n) walks n steps right, collects, steps down and collects; the
    // program calls F1 with 1, 3, 2 and 4 and steps right. The parameter comes from the count's
    // popup, each call's number from the call's popup.
    openLevel(261);
    if (QTest::currentTestFailed())
        return;
    game().press(u"functionCategoryButton"_s);
    game().press(u"addFunctionButton"_s);
    game().press(u"letter_n"_s, u"functionParametersPopup"_s);
    game().press(u"btnAccept"_s, u"functionParametersPopup"_s);
    QTRY_COMPARE(modeBar().state(), u"STATE_FUNCTION"_s);

    // In F1 a step right, whose count is the parameter n, chosen on the count's variables tab.
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveRightButton"_s);
    game().press(u"valueBox"_s, u"blockInPath0"_s);
    QVERIFY(game().item(u"loopPopup"_s));
    game().press(u"tabVariables"_s, u"loopPopup"_s);
    QVERIFY(drawnNamed(u"key_n"_s, u"loopPopup"_s));
    QVERIFY(game().shots(u"onscreen-function-parameter-n"_s));
    game().press(u"key_n"_s, u"loopPopup"_s);
    QCOMPARE(textOf(u"popupHeaderValue"_s, u"loopPopup"_s), u"n"_s);
    game().press(u"btnAccept"_s, u"loopPopup"_s);
    plunio::BlockList *f1 = editor().functionLists()->list(0);
    QCOMPARE(f1->at(0)->text(), u"n"_s);
    QCOMPARE(textOf(u"valueBox"_s, u"blockInPath0"_s), QString()); // the box draws its text in a child
    game().press(u"categoryActionsButton"_s);
    game().press(u"actionTakeButton"_s);
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveDownButton"_s);
    game().press(u"categoryActionsButton"_s);
    game().press(u"actionTakeButton"_s);
    QCOMPARE(f1->count(), 4);

    // Back in the program: F1 with 1, 3, 2 and 4, a step right; Play wins.
    game().press(u"navigationCenter_buttonSwitch"_s);
    QCOMPARE(modeBar().state(), u"STATE_EVENT"_s);
    plunio::BlockList *program = editor().eventLists()->list(0);
    for (const QString &value : {u"1"_s, u"3"_s, u"2"_s, u"4"_s}) {
        game().press(u"functionCategoryButton"_s);
        game().press(u"functionF1EditBlock"_s, {}, 0.25, 0.3);
        QVERIFY(game().item(u"functionPopup"_s));
        game().press(u"parameter_n"_s, u"functionPopup"_s);
        game().press(u"btnClear"_s, u"functionPopup"_s);
        game().press(u"parameter_n"_s, u"functionPopup"_s);
        game().press(u"key_"_s + value, u"functionPopup"_s);
        game().press(u"btnAccept"_s, u"functionPopup"_s);
        QVERIFY(!game().item(u"functionPopup"_s));
    }
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveRightButton"_s);
    QCOMPARE(program->count(), 5);
    QCOMPARE(program->at(1)->paramValues().value(1).toMap().value(u"value"_s).toString(), u"3"_s);
    QCOMPARE(program->at(3)->paramValues().value(1).toMap().value(u"value"_s).toString(), u"4"_s);

    // The strip follows the calls and comes back showing the rows it has already made: F1's
    // blocks at every call and the program's after them are the items made before.
    const QPointer<QQuickItem> firstCall = viewOf(program->at(0));
    QVERIFY(firstCall);
    const auto runUntilRunning = [&](plunio::BlockItem *block) {
        for (int ms = 0; ms < 30000 && blocks().selectedItem() != block; ms += 50)
            game().clock().advance(50);
        return blocks().selectedItem() == block;
    };
    // F1's row is made as the run starts, hidden, with its pictures loaded, so that its first
    // call shows it instead of making it.
    game().pressPlay();
    QPointer<QQuickItem> stepInF1;
    QTRY_VERIFY((stepInF1 = madeViewOf(f1->at(0))));
    QVERIFY(!stepInF1->isVisible());
    QVERIFY(!f1->at(0)->sourceImage().isEmpty());
    QTRY_VERIFY(holdsPicture(stepInF1, f1->at(0)->sourceImage()));
    QVERIFY(runUntilRunning(f1->at(1)));
    QCOMPARE(viewOf(f1->at(0)), stepInF1.data());
    QVERIFY(runUntilRunning(f1->at(0)));
    QCOMPARE(viewOf(f1->at(0)), stepInF1.data());
    QVERIFY(runUntilRunning(program->at(4)));
    QCOMPARE(viewOf(program->at(0)), firstCall.data());
    QVERIFY(!viewOf(f1->at(0)));
    QVERIFY2(game().runUntilShown(u"winPopup"_s, 120 * 1000), "the run is won");
    QCOMPARE(game().root().game().lastOutcome(), u"win"_s);
}

void TestOnscreenEditor::paletteBlocksStayUnlitUnderAPopup()
{
    // Level 42: the repeat block opens the count's popup over the palette. The pointer stays
    // where the block was; under the popup's shade the block keeps its own colour.
    openLevel(42);
    if (QTest::currentTestFailed())
        return;
    openProgramFromTheList(0);
    game().press(u"categoryLoopsButton"_s);
    QQuickItem *repeat = game().item(u"loopBlockButton"_s, u"paletteBlockRow"_s);
    QVERIFY(repeat);
    // A point of the block's face beside its icon.
    const QPoint at = repeat->mapToScene(QPointF(repeat->width() / 2 - 0.4 * zrBlockWidth(), zrBlockHeight() / 2)).toPoint();
    QTest::mouseMove(&game().window(), at);
    QColor lit;
    QTRY_VERIFY2((lit = game().window().grabWindow().pixelColor(at)).lightness() > 200,
                 qPrintable(u"the block lights up under the pointer: "_s + lit.name()));
    game().click(*repeat);
    QVERIFY(game().item(u"loopPopup"_s));
    QTest::mouseMove(&game().window(), at + QPoint(1, 0));
    // White under the shade would be grey (77); the loop's green under it is dark.
    QColor under;
    QTRY_VERIFY2((under = game().window().grabWindow().pixelColor(at)).lightness() < 60,
                 qPrintable(u"the block stays lit under the popup: "_s + under.name()));
    game().press(u"btnReject"_s, u"loopPopup"_s);
}

void TestOnscreenEditor::tipsOfTheHeroButtonAndTheSideButtons()
{
    openLevel(389);
    if (QTest::currentTestFailed())
        return;
    // The side buttons name their side under the pointer.
    game().press(u"blockMoveRightButton"_s);
    QVERIFY(drawnNamed(u"addBeforeButton"_s));
    QQuickItem *before = game().item(u"addBeforeButton"_s);
    QTest::mouseMove(&game().window(), before->mapToScene(QPointF(before->width() / 2, before->height() / 2)).toPoint());
    QTRY_VERIFY(game().shows(u"tooltipAddBefore"_s));
    QVERIFY(drawnNamed(u"tooltipAddBefore"_s));
    QCOMPARE(game().item(u"tooltipAddBefore"_s)->property("text").toString(), u"Dodaj przed bloczkiem"_s);
    QVERIFY(!game().shows(u"tooltipAddAfter"_s));
    QQuickItem *after = game().item(u"addAfterButton"_s);
    QTest::mouseMove(&game().window(), after->mapToScene(QPointF(after->width() / 2, after->height() / 2)).toPoint());
    QTRY_VERIFY(game().shows(u"tooltipAddAfter"_s));
    QCOMPARE(game().item(u"tooltipAddAfter"_s)->property("text").toString(), u"Dodaj za bloczkiem"_s);
    QVERIFY(drawnNamed(u"tooltipAddAfter"_s));
    QVERIFY(!game().shows(u"tooltipAddBefore"_s));
    QVERIFY(!game().shot(u"onscreen-tip-add-after"_s).isEmpty());

    // In a function the heroes button is dimmed and says why under the pointer.
    game().press(u"functionCategoryButton"_s);
    game().press(u"addFunctionButton"_s);
    game().press(u"btnAccept"_s, u"functionParametersPopup"_s);
    QTRY_COMPARE(modeBar().state(), u"STATE_FUNCTION"_s);
    QQuickItem *heroes = game().item(u"herosCategoryButton"_s);
    QVERIFY(heroes);
    QTest::mouseMove(&game().window(), heroes->mapToScene(QPointF(heroes->width() / 2, heroes->height() / 2)).toPoint());
    QTRY_VERIFY(game().shows(u"characterTooltip"_s));
    QVERIFY(drawnNamed(u"characterTooltip"_s));
    QCOMPARE(game().item(u"characterTooltip"_s)->property("text").toString(), u"Niedostępne w funkcjach"_s);
    QVERIFY(!game().shot(u"onscreen-tip-heroes-in-function"_s).isEmpty());
    // It goes a second later.
    QTRY_VERIFY_WITH_TIMEOUT(!game().shows(u"characterTooltip"_s), 3000);
}

void TestOnscreenEditor::theStripPublishesItsTutorialAnchors()
{
    openLevel(1);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *strip = game().item(u"blockPath"_s);
    QQuickItem *arrow = game().item(u"stripLeftArrow"_s, u"blockPath"_s);
    QVERIFY(strip && arrow);
    const qreal w = zrBlockWidth();
    const QPointF corner = strip->mapToScene(QPointF(0, 0));
    const QList<QPair<QString, QPointF>> expected = {
        {u"variableBlockInPath"_s, {-0.64, 0}}, {u"if_else_1"_s, {-0.58 + 2, 0}},
        {u"emptyBlockInPath"_s, {-0.64 + 5.78, 0}}, {u"if_else_2"_s, {-0.58 + 4, 0}},
        {u"if_else_3"_s, {-0.58 + 9, 0}}, {u"function_parameters_2"_s, {-0.64, 0}},
        {u"wait_action"_s, {-0.64 + 3.66, 1}}, {u"sendmsg_block"_s, {-0.64 + 12.73, 0}}};
    for (const auto &[name, where] : expected) {
        QQuickItem *point = anyItem(strip, name);
        QVERIFY2(point, qPrintable(u"no anchor "_s + name));
        plunio::TutorialAnchor *anchor = plunio::TutorialAnchor::of(point);
        QVERIFY2(anchor && anchor->hasGlobalPos(), qPrintable(name));
        const QPointF want(corner.x() + arrow->width() + where.x() * w,
                           corner.y() - where.y() * (strip->height() + w / 2));
        QVERIFY2(qAbs(anchor->globalPos().x() - want.x()) < 0.5 && qAbs(anchor->globalPos().y() - want.y()) < 0.5,
                 qPrintable(u"%1 at %2,%3, not %4,%5"_s.arg(name).arg(anchor->globalPos().x()).arg(anchor->globalPos().y())
                                .arg(want.x()).arg(want.y())));
    }
}

void TestOnscreenEditor::aClientsHeroBlockShowsNoSideButtons()
{
    // A two-player client: its program starts with its own hero, which nothing may precede.
    m_game.reset();
    QWebSocketServer host(u"test host"_s, QWebSocketServer::NonSecureMode);
    QVERIFY(host.listen(QHostAddress::LocalHost, 0));
    QPointer<QWebSocket> peer;
    connect(&host, &QWebSocketServer::newConnection, this, [&] { peer = host.nextPendingConnection(); });
    m_game = std::make_unique<GameWindow>(GameStart{.role = plunio::WebSocketController::Client, .port = host.serverPort()});
    QVERIFY(!QTest::currentTestFailed());
    plunio::WebSocketController &controller = game().root().webSocketController();
    QTRY_VERIFY(peer);
    peer->sendTextMessage(controller.getUpdateOnNewConnectMessage(1));
    peer->sendTextMessage(u"{\"type\":\"ACCESS_TO_EFFECT_ALLOWED\"}"_s);
    QTRY_VERIFY(controller.connectedStatus());
    game().view().setCurrentCharacter(u"b1"_s);
    game().view().screens()->hide(plunio::ScreenSet::MainPanel);
    game().view().showLevelListView(u"CLIENT"_s);
    peer->sendTextMessage(u"{\"type\":\"start\",\"data\":{\"levelIndex\":1,\"categoryName\":\"\"}}"_s);
    QTRY_VERIFY(game().view().screens()->loading());
    game().advance(plunio::LoadingSequence::kFirstStepMs);
    game().advance(plunio::LoadingSequence::kDurationMs);
    QTRY_VERIFY(game().visible().contains(u"levelHelp"_s));
    game().view().levelHelpPlay();
    QTRY_COMPARE(game().visible(), QStringList{u"gameplay"_s});

    QVERIFY(mainStrip() && mainStrip()->count() == 1);
    QCOMPARE(mainStrip()->at(0)->name(), u"b1"_s);
    QVERIFY(game().item(u"blockInPath0"_s));
    game().press(u"blockInPath0"_s);
    QCOMPARE(blocks().selectedItem(), mainStrip()->at(0));
    QVERIFY(!game().shows(u"addBeforeButton"_s));
    QVERIFY(!game().shows(u"addAfterButton"_s));
    // Any other block of the program offers both sides again.
    QQuickItem *right = nullptr;
    QList<QQuickItem *> pending{game().item(u"paletteBlockRow"_s)};
    while (!pending.isEmpty() && !right) {
        QQuickItem *item = pending.takeFirst();
        auto *block = qobject_cast<plunio::BlockItem *>(item->property("block").value<QObject *>());
        if (block && block->name() == u"move-right"_s && item->width() > 0)
            right = item;
        else
            pending << item->childItems();
    }
    QVERIFY2(right, "the player's palette offers the level's step right");
    game().click(*right);
    QCOMPARE(mainStrip()->count(), 2);
    QVERIFY(drawnNamed(u"addBeforeButton"_s));
    QVERIFY(drawnNamed(u"addAfterButton"_s));
}

void TestOnscreenEditor::levelsWithoutEventsKeepTheirOneProgram()
{
    // Level 283 has the event category: a second program, made current, keeps the bin and the
    // pencil on its row.
    openLevel(283);
    if (QTest::currentTestFailed())
        return;
    game().press(u"navigationCenter_backArrow"_s);
    QTRY_COMPARE(modeBar().state(), u"STATE_EVENTS"_s);
    game().press(u"navigationCenter_addProgram"_s);
    QTRY_VERIFY(game().shows(u"eventPopup"_s));
    game().press(u"startPlay"_s, u"eventPopup"_s);
    game().press(u"btnAccept"_s, u"eventPopup"_s);
    QTRY_VERIFY(game().shows(u"eventListObject1"_s));
    game().press(u"eventListObject1"_s, {}, 0.5, 0.5);
    QVERIFY(drawnNamed(u"eventRemoveButton"_s, u"eventListObject1"_s));
    QVERIFY(drawnNamed(u"eventEditButton"_s, u"eventListObject1"_s));

    // Levels 42 and 53 open on their program list and have no event category: their one
    // program is there to be opened, with no bin to delete it and no pencil to give it a start
    // the toolbox does not offer, in the list and in its preview. Their first row is current
    // whatever row was current on the level before.
    for (const int level : {42, 53}) {
        switchToLevel(level);
        QTRY_COMPARE(modeBar().state(), u"STATE_EVENTS"_s);
        QVERIFY(drawnNamed(u"eventCodeButton"_s, u"eventListObject0"_s));
        QVERIFY2(!game().item(u"eventRemoveButton"_s), "no bin on the only program");
        QVERIFY2(!game().item(u"eventEditButton"_s), "no start to choose");
        if (level == 42)
            QVERIFY(game().shots(u"onscreen2-step-limit-programs-42"_s));
        game().press(u"navigationCenter_programPreview"_s);
        QTRY_COMPARE(modeBar().state(), u"STATE_EVENTS_PREVIEW"_s);
        QVERIFY(!game().item(u"previewRemoveButton"_s));
        QVERIFY(!game().item(u"previewEditButton"_s));
        game().press(u"navigationCenter_buttonSwitch"_s);
        QTRY_COMPARE(modeBar().state(), u"STATE_EVENTS"_s);
        openProgramFromTheList(0);
        QVERIFY(drawnNamed(u"blockMoveRightButton"_s));
    }
}

void TestOnscreenEditor::anEmptyElseBranchShowsItsSlot()
{
    // Level 142 (its lesson skipped): a step, an if-else after it with its condition chosen,
    // then the step selected again: the empty else branch still shows where its blocks go.
    openLevel(142);
    if (QTest::currentTestFailed())
        return;
    game().press(u"tooltipSkip"_s);
    game().advance(1000);
    game().press(u"categoryMoveButton"_s);
    game().press(u"blockMoveRightButton"_s);
    game().press(u"categoryConditionButton"_s);
    game().press(u"palette_condition-ifelse"_s);
    QTRY_VERIFY(game().shows(u"conditionPopup"_s));
    game().press(u"tabBoard"_s, u"conditionPopup"_s);
    game().press(u"item_BIGROCK"_s, u"conditionPopup"_s);
    game().press(u"btnAccept"_s, u"conditionPopup"_s);
    QTRY_VERIFY(!game().shows(u"conditionPopup"_s));
    QCOMPARE(mainStrip()->count(), 2);
    auto *ifElse = mainStrip()->at(1);
    QCOMPARE(ifElse->name(), u"condition-ifelse"_s);
    game().press(u"blockInPath0"_s, {}, 0.5, 0.8);
    QCOMPARE(blocks().selectedItem(), mainStrip()->at(0));
    QString why;
    QVERIFY2(wholeInStrip(ifElse->emptyBlockElse(), &why), qPrintable(why));
    QVERIFY(game().shots(u"onscreen2-else-slot"_s));
}

void TestOnscreenEditor::variablePopupNamesItsVariable()
{
    // Level 92: the child makes variable a; its value popup says which variable it sets.
    openLevel(92);
    if (QTest::currentTestFailed())
        return;
    game().press(u"categoryVariablesButton"_s);
    game().press(u"add_variable_button"_s);
    QTRY_VERIFY(game().shows(u"variablePopup"_s));
    game().press(u"key_a"_s, u"variablePopup"_s);
    game().press(u"btnAccept"_s, u"variablePopup"_s);
    QTRY_VERIFY(game().shows(u"palette_variable_a"_s));
    game().press(u"palette_variable_a"_s);
    QTRY_VERIFY(game().shows(u"variableValuePopup"_s));
    QVERIFY(drawnNamed(u"popupHeaderText"_s, u"variableValuePopup"_s));
    QVERIFY2(textOf(u"popupHeaderText"_s, u"variableValuePopup"_s).contains(u" a:"_s),
             qPrintable(textOf(u"popupHeaderText"_s, u"variableValuePopup"_s)));
}

void TestOnscreenEditor::stripAtItsEndShowsWholeBlocks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

void TestOnscreenEditor::stripAtItsEndShowsWholeBlocks()
{
    // Level 9 with a program longer than its strip, scrolled to its end by the right arrow: the
    // first block seen at the left is whole, and so is the last one.
    QFETCH(QSize, size);
    game().resize(size);
    openLevel(9);
    if (QTest::currentTestFailed())
        return;
    // Steps right and down in turn, so that none adds to the step before it.
    for (int i = 0; i < 24; ++i)
        game().press(i % 2 ? u"blockMoveDownButton"_s : u"blockMoveRightButton"_s);
    QQuickItem *stripView = game().item(u"stripView"_s, u"blockPath"_s);
    QVERIFY(stripView);
    for (int i = 0; i < 20 && !stripView->property("atXEnd").toBool(); ++i) {
        game().press(u"stripRightArrow"_s, u"blockPath"_s);
        game().advance(400);
    }
    QTRY_VERIFY(stripView->property("atXEnd").toBool());
    const QRectF shown = stripView->mapRectToScene(QRectF(0, 0, stripView->width(), stripView->height()));
    QList<plunio::BlockItem *> seen;
    for (int row = 0; row < mainStrip()->count(); ++row) {
        QQuickItem *view = viewOf(mainStrip()->at(row));
        QVERIFY(view);
        const QRectF rect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        if (rect.right() > shown.left() && rect.left() < shown.right())
            seen << mainStrip()->at(row);
    }
    QVERIFY(seen.size() > 2);
    QString why;
    QVERIFY2(wholeInStrip(seen.first(), &why), qPrintable(why));
    QVERIFY2(wholeInStrip(seen.last(), &why), qPrintable(why));
    QCOMPARE(seen.last(), mainStrip()->at(mainStrip()->count() - 1));
}

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestOnscreenEditor test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_onscreeneditor.moc"
