// The end-of-run dialogs in the game's own window: a picture of every dialog at both scale
// factors and in both languages, and presses on the win and wrong-code dialogs after real runs,
// followed to where the game goes.
#include "gamewindow.h"

#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "screens/progress.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/viewrootnavigation.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

using Open = std::function<void(GameDialogs &)>;

// Every visible-tree descendant of `item` named `name`, in depth-first order.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // A match is added before its own children are searched, and `item` itself is not tested.
    // Results are appended without clearing `found`, so a caller can gather several names into one
    // list.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found << child;
        collect(child, name, found);
    }
}

// Builds the smallest program the game accepts from these tests: one main block holding one task.
// The parts refer to each other by id, so an id can't be changed alone: the parallel entry names
// events loop 0, that loop names block 0, and the queue of block 0 names block 1, whose parentId
// points back to 0. With "move-left" and 3, block 1 is a single task carrying 3 repetitions, not
// three blocks.
QVariantMap programOf(const QString &task, int repetitions)
{
    const QVariantMap action{{u"type"_s, u"CREATE_TASK"_s},
                             {u"data"_s, QVariantMap{{u"name"_s, task}, {u"repetitions"_s, repetitions}}}};
    return {
        {u"blocks"_s, QVariantList{
            QVariantMap{{u"id"_s, 0}, {u"queue"_s, QVariantList{1}}, {u"readFromContext"_s, QVariantList{}},
                        {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}},
            QVariantMap{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"action"_s, action}, {u"type"_s, u"Task"_s}}}},
        {u"eventsLoop"_s, QVariantList{QVariantMap{{u"events"_s, QVariantList{0}}, {u"id"_s, 0}, {u"type"_s, u"RUN_main"_s}}}},
        {u"parallel"_s, QVariantMap{{u"eventsLoops"_s, QVariantList{0}}}},
    };
}

} // namespace

// All tests drive one game window, so the level, language, window size and done levels carry over
// from test to test. A test that changes the size or the language puts it back, and the tests that
// play from the menu first drain the clock and reset.
class TestDialogScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyDialogAtFullHd_data();
    void everyDialogAtFullHd();
    void winDialogAtDesignSizeAndInEnglish();
    void winDialogButtonsLeadOn_data();
    void winDialogButtonsLeadOn();
    void wrongCodeButtonLeadsToTheRepairBar();
    void winningTheLastLevelSaysTheGameIsFinished();

private:
    // Gives null when the dialog's view or the named element doesn't exist; without a name the
    // view itself is returned.
    QQuickItem *item(const QString &dialog, const QString &name = {}) const;
    void press(const QString &dialog, const QString &button);
    void shoot(const QString &name);
    void resize(QSize size, double factor);
    // Loads the level and plays a program: the reference solution when `program` is empty.
    void playLevel(int level, const QVariantMap &program = {});

    // Owns the whole game. The three pointers below are borrowed from it and are valid only while
    // it lives.
    std::unique_ptr<GameWindow> m_game;
    QQuickWindow *m_window = nullptr;
    CompositionRoot *m_root = nullptr;
    ManualScheduler *m_clock = nullptr;
};

void TestDialogScreens::initTestCase()
{
    m_game = std::make_unique<GameWindow>();
    // A check that fails inside a called function only leaves that function, so a failure while
    // the window was being built has to be asked for here, before anything is taken from it.
    QVERIFY(!QTest::currentTestFailed());
    m_window = &m_game->window();
    m_root = &m_game->root();
    m_clock = &m_game->clock();
    // The size the later tests start from; winDialogAtDesignSizeAndInEnglish leaves it and comes
    // back to it.
    resize(QSize(1920, 1080), 1.4);
}

void TestDialogScreens::resize(QSize size, double factor)
{
    // The window is put in the windowed state first, since a maximised or full-screen window need
    // not keep a requested size.
    m_window->setVisibility(QWindow::Windowed);
    m_window->resize(size);
    QObject *layout = m_root->object(u"zr_layoutSystem"_s);
    // Resizing and the layout's answer to it arrive through the event loop, so both are waited
    // for. Returning earlier would let a test measure or photograph the old layout.
    QTRY_COMPARE(layout->property("actualVerticalFactor").toDouble(), factor);
    QTRY_COMPARE(m_window->size(), size);
}

QQuickItem *TestDialogScreens::item(const QString &dialog, const QString &name) const
{
    // The dialog's own view, then the named element inside it (the last match, as on screen).
    auto *view = m_window->findChild<QQuickItem *>(dialog);
    if (!view || name.isEmpty())
        return view;
    // The view is found through the object tree, but the element inside it through the visual
    // tree, which is the one that decides what is drawn.
    QList<QQuickItem *> found;
    collect(view, name, found);
    return found.isEmpty() ? nullptr : found.last();
}

void TestDialogScreens::press(const QString &dialog, const QString &button)
{
    QQuickItem *target = item(dialog, button);
    QVERIFY2(target, qPrintable(dialog + u'/' + button));
    QTRY_VERIFY2(target->isVisible(), qPrintable(dialog + u'/' + button));
    // The middle of the target in its own coordinates, (100, 30) for a button of 200 by 60, is
    // mapped to the scene so that position and scaling of its parents are counted in. The click
    // then goes through the window like a real one, and an item lying over the button would
    // receive it instead.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    // Work that the press deferred waits on the manual clock and would not happen until someone
    // runs it.
    m_clock->runDeferred();
}

void TestDialogScreens::shoot(const QString &name)
{
    // Runs the event loop for 50 ms of real time, so that pending changes reach the window before
    // it is captured.
    QTest::qWait(50);
    QVERIFY(!test::writeScreenshot(*m_window, name).isEmpty());
}

// Each row gives the level, the call that opens the dialog, the view that must appear, its title
// and a part of the picture's source. The row's name also becomes the name of the screenshot.
void TestDialogScreens::everyDialogAtFullHd_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    // Levels are counted from 0, so a list of 422 levels has 421 as its last index.
    const int last = m_root->object(u"globalLevelList"_s)->property("count").toInt() - 1;
    QTest::newRow("dialog-win") << 4 << Open([](GameDialogs &g) { g.showWin(); }) << u"winPopup"_s << u"Brawo!"_s
                                << u"finish-level-main"_s;
    // The call and the title are the same as in the row above; only the level index differs, and
    // that alone must change the picture.
    QTest::newRow("dialog-win-last-level") << last << Open([](GameDialogs &g) { g.showWin(); }) << u"winPopup"_s
                                           << u"Brawo!"_s << u"finish-course"_s;
    QTest::newRow("dialog-win-ghost") << 4 << Open([](GameDialogs &g) { g.showWinGhost(80); }) << u"winPopupGhost"_s
                                      << u"Brawo!"_s << u"finish-level-main"_s;
    QTest::newRow("dialog-draw") << 4 << Open([](GameDialogs &g) { g.showDraw(); }) << u"drawPopup"_s << u"Remis!"_s
                                 << u"draw-illustration"_s;
    QTest::newRow("dialog-lose") << 4 << Open([](GameDialogs &g) { g.showLose(); }) << u"losePopup"_s << u"Ups!"_s
                                 << u"incomplete-code"_s;
    // The three unfinished rows share one view, and the reason passed to showGameOver selects the
    // picture: the coin has its own, while the other two reasons show the same one.
    QTest::newRow("dialog-unfinished-code-end") << 4 << Open([](GameDialogs &g) { g.showGameOver(u"CODE END"_s); })
                                                << u"gameOverPopup"_s << u"Ups!"_s << u"incomplete-code"_s;
    QTest::newRow("dialog-unfinished-coin") << 4 << Open([](GameDialogs &g) { g.showGameOver(u"NOT COLLECT COIN"_s); })
                                            << u"gameOverPopup"_s << u"Ups!"_s << u"coint"_s;
    QTest::newRow("dialog-unfinished-darkness") << 4 << Open([](GameDialogs &g) { g.showGameOver(u"DARKENSS"_s); })
                                                << u"gameOverPopup"_s << u"Ups!"_s << u"incomplete-code"_s;
    QTest::newRow("dialog-wrong-code-water") << 4 << Open([](GameDialogs &g) { g.showError(u"WATER"_s, u"main"_s); })
                                             << u"errorPopup"_s << u"Ups!"_s << u"wrong-code"_s;
    QTest::newRow("dialog-too-long-code") << 4 << Open([](GameDialogs &g) { g.showErrorTooLongCode(); })
                                          << u"tooLongCodePopup"_s << u"Ups!"_s << u"wrong-code"_s;
    QTest::newRow("dialog-described-error") << 4
        << Open([](GameDialogs &g) { g.showDescriptedError(u"UNFINISHED"_s, u"b1"_s); }) << u"descriptedErrorPopup"_s
        << u"Ups!"_s << u"hero2_large"_s;
    // The picture here depends on both arguments: the cause TRAP and the hero main lead to
    // trap-main.
    QTest::newRow("dialog-fail-code") << 4 << Open([](GameDialogs &g) { g.showFailCode(u"TRAP"_s, u"main"_s); })
                                      << u"viewFailCode"_s << u"Ups.."_s << u"trap-main"_s;
    QTest::newRow("dialog-server-error") << 4 << Open([](GameDialogs &g) { g.showServerError(); })
                                         << u"viewServerError"_s << u"Ups!"_s << u"hero1_large"_s;
}

void TestDialogScreens::everyDialogAtFullHd()
{
    QFETCH(int, level);
    QFETCH(Open, open);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    GameDialogs &dialogs = m_root->gameDialogs();
    // A failed check in the previous row returns before the reset at the end, so a row can't count
    // on finding all dialogs hidden.
    dialogs.resetViews();
    // Has to come before the dialog opens, because the win dialog chooses its content by the
    // current level.
    m_root->viewRoot().setLevelIndex(level);
    open(dialogs);
    QQuickItem *view = item(dialog);
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(item(dialog, u"titleText"_s)->property("text").toString(), title);
    // Only a part of the source is compared, which leaves the folder and the file ending free to
    // change.
    QVERIFY2(item(dialog, u"imgQuitPicture"_s)->property("source").toString().contains(picture),
             qPrintable(item(dialog, u"imgQuitPicture"_s)->property("source").toString()));
    // Every shown text and button lies inside the window.
    QList<QQuickItem *> named;
    // The list is the union over all dialogs. A name that a dialog lacks simply adds nothing, so
    // the same check serves every row.
    for (const char *name : {"titleText", "headerText", "imgQuitPicture", "btnBackObj", "btnMainMenu",
                             "btnChooseLevel", "btnNextLevel", "btnReturn", "btnBack", "btnEditCode", "btnWait"})
        collect(view, QString::fromLatin1(name), named);
    for (QQuickItem *child : std::as_const(named)) {
        // Hidden elements and those without width show nothing, so their position doesn't matter.
        if (!child->isVisible() || child->width() <= 0)
            continue;
        // The whole rectangle must fit, not just its corner: in a window 1920 wide, a button
        // starting at 1900 with a width of 40 ends at 1940 and fails.
        const QRectF box = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(box),
                 qPrintable(child->objectName()));
    }
    shoot(QString::fromLatin1(QTest::currentDataTag()));
    dialogs.resetViews();
}

void TestDialogScreens::winDialogAtDesignSizeAndInEnglish()
{
    GameDialogs &dialogs = m_root->gameDialogs();
    dialogs.resetViews();
    m_root->viewRoot().setLevelIndex(4);
    // The dialog is opened after the resize, so the picture shows it laid out for factor 1.0 from
    // the start.
    resize(QSize(1024, 768), 1.0);
    dialogs.showWin();
    QTRY_VERIFY(item(u"winPopup"_s)->isVisible());
    shoot(u"dialog-win-1024"_s);
    dialogs.resetViews();
    resize(QSize(1920, 1080), 1.4);

    // The language is switched while the dialog is closed, and the dialog is then opened anew to
    // read its texts.
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"en"_s);
    dialogs.showWin();
    QCOMPARE(item(u"winPopup"_s, u"titleText"_s)->property("text").toString(), u"Bravo!"_s);
    // The text carries the level index as it is: index 4 is announced as level 4, not 5.
    QCOMPARE(item(u"winPopup"_s, u"headerText"_s)->property("text").toString(), u"You have completed the level 4."_s);
    QCOMPARE(item(u"winPopup"_s, u"btnNextLevel"_s)->property("text").toString(), u"Next Level"_s);
    shoot(u"dialog-win-en"_s);
    dialogs.resetViews();
    // Later tests compare Polish texts in this same window, so the language has to go back.
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"pl"_s);
}

void TestDialogScreens::playLevel(int level, const QVariantMap &program)
{
    Game &game = m_root->game();
    ViewRoot &view = m_root->viewRoot();
    view.setLevelIndex(level);
    // Enters the level by the signal the game itself uses for it. The second argument is false
    // here, while the replay after a win sends true, as winDialogButtonsLeadOn checks.
    emit view.levelSelected(level, false, false, false);
    // The load that the signal started must get its deferred turn before a program is put into the
    // level.
    m_clock->runDeferred();
    if (program.isEmpty())
        game.codeLoad();
    else
        game.loadCodeFromDB(program);
    QVERIFY(game.play());
    // The run advances only when the clock is driven. After this line it has played out without
    // real waiting, and callers only wait for the dialog to become visible.
    m_clock->runUntilIdle(600 * 1000);
}

void TestDialogScreens::winDialogButtonsLeadOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Next Level opens the loading screen of the next level") << u"btnNextLevel"_s;
    QTest::newRow("Select Level opens the level list") << u"btnChooseLevel"_s;
    QTest::newRow("Main Menu leaves the level unfinished") << u"btnMainMenu"_s;
    QTest::newRow("the close button replays the level with the winning program") << u"btnBackObj"_s;
}

void TestDialogScreens::winDialogButtonsLeadOn()
{
    QFETCH(QString, button);
    ViewRoot &view = m_root->viewRoot();
    // Whatever the previous row left running (a loading screen) ends first, on the menu.
    m_clock->runUntilIdle(600 * 1000);
    // Going to the menu may itself queue work, so the clock is drained once more before the level
    // is loaded.
    view.resetToMainMenu();
    m_clock->runUntilIdle(600 * 1000);
    // Forgets earlier wins. Level 1 found among the done levels further down can then only come
    // from this run, which the Main Menu row relies on.
    view.progress().setDoneLevels({});
    playLevel(1);
    QTRY_VERIFY(item(u"winPopup"_s)->isVisible());

    // Created after playLevel on purpose: that helper emits levelSelected too, and the close
    // button's row would otherwise count 2 instead of 1.
    QSignalSpy reload(&view, &ViewRoot::levelSelected);

    press(u"winPopup"_s, button);
    QTRY_VERIFY(!item(u"winPopup"_s)->isVisible());
    const bool marked = view.levelDoneIndex().contains(1);
    // From level 1 the index moves to 2 and the loading screen is up; the win has been recorded.
    if (button == u"btnNextLevel") {
        QCOMPARE(view.levelIndex(), 2);
        QVERIFY(view.screens()->loading());
        QVERIFY(marked);
    } else if (button == u"btnChooseLevel") {
        QVERIFY(view.screens()->levelList());
        QCOMPARE(view.levelIndex(), 1);
        QVERIFY(marked);
    } else if (button == u"btnMainMenu") {
        // The main menu shows with level 0 as the current row.
        QVERIFY(view.mainMenuVisible());
        QCOMPARE(view.levelIndex(), 0);
        QVERIFY(!marked);
        QVERIFY(!view.screens()->loading());
    } else {
        // The level is selected again exactly once, with the same number 1 and the second argument
        // true.
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.first().value(0).toInt(), 1);
        QCOMPARE(reload.first().value(1).toBool(), true);
        QVERIFY(marked);
        QVERIFY(!view.screens()->loading());
    }
    m_root->gameDialogs().resetViews();
}

void TestDialogScreens::wrongCodeButtonLeadsToTheRepairBar()
{
    ViewRoot &view = m_root->viewRoot();
    // Three steps to the left in level 0 end in the wrong-code dialog, so the failure comes from a
    // real run and not from a direct call.
    playLevel(0, programOf(u"move-left"_s, 3));
    QTRY_VERIFY(item(u"errorPopup"_s)->isVisible());
    QCOMPARE(item(u"errorPopup"_s, u"headerText"_s)->property("text").toString(),
             u"To nie jest właściwy program. Spróbuj jeszcze raz!"_s);
    // Both spies start after the run, so they see only what the button causes.
    QSignalSpy editView(&view, &ViewRoot::switchGameplayState);
    QSignalSpy reload(&view, &ViewRoot::levelSelected);
    press(u"errorPopup"_s, u"btnBack"_s);
    QTRY_VERIFY(!item(u"errorPopup"_s)->isVisible());
    // Back in the edit view after a failure, waiting on the repair bar; no reload yet.
    QCOMPARE(editView.count(), 1);
    QCOMPARE(editView.first(), (QVariantList{0, true}));
    QCOMPARE(reload.count(), 0);
}

void TestDialogScreens::winningTheLastLevelSaysTheGameIsFinished()
{
    ViewRoot &view = m_root->viewRoot();
    m_clock->runUntilIdle(600 * 1000);
    view.resetToMainMenu();
    m_clock->runUntilIdle(600 * 1000);
    const int last = m_root->object(u"globalLevelList"_s)->property("count").toInt() - 1;
    // Pins the size of the level list. When levels are added or removed, this number has to
    // follow.
    QCOMPARE(last, 421);
    playLevel(last);
    QTRY_VERIFY(item(u"winPopup"_s)->isVisible());
    // Asks the game for its own verdict, so a win dialog opened for another reason would not pass.
    QCOMPARE(m_root->game().lastOutcome(), u"win"_s);
    // Gives an empty string when the element can really be seen and a reason otherwise, so a
    // failed comparison prints the reason. Note that m_game->item takes the element first and the
    // dialog second, the reverse of item() in this class.
    const auto seen = [&](const QString &name) { return test::whyNotSeen(*m_window, m_game->item(name, u"winPopup"_s)); };
    QCOMPARE(seen(u"headerText"_s), QString());
    QCOMPARE(item(u"winPopup"_s, u"headerText"_s)->property("text").toString(),
             u"Ukończyłeś cały kurs! Zdobywasz złoty medal dla najlepszego Kodera!"_s);
    QVERIFY(item(u"winPopup"_s, u"imgQuitPicture"_s)->property("source").toString().contains(u"finish-course"_s));
    // No next level to offer: the child leaves by the menu, the level list or the close button.
    QQuickItem *next = item(u"winPopup"_s, u"btnNextLevel"_s);
    QVERIFY(!next || !next->isVisible());
    for (const QString &button : {u"btnMainMenu"_s, u"btnChooseLevel"_s, u"btnBackObj"_s})
        QCOMPARE(seen(button), QString());
    shoot(u"onscreen-last-level-win"_s);

    m_root->gameDialogs().resetViews();
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"en"_s);
    // No second run is needed: the level index is still the last one, so opening the dialog again
    // yields the end-of-course text in the new language.
    m_root->gameDialogs().showWin();
    QTRY_COMPARE(item(u"winPopup"_s, u"headerText"_s)->property("text").toString(),
                 u"You have completed the entire course! You win a gold medal for the best Coder!"_s);
    shoot(u"onscreen-last-level-win-en"_s);
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"pl"_s);
    m_root->gameDialogs().resetViews();
}

// Starts the tests with a GUI application, which the real window needs.
QTEST_MAIN(TestDialogScreens)
#include "test_dialogscreens.moc"
