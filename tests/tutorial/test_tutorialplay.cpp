// The tutorial as a child meets it: the game's own root window under Xvfb, each lesson opened
// with the mouse from the level list through its level's help, on every tip that asks for a
// press that press made with the mouse, on every other tip its Next, and the scripted steps left
// to the tutorial. Every lesson must run to its last step (a step whose element never shows ends
// it early), each tip's bubble must point at its element as drawn on this level without covering
// it, nor what the tip names to keep in view, nor the buttons of the popup it speaks of, nor the
// heroes on the board, and after the lesson the level is won.
#include "gamewindow.h"

#include "board/boardmodel.h"
#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "game/game.h"
#include "shell/sound/gameaudioplayer.h"
#include "editor/editorcontroller.h"
#include "board/recordlistmodel.h"
#include "uikit/qml/tutorialanchor.h"
#include "tutorial/tipbubble.h"
#include "tutorial/tutorial.h"
#include "uikit/layoutsystem.h"
#include "tutorialscene.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QColor>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <climits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The kinds of blocks in a program document: "Task move-right", "Condition", ...
QStringList blockKinds(const QJsonObject &program)
{
    QStringList kinds;
    for (const QJsonValue &block : program.value(u"blocks"_s).toArray()) {
        const QString type = block[u"type"_s].toString();
        if (type == u"FunctionBlock")
            continue;
        kinds << (type == u"Task" ? type + u' ' + block[u"action"_s][u"data"_s][u"name"_s].toString() : type);
    }
    return kinds;
}

QRectF sceneRect(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// Where an element is highlighted: the larger of its size and natural size, as the tutorial
// takes it.
QRectF highlightRect(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(0, 0, qMax(item.width(), item.implicitWidth()),
                                      qMax(item.height(), item.implicitHeight())));
}

TutorialScene *sceneUnder(QQuickItem *item)
{
    if (auto *scene = qobject_cast<TutorialScene *>(item))
        return scene;
    for (QQuickItem *child : item->childItems()) {
        if (TutorialScene *scene = sceneUnder(child))
            return scene;
    }
    return nullptr;
}

// The topmost visible item drawn at a point of the scene, as a press there would find it.
QQuickItem *itemAt(QQuickItem *item, const QPointF &scenePoint)
{
    return test::topmostUnder(item, scenePoint, [](const QQuickItem &found) { return found.width() > 0 && found.height() > 0; });
}

// The topmost item that paints at a point of the scene, as the child sees it: items that only
// take presses (the mask's blockers) and see-through panels (its shades) do not count.
QQuickItem *drawnAt(QQuickItem *item, const QPointF &scenePoint)
{
    return test::topmostUnder(item, scenePoint, [](const QQuickItem &found) {
        if (!found.flags().testFlag(QQuickItem::ItemHasContents))
            return false;
        const QVariant color = found.property("color");
        return !(color.isValid() && color.value<QColor>().alpha() == 0);
    });
}

// The press a tip asks for, as the child makes it: the item of that name (inside `within`).
struct NamedPress
{
    QString name;
    QString within;
};

// The tips that name a press, by level and by their place in the level's script (the step the
// press then stands for follows each of them), with what the child presses. Every other tip
// moves on with its Next only.
const QHash<int, QHash<int, NamedPress>> &namedPresses()
{
    static const QHash<int, QHash<int, NamedPress>> table = {
        {0, {{4, {u"blockMoveRightButton"_s, {}}}, {7, {u"valueBox"_s, u"blockInPath0"_s}},
             {9, {u"key_5"_s, u"loopPopup"_s}}}},
        {13, {{1, {u"categoryConditionButton"_s, {}}}, {3, {u"conditionBlockButton"_s, {}}},
              {6, {u"item_PLANT"_s, u"conditionPopup"_s}}, {10, {u"actionTakeButton"_s, {}}}}},
        {22, {{1, {u"categoryLoopsButton"_s, {}}}, {3, {u"loopBlockButton"_s, {}}}, {5, {u"key_3"_s, u"loopPopup"_s}}}},
        {81, {{1, {u"categoryLoopsButton"_s, {}}}, {3, {u"whileloopBlockButton"_s, {}}},
              {6, {u"item_END"_s, u"conditionPopup"_s}}}},
        {91, {{1, {u"add_variable_button"_s, {}}}}},
        {96, {{1, {u"add_variable_button"_s, {}}}}},
        {106, {{0, {u"functionCategoryButton"_s, {}}}, {4, {u"navigationCenter_buttonSwitch"_s, {}}}}},
        {130, {{1, {u"herosCategoryButton"_s, {}}}, {3, {u"b2HeroButton"_s, {}}}}},
        {142, {{1, {u"categoryConditionButton"_s, {}}}}},
        {260, {{0, {u"functionCategoryButton"_s, {}}}, {3, {u"letter_n"_s, u"functionParametersPopup"_s}}}},
        {276, {{2, {u"navigationCenter_addProgram"_s, {}}}, {4, {u"startPlay"_s, u"eventPopup"_s}}}},
        {287, {{6, {u"navigationCenter_addProgram"_s, {}}}, {8, {u"startMessage"_s, u"eventPopup"_s}},
               {10, {u"item_ENVELOPE_1"_s, u"receivePopup"_s}}, {12, {u"eventListObject1"_s, {}}}}},
    };
    return table;
}

bool isWithin(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

class TestTutorialPlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelZeroIsTaughtWithTheMouse();
    void skipEndsTheLessonAtOnce();
    void everyLessonPlaysThroughAndItsLevelIsWon_data();
    void everyLessonPlaysThroughAndItsLevelIsWon();
    void aReplayStartsFromTheLevelsOwnStart();
    // Whatever a case left, the next one starts at the menu.
    void cleanup();

private:
    // Opens the level from the level list as a child does; the help's confirmation starts its
    // lesson.
    void openLesson(int level);
    // Runs the lesson to its last step, making the press a tip asks for, else pressing its Next;
    // `shots` names a screenshot for the tip at that target.
    void playLesson(int level, const QHash<QString, QString> &shots = {});
    // The tip shown now points at its element as drawn and its bubble leaves it free.
    void checkTip(int level, const TutorialStep &step);
    void shot(const QString &name);
    // Plays the program now in the editor and waits for the win dialog.
    void runToTheWin(int level);
    void backToTheMenu();
    TutorialEngine &engine() const { return *m_tutorial->engine(); }
    TutorialScene &scene() const { return *sceneUnder(m_game->window().contentItem()); }
    QQuickItem *layer() const { return scene().parentItem(); }
    double f() const { return m_game->shared<LayoutSystem>(u"zr_layoutSystem"_s)->actualVerticalFactor(); }

    std::unique_ptr<GameWindow> m_game;
    Tutorial *m_tutorial = nullptr;
};

void TestTutorialPlay::initTestCase()
{
    m_game = std::make_unique<GameWindow>();
    if (QTest::currentTestFailed())
        return;
    m_tutorial = m_game->shared<Tutorial>(u"tutorial"_s);
    QVERIFY(m_tutorial);
    // The script is loaded at start-up and its layer made.
    QVERIFY2(m_tutorial->loadError().isEmpty(), qPrintable(m_tutorial->loadError()));
    QCOMPARE(engine().tutorialLevelIndex().size(), 15);
    QTRY_VERIFY(sceneUnder(m_game->window().contentItem()));
    QTRY_VERIFY(m_tutorial->finder());
}

void TestTutorialPlay::openLesson(int level)
{
    // The menu's Start, then the level list turned with the mouse wheel until the level's row is
    // in view, its row and its Go, the loading screen, and the help's Play.
    QVERIFY(m_game->press(u"btnStart"_s));
    const QString entry = u"levelEntry%1"_s.arg(level);
    QVERIFY2(m_game->turnLevelListTo(level), qPrintable(entry + u" never turned into view"_s));
    QVERIFY(m_game->press(entry, {}, 0.1));
    QVERIFY(m_game->press(u"btnGo%1"_s.arg(level)));
    m_game->advance(LoadingSequence::kFirstStepMs);
    m_game->advance(LoadingSequence::kDurationMs);
    QVERIFY(m_game->press(u"btnGoPlay"_s));
    QVERIFY2(engine().running(), qPrintable(u"no lesson started at level %1"_s.arg(level)));
    QTRY_VERIFY(layer()->isVisible());
}

void TestTutorialPlay::shot(const QString &name)
{
    // The bubble fades in on the window's own clock.
    QTest::qWait(700);
    QVERIFY2(!m_game->shot(name).isEmpty(), qPrintable(name));
}

void TestTutorialPlay::checkTip(int level, const TutorialStep &step)
{
    QQuickWindow &window = m_game->window();
    const QString where = u"level %1, the tip at %2"_s.arg(level).arg(step.objectName);
    const QRectF screen(QPointF(), window.size());
    const QRectF hole = engine().tooltip()->hole();
    QVERIFY2(screen.contains(hole.topLeft()), qPrintable(where + u": points off the window"_s));

    // The whole bubble stands inside the window, where the child reads it, as the core places it.
    QQuickItem *bubble = m_game->item(u"tooltip"_s);
    QVERIFY(bubble);
    test::waitForFrame(window);
    const QRectF box = sceneRect(*bubble);
    QCOMPARE(box, engine().tooltip()->bubbleRect(box.size(), f()));
    QVERIFY2(screen.contains(box), qPrintable(where + u": the bubble leaves the window: %1, %2 %3 x %4"_s
                                                          .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    QVERIFY2(!sceneRect(*m_game->item(u"tooltipHeader"_s)).intersects(sceneRect(*m_game->item(u"tooltipCounter"_s))),
             qPrintable(where + u": the title runs under the counter"_s));
    // Its Next is what a press there reaches.
    QQuickItem *next = m_game->item(u"tooltipNext"_s);
    QVERIFY(next);
    QVERIFY2(isWithin(itemAt(window.contentItem(), sceneRect(*next).center()), next),
             qPrintable(where + u": something covers the bubble's Next"_s));

    // The element as drawn: its own rectangle, or for a marker of no size the point it marks.
    QQuickItem *target = scene().findTarget(step.objectName);
    QVERIFY2(target && target->isVisible(), qPrintable(where + u": the element is not shown"_s));
    const QRectF drawn = highlightRect(*target);
    const bool point = drawn.width() <= 0 || drawn.height() <= 0;
    QVERIFY2(point ? hole.topLeft() == drawn.topLeft() : hole.intersects(drawn),
             qPrintable(where + u": the hole is not where the element is drawn"_s));
    QVERIFY2(screen.intersects(drawn) || (point && screen.contains(drawn.topLeft())),
             qPrintable(where + u": the element lies off the window"_s));

    // The arrow's tip points into the element (for a marker: within the arrow's reach of its
    // point), from the side the bubble stands on, and the bubble leaves the element free.
    QQuickItem *arrow = m_game->item(u"tooltipArrow"_s);
    QVERIFY(arrow);
    const QPointF tip = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
    const double reach = point ? 3.5 * 20 * f() : 0;
    const QString side = engine().tooltip()->placedSide(box.size(), f());
    const bool vertical = side.startsWith(u"TOP"_s) || side.startsWith(u"BOTTOM"_s);
    const double along = vertical ? tip.x() : tip.y();
    // One pixel for the rounding of scaled sizes.
    const double from = (vertical ? drawn.left() : drawn.top()) - reach - 1;
    const double to = (vertical ? drawn.right() : drawn.bottom()) + reach + 1;
    QVERIFY2(along >= from && along <= to,
             qPrintable(where + u": the arrow points beside the element (%1 outside %2 to %3)"_s.arg(along).arg(from).arg(to)));
    QVERIFY2(point ? !box.contains(drawn.topLeft()) : !box.intersects(drawn),
             qPrintable(where + u": the bubble covers the element"_s));
    QVERIFY2(!isWithin(drawnAt(window.contentItem(), point ? drawn.topLeft() : drawn.center()), bubble),
             qPrintable(where + u": the bubble is drawn over the element"_s));

    // What the child still has to see and press is drawn where it stands, not under the bubble:
    // the buttons of the popup the tip speaks of, the heroes on the board.
    QList<QQuickItem *> kept;
    if (QQuickItem *popup = m_game->shows(u"popupWindow"_s) ? m_game->item(u"popupWindow"_s) : nullptr) {
        for (const QString &name : {u"btnClose"_s, u"btnReject"_s, u"btnAccept"_s}) {
            if (QQuickItem *button = test::lastVisibleItem(popup, name))
                kept << button;
        }
    }
    // What the element names to keep in view besides.
    if (const auto *anchor = qobject_cast<TutorialAnchor *>(qmlAttachedPropertiesObject<TutorialAnchor>(target, false))) {
        for (const QVariant &entry : anchor->keepClear()) {
            auto *item = qobject_cast<QQuickItem *>(entry.value<QObject *>());
            if (item && item->isVisible() && item->width() > 0 && item->height() > 0)
                kept << item;
        }
    }
    QQuickItem *board = m_game->shows(u"gameBoard"_s) ? m_game->item(u"gameBoard"_s) : nullptr;
    if (board && step.objectName.startsWith(u"playground"_s)) {
        for (const QString &hero : {u"main"_s, u"b1"_s, u"b2"_s}) {
            if (QQuickItem *drawnHero = test::lastVisibleItem(board, hero))
                kept << drawnHero;
        }
    }
    for (QQuickItem *item : kept) {
        const QPointF centre = sceneRect(*item).center();
        const QQuickItem *top = drawnAt(window.contentItem(), centre);
        QString cover;
        for (const QQuickItem *up = top; up; up = up->parentItem())
            cover += u'/' + (up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className()) : up->objectName());
        QVERIFY2(isWithin(top, item),
                 qPrintable(where + u": %1 is not drawn at its centre (%2, %3) but %8; the bubble stands at %4, %5 %6 x %7"_s
                                        .arg(item->objectName()).arg(centre.x()).arg(centre.y()).arg(box.x())
                                        .arg(box.y()).arg(box.width()).arg(box.height()).arg(cover)));
    }
}

void TestTutorialPlay::playLesson(int level, const QHash<QString, QString> &shots)
{
    const QList<TutorialStep> &steps = engine().script().lists.at(engine().script().listOf(level));
    QElapsedTimer spent;
    spent.start();
    int checked = -1;
    while (engine().running() && spent.elapsed() < 180 * 1000) {
        if (engine().waiting()) {
            // The screen is drawing what the step needs: frames, not the game's clock.
            QTest::qWait(5);
            continue;
        }
        const int shown = engine().index() - 1;
        const TutorialStep &step = steps.at(shown);
        if (step.kind == StepKind::Tip && checked != shown) {
            checked = shown;
            checkTip(level, step);
            if (QTest::currentTestFailed())
                return;
            if (shots.contains(step.objectName))
                shot(shots.value(step.objectName));
            const QString where = u"level %1, the tip %2 at %3"_s.arg(level).arg(engine().tooltip()->counter(), step.objectName);
            const auto press = namedPresses().value(level).constFind(shown);
            if (press == namedPresses().value(level).constEnd()) {
                QVERIFY2(!engine().pressOffered(), qPrintable(where + u": lets a press through that it does not ask for"_s));
                m_game->press(u"tooltipNext"_s);
                continue;
            }
            // The press it asks for goes through the mask to what it names, and the lesson
            // moves on past the step it stands for.
            QQuickItem *named = m_game->item(press->name, press->within);
            QVERIFY2(named, qPrintable(where + u": nothing named "_s + press->name));
            const QRectF hole = engine().tooltip()->hole();
            const QRectF at = scene().mapRectFromScene(sceneRect(*named));
            QVERIFY2(engine().pressOffered(), qPrintable(where + u": refuses the press it asks for (hole %1, %2 %3 x %4; %5 at %6, %7)"_s
                                                                  .arg(hole.x()).arg(hole.y()).arg(hole.width()).arg(hole.height())
                                                                  .arg(press->name).arg(at.x()).arg(at.y())));
            QVERIFY2(engine().tooltip()->letsThrough(scene().mapFromScene(sceneRect(*named).center())),
                     qPrintable(where + u": the mask refuses a press on "_s + press->name));
            // Exactly that press: where the tip names its count, another key of the same popup
            // is held back by the mask (a tip that asks for any count takes any key).
            if (press->name.startsWith(u"key_"_s) && steps.value(shown + 1).index > 0) {
                const QString other = u"key_%1"_s.arg((press->name.mid(4).toInt() + 1) % 10);
                QQuickItem *value = m_game->item(u"popupHeaderValue"_s, press->within);
                QVERIFY2(value, qPrintable(where + u": no value shown in "_s + press->within));
                const QString before = value->property("text").toString();
                m_game->press(other, press->within);
                m_game->advance(100);
                QVERIFY2(engine().index() == shown + 1 && engine().pressOffered(),
                         qPrintable(where + u": a press of "_s + other + u" moves the lesson on"_s));
                QVERIFY2(value->property("text").toString() == before,
                         qPrintable(where + u": the mask lets "_s + other + u" through"_s));
            }
            m_game->press(press->name, press->within);
            // The tip gives way as after its Next, on the game's clock.
            for (int ms = 0; ms < 3000 && engine().running() && engine().index() <= shown + 2; ms += 20)
                m_game->advance(20);
            QVERIFY2(engine().index() > shown + 2 || !engine().running(),
                     qPrintable(where + u": the press of "_s + press->name + u" does not move the lesson on"_s));
        } else {
            // Scripted presses move on at the next turn, a timer step after 20 ms, the last fade
            // after 500 ms.
            m_game->advance(step.kind == StepKind::End ? 500 : 20);
        }
    }
    QVERIFY2(!engine().running(), qPrintable(u"level %1: the lesson never ended"_s.arg(level)));
    QVERIFY2(engine().index() == steps.size(), qPrintable(u"level %1: the lesson ended early, at its step %2 of %3"_s
                                                              .arg(level).arg(engine().index() - 1).arg(steps.size())));
    QTRY_VERIFY(!layer()->isVisible());
    QVERIFY(!m_game->shared<GameAudioPlayer>(u"gameAudioPlayer"_s)->globalMuted());
}

void TestTutorialPlay::runToTheWin(int level)
{
    m_game->pressPlay();
    QVERIFY2(m_game->runUntilShown(u"winPopup"_s, 600 * 1000), qPrintable(u"level %1 is not won"_s.arg(level)));
}

void TestTutorialPlay::backToTheMenu()
{
    m_game->root().gameDialogs().resetViews();
    m_game->clock().runUntilIdle(600 * 1000);
    m_game->view().resetToMainMenu();
    m_game->clock().runUntilIdle(600 * 1000);
}

void TestTutorialPlay::cleanup()
{
    if (engine().running())
        emit engine().endTutorial();
    backToTheMenu();
}

void TestTutorialPlay::levelZeroIsTaughtWithTheMouse()
{
    openLesson(0);
    if (QTest::currentTestFailed())
        return;
    // The first tip: the help button, "1/11" with Skip.
    QTRY_VERIFY(!engine().waiting());
    QCOMPARE(engine().tooltip()->header(), u"app.tutorials.course1.board0.help0.header"_s);
    QVERIFY(m_game->item(u"tooltipSkip"_s));
    QCOMPARE(m_game->item(u"tooltipHeader"_s)->property("text").toString(), u"Instrukcja"_s);
    shot(u"tutorial-basic-0-tip1"_s);

    // Next through every tip; the scripted steps between them put one move to the right into
    // the program and set its count, through the block's number box, to the five fields the
    // hero has to walk.
    playLesson(0, {{u"popupLoopHelper"_s, u"tutorial-basic-0-count"_s}});
    if (QTest::currentTestFailed())
        return;
    const QJsonObject lesson = m_game->engine().serialize();
    QCOMPARE(blockKinds(lesson), QStringList({u"RepeatLoopBlock"_s, u"Task move-right"_s}));
    QCOMPARE(lesson[u"blocks"_s][1][u"repeats"_s].toInt(), 5);

    // The program the lesson ends on wins the level.
    runToTheWin(0);
}

void TestTutorialPlay::skipEndsTheLessonAtOnce()
{
    openLesson(0);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!engine().waiting());
    QSignalSpy ended(&engine(), &TutorialEngine::endTutorial);
    m_game->press(u"tooltipSkip"_s);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!engine().running());
    QTRY_VERIFY(!layer()->isVisible());
    const int index = engine().index();
    m_game->advance(1000);
    QCOMPARE(engine().index(), index);
    QVERIFY(!m_game->shared<GameAudioPlayer>(u"gameAudioPlayer"_s)->globalMuted());
}

void TestTutorialPlay::everyLessonPlaysThroughAndItsLevelIsWon_data()
{
    QTest::addColumn<int>("level");
    for (int level : engine().script().levels)
        QTest::newRow(qPrintable(u"the lesson of level %1"_s.arg(level))) << level;
}

void TestTutorialPlay::everyLessonPlaysThroughAndItsLevelIsWon()
{
    QFETCH(int, level);
    openLesson(level);
    if (QTest::currentTestFailed())
        return;
    playLesson(level, {{u"popupConditionBoardHelper"_s, u"tutorial-basic-%1-condition"_s.arg(level)},
                       {u"popupLoopHelper"_s, u"tutorial-basic-%1-loop"_s.arg(level)},
                       {u"popupVariableHelper"_s, u"tutorial-basic-%1-variable"_s.arg(level)},
                       {u"playground_if_else"_s, u"tutorial-basic-%1-board"_s.arg(level)},
                       {u"eventListObject1"_s, u"tutorial-basic-%1-program"_s.arg(level)},
                       {u"popupEvent_msg"_s, u"tutorial-basic-%1-message"_s.arg(level)},
                       {u"eventListObject0"_s, u"tutorial-basic-%1-first-program"_s.arg(level)},
                       {u"deleteCodeButton"_s, u"tutorial-basic-%1-bin"_s.arg(level)}});
    if (QTest::currentTestFailed())
        return;

    // Every block the lesson put in is of a kind that the level's winning program uses.
    Game &game = m_game->root().game();
    const QJsonObject lesson = m_game->engine().serialize();
    const QStringList winning =
        blockKinds(QJsonDocument::fromJson(game.property("validCode").toString().toUtf8()).object());
    for (const QString &kind : blockKinds(lesson))
        QVERIFY2(winning.contains(kind), qPrintable(u"level %1: the lesson builds %2, which its solution never uses"_s
                                                        .arg(level).arg(kind)));
    // A popup that the lesson's last tip left open for the child is closed as the child does.
    if (m_game->shows(u"popupWindow"_s))
        m_game->press(u"btnClose"_s, u"popupWindow"_s);
    QVERIFY(!m_game->shows(u"popupWindow"_s));
    // With the rest of the solution in place the level is won.
    game.codeLoad();
    runToTheWin(level);
}

void TestTutorialPlay::aReplayStartsFromTheLevelsOwnStart()
{
    // Lesson 287 adds a second program. Its help's "Wróć do gry" starts the lesson again, twice
    // in a row: each time from the level's one program, so that its new program is Program 2,
    // where the tip about it points, and the lesson ends on two programs again.
    const QSize size = m_game->window().size();
    const QString suffix = size == QSize(1920, 1080) ? QString() : u"-%1x%2"_s.arg(size.width()).arg(size.height());
    RecordListModel &programs = *m_game->root().editorController().events();
    openLesson(287);
    if (QTest::currentTestFailed())
        return;
    playLesson(287);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(programs.count(), 2);
    for (int replay = 1; replay <= 2; ++replay) {
        QVERIFY(m_game->press(u"buttonHelp"_s));
        QTRY_VERIFY(m_game->visible().contains(u"levelHelp"_s));
        QVERIFY(m_game->press(u"btnBackGame"_s));
        QVERIFY2(engine().running(), "the help's way back to the game starts the lesson again");
        QTRY_VERIFY(!engine().waiting());
        QCOMPARE(engine().tooltip()->counter(), u"1/8"_s);
        QCOMPARE(programs.count(), 1);
        QHash<QString, QString> shots;
        if (replay == 2)
            shots = {{u"eventListObject1"_s, u"onscreen2-lesson-287-replay"_s + suffix},
                     {u"blockPath"_s, suffix.isEmpty() ? u"onscreen2-lesson-287"_s : u"onscreen2-lesson-287"_s + suffix}};
        playLesson(287, shots);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(programs.count(), 2);
    }
}

QTEST_MAIN(TestTutorialPlay)
#include "test_tutorialplay.moc"
