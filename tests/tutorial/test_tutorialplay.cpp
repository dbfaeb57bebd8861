// The tutorial as a child meets it: the game's own root window under Xvfb, each lesson opened
// from its level's help, every tip's Next pressed with the mouse and the scripted steps left to
// the tutorial. Every step must find its element on screen when it runs, and after the lesson
// the level is won.
#include "testsupport.h"

#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "screens/loadingsequence.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/sound/gameaudioplayer.h"
#include "shell/startup.h"
#include "tutorial/tipbubble.h"
#include "tutorial/tutorial.h"
#include "uikit/layoutsystem.h"
#include "tutorialanchor.h"
#include "tutorialscene.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Asks the scene's own finder and notes every name whose element is not on screen.
class WatchingFinder : public TutorialTargetFinder
{
public:
    WatchingFinder(TutorialTargetFinder &inner, TutorialScene &scene, QQuickWindow &window)
        : m_inner(inner), m_scene(scene), m_window(window)
    {
    }
    std::unique_ptr<TutorialTarget> find(const QString &name) override
    {
        QQuickItem *item = m_scene.findTarget(name);
        const QRectF place = item ? QRectF(item->mapToScene(QPointF()), QSizeF(qMax(item->width(), 1.0),
                                                                                qMax(item->height(), 1.0)))
                                  : QRectF();
        if (!item || !item->isVisible() || !place.intersects(QRectF(QPointF(), m_window.size())))
            missing << name;
        looked << name;
        return m_inner.find(name);
    }
    QStringList looked;
    QStringList missing;

private:
    TutorialTargetFinder &m_inner;
    TutorialScene &m_scene;
    QQuickWindow &m_window;
};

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
    void cleanupTestCase();

private:
    QQuickItem *item(const QString &name);
    void press(const QString &name);
    void advance(int ms);
    void shot(const QString &name);
    // Opens the level at its help pages and confirms them, which starts its lesson.
    void openLesson(int level);
    // Runs the lesson to its end, pressing Next on every tip; `shots` names a screenshot for the
    // tip at that target.
    void playLesson(int level, const QHash<QString, QString> &shots = {});
    // Plays the program now in the editor and waits for the win dialog.
    void runToTheWin();
    void backToTheMenu();
    TutorialEngine &engine() const { return *m_tutorial->engine(); }
    QQuickItem *layer() const;
    bool gameplayJoined() const;

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    CompositionRoot *m_root = nullptr;
    ManualScheduler *m_clock = nullptr;
    Tutorial *m_tutorial = nullptr;
    std::unique_ptr<WatchingFinder> m_watch;
};

QQuickItem *TestTutorialPlay::item(const QString &name)
{
    QQuickItem *found = nullptr;
    for (int i = 0; i < 100 && !(found = test::lastVisibleItem(m_window->contentItem(), name)); ++i)
        QTest::qWait(20);
    return found;
}

void TestTutorialPlay::press(const QString &name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, qPrintable(u"nothing visible named "_s + name));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    QTest::qWait(30);
}

void TestTutorialPlay::advance(int ms)
{
    m_clock->advance(ms);
    QTest::qWait(10);
}

void TestTutorialPlay::shot(const QString &name)
{
    // The bubble fades in on the window's own clock.
    QTest::qWait(700);
    QVERIFY2(!test::writeScreenshot(*m_window, name).isEmpty(), qPrintable(name));
}

QQuickItem *TestTutorialPlay::layer() const
{
    // The loader that holds the tutorial's layer.
    TutorialScene *scene = sceneUnder(m_window->contentItem());
    return scene ? scene->parentItem() : nullptr;
}

bool TestTutorialPlay::gameplayJoined() const
{
    // The screen switcher's stand-in for the gameplay screen has no inventory.
    return sceneUnder(m_window->contentItem())->findTarget(u"eqObject"_s) != nullptr;
}

void TestTutorialPlay::initTestCase()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    test::prepareEngine(*m_engine);
    m_root = test::sharedObjects(*m_engine);
    m_clock = test::manualScheduler(*m_engine);
    m_tutorial = qobject_cast<Tutorial *>(m_root->object(u"tutorial"_s));
    QVERIFY(m_tutorial);
    m_engine->load(rootDocumentUrl());
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(QMetaObject::invokeMethod(m_window, "init", Q_ARG(QVariant, u"pl"_s)));
    QTRY_COMPARE_WITH_TIMEOUT(m_root->viewRoot().welcome()->state(), u"STATE_MENU"_s, 10000);
    QTRY_VERIFY(m_root->object(u"globalLevelList"_s)->property("count").toInt() > 0);
    // The script is loaded, its layer made at start-up and the level list marks its levels.
    QVERIFY2(m_tutorial->loadError().isEmpty(), qPrintable(m_tutorial->loadError()));
    QCOMPARE(engine().tutorialLevelIndex().size(), 15);
    TutorialScene *scene = nullptr;
    QTRY_VERIFY((scene = sceneUnder(m_window->contentItem())));
    QTRY_VERIFY(m_tutorial->finder());
    m_watch = std::make_unique<WatchingFinder>(*m_tutorial->finder(), *scene, *m_window);
    m_tutorial->setFinder(m_watch.get());
}

void TestTutorialPlay::openLesson(int level)
{
    ViewRoot &view = m_root->viewRoot();
    view.showLoadingScreen(level, true);
    advance(LoadingSequence::kFirstStepMs);
    advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(view.screens()->levelHelp());
    m_watch->looked.clear();
    m_watch->missing.clear();
    press(u"btnGoPlay"_s);
    QVERIFY2(engine().running(), qPrintable(u"no lesson started at level %1"_s.arg(level)));
    QTRY_VERIFY(layer()->isVisible());
}

void TestTutorialPlay::playLesson(int level, const QHash<QString, QString> &shots)
{
    const QList<TutorialStep> &steps = engine().script().lists.at(engine().script().listOf(level));
    int guard = 0;
    while (engine().running() && ++guard < 200) {
        const int shown = engine().index() - 1;
        const TutorialStep &step = steps.at(shown);
        if (step.kind == StepKind::Tip && m_watch->missing.isEmpty()) {
            // The hole lies where the tip's element is, and the whole bubble stands beside it
            // inside the window, where the child can read it and press its Next.
            const QRectF window(QPointF(), m_window->size());
            const QRectF hole = engine().tooltip()->hole();
            QVERIFY2(window.contains(hole.topLeft()),
                     qPrintable(u"level %1: the tip at %2 points off the window"_s.arg(level).arg(step.objectName)));
            QQuickItem *bubble = item(u"tooltip"_s);
            QVERIFY(bubble);
            const QRectF box = sceneRect(*bubble);
            const double f = qobject_cast<LayoutSystem *>(m_root->object(u"zr_layoutSystem"_s))->actualVerticalFactor();
            QCOMPARE(box, engine().tooltip()->bubbleRect(box.size(), f));
            QVERIFY2(window.contains(box), qPrintable(u"level %1: the bubble of the tip at %2 leaves the window: %3, %4 %5 x %6"_s
                                                          .arg(level).arg(step.objectName).arg(box.x()).arg(box.y())
                                                          .arg(box.width()).arg(box.height())));
            QVERIFY2(!sceneRect(*item(u"tooltipHeader"_s)).intersects(sceneRect(*item(u"tooltipCounter"_s))),
                     qPrintable(u"level %1: the title of the tip at %2 runs under its counter"_s.arg(level)
                                    .arg(step.objectName)));
            // An element that publishes no point of its own (a list row) is highlighted where it
            // stands, its row's offset counted once.
            QQuickItem *target = sceneUnder(m_window->contentItem())->findTarget(step.objectName);
            const TutorialAnchor *anchor = target ? TutorialAnchor::of(target) : nullptr;
            if (target && !(anchor && anchor->hasGlobalPos()))
                QCOMPARE(hole.topLeft(), target->mapToScene(QPointF()));
            if (shots.contains(step.objectName))
                shot(shots.value(step.objectName));
            press(u"tooltipNext"_s);
        } else {
            // Scripted presses move on at the next turn, a timer step after 20 ms, the last fade
            // after 500 ms.
            advance(step.kind == StepKind::End ? 500 : 20);
        }
        QVERIFY2(m_watch->missing.isEmpty(), qPrintable(u"level %1: not on screen when its step ran: %2"_s.arg(level)
                                                            .arg(m_watch->missing.join(u", "_s))));
    }
    QVERIFY(!engine().running());
    QTRY_VERIFY(!layer()->isVisible());
    QVERIFY(!qobject_cast<GameAudioPlayer *>(m_root->object(u"gameAudioPlayer"_s))->globalMuted());
}

void TestTutorialPlay::runToTheWin()
{
    press(u"run_button"_s);
    m_clock->runUntilIdle(600 * 1000);
    QTRY_VERIFY(item(u"winPopup"_s));
}

void TestTutorialPlay::backToTheMenu()
{
    m_root->gameDialogs().resetViews();
    m_clock->runUntilIdle(600 * 1000);
    m_root->viewRoot().resetToMainMenu();
    m_clock->runUntilIdle(600 * 1000);
}

void TestTutorialPlay::levelZeroIsTaughtWithTheMouse()
{
    if (!gameplayJoined())
        QSKIP("the screen switcher still shows a stand-in for the gameplay screen");
    press(u"btnStart"_s);
    press(u"btnGo0"_s);
    advance(LoadingSequence::kFirstStepMs);
    advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(m_root->viewRoot().screens()->levelHelp());
    m_watch->looked.clear();
    m_watch->missing.clear();
    press(u"btnGoPlay"_s);
    QVERIFY(engine().running());
    QTRY_VERIFY(layer()->isVisible());
    // The first tip: the help button, "1/9" with Skip.
    QCOMPARE(engine().tooltip()->counter(), u"1/9"_s);
    QCOMPARE(engine().tooltip()->header(), u"app.tutorials.course1.board0.help0.header"_s);
    QVERIFY(item(u"tooltipSkip"_s));
    QQuickItem *help = sceneUnder(m_window->contentItem())->findTarget(u"buttonHelp"_s);
    QVERIFY(help);
    QCOMPARE(engine().tooltip()->hole().topLeft(), help->mapToScene(QPointF()));
    QCOMPARE(item(u"tooltipHeader"_s)->property("text").toString(), u"Instrukcja"_s);
    shot(u"tutorial-basic-0-tip1"_s);

    // Next through all nine tips; the scripted press in between puts one move to the right (a
    // counted step) into the program.
    playLesson(0);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_watch->looked.size(), 10);
    const QJsonObject lesson = qobject_cast<QueueEngine *>(m_root->object(u"queueEngine"_s))->serialize();
    QCOMPARE(blockKinds(lesson), QStringList({u"RepeatLoopBlock"_s, u"Task move-right"_s}));

    // Four more by the child win the level.
    for (int i = 0; i < 4; ++i)
        press(u"blockMoveRightButton"_s);
    runToTheWin();
    backToTheMenu();
}

void TestTutorialPlay::skipEndsTheLessonAtOnce()
{
    if (!gameplayJoined())
        QSKIP("the screen switcher still shows a stand-in for the gameplay screen");
    openLesson(0);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy ended(&engine(), &TutorialEngine::endTutorial);
    press(u"tooltipSkip"_s);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!engine().running());
    QTRY_VERIFY(!layer()->isVisible());
    const int looked = m_watch->looked.size();
    advance(1000);
    QCOMPARE(m_watch->looked.size(), looked);
    QVERIFY(!qobject_cast<GameAudioPlayer *>(m_root->object(u"gameAudioPlayer"_s))->globalMuted());
    backToTheMenu();
}

void TestTutorialPlay::everyLessonPlaysThroughAndItsLevelIsWon_data()
{
    QTest::addColumn<int>("level");
    for (int level : engine().script().levels)
        QTest::newRow(qPrintable(u"the lesson of level %1"_s.arg(level))) << level;
}

void TestTutorialPlay::everyLessonPlaysThroughAndItsLevelIsWon()
{
    if (!gameplayJoined())
        QSKIP("the screen switcher still shows a stand-in for the gameplay screen");
    QFETCH(int, level);
    openLesson(level);
    if (QTest::currentTestFailed())
        return;
    playLesson(level, {{u"popupConditionBoardHelper"_s, u"tutorial-basic-%1-condition"_s.arg(level)},
                       {u"popupLoopHelper"_s, u"tutorial-basic-%1-loop"_s.arg(level)},
                       {u"popupVariableHelper"_s, u"tutorial-basic-%1-variable"_s.arg(level)},
                       {u"playground"_s, u"tutorial-basic-%1-board"_s.arg(level)},
                       {u"popupEvent_msg"_s, u"tutorial-basic-%1-message"_s.arg(level)}});

    // Every block the lesson put in is of a kind that the level's winning program uses.
    Game &game = m_root->game();
    const QJsonObject lesson = qobject_cast<QueueEngine *>(m_root->object(u"queueEngine"_s))->serialize();
    const QStringList winning =
        blockKinds(QJsonDocument::fromJson(game.property("validCode").toString().toUtf8()).object());
    for (const QString &kind : blockKinds(lesson))
        QVERIFY2(winning.contains(kind), qPrintable(u"level %1: the lesson builds %2, which its solution never uses"_s
                                                        .arg(level).arg(kind)));
    // With the rest of the solution in place the level is won.
    game.codeLoad();
    runToTheWin();
    backToTheMenu();
}

void TestTutorialPlay::cleanupTestCase()
{
    if (m_tutorial)
        m_tutorial->setFinder(nullptr);
    m_watch.reset();
}

QTEST_MAIN(TestTutorialPlay)
#include "test_tutorialplay.moc"
