// The gameplay screen as a child uses it: the game's own root window, the level opened from the
// menu and the level list, the program built from the palette, Play and the end-of-run dialogs
// pressed with the mouse, and pictures of the screen at the common window sizes.
#include "gamewindow.h"
#include "../game/levelfixture.h"

#include "board/boardmodel.h"
#include "board/globallevellist.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "game/playfield.h"
#include "editor/blockscontroller.h"
#include "editor/modebar.h"
#include "engine/taskdispatcher.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "editor/blocklist.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "game/steprunner.h"
#include "gameplay/gameplayscreen.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>

#include <climits>
#include <functional>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

const QString kLevels = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

QRectF sceneRect(GameWindow &game, const QString &name)
{
    QQuickItem *target = game.item(name);
    return target ? target->mapRectToScene(QRectF(0, 0, target->width(), target->height())) : QRectF();
}

// The menu's Start, then the level list turned with the mouse wheel until the level's row is in
// view, then its row and Go.
void openFarLevel(GameWindow &game, int level, bool play = true)
{
    QVERIFY(game.press(u"btnStart"_s));
    QVERIFY2(game.turnLevelListTo(level), qPrintable(u"levelEntry%1 never turned into view"_s.arg(level)));
    game.openListedLevel(level, play);
}

} // namespace

class TestGameplayScreen : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<GameWindow>(); }
    void cleanup() { m_game.reset(); }
    void levelZeroFitsEveryCommonWindow();
    void levelZeroBuiltByPressesIsWonAndLeadsToTheNextLevel();
    void waterGivesTheWrongCodeDialogAndRepairKeepsTheProgram();
    void aStalledRunIsInterruptedNotWrongAndKeepsTheProgram();
    void theHeroStaysOnItsCellThroughTheProgramPreview();
    void fastSpeedAndPauseKeepTheProgram();
    void threeHeroesShowTheirInventories();
    void inventoryCountsWhatTheHeroPicksUp();
    void largeBoardFillsItsAreaAndStaysReadable();
    void theLongestHelpTextFitsItsPage();
    void settledScreensDrawNothing();

private:
    GameWindow &game() { return *m_game; }
    BlocksController &blocks() { return *game().shared<BlocksController>(u"zr_blocksController"_s); }
    GameplayScreen &screen() { return *game().shared<GameplayScreen>(u"gameplayScreen"_s); }
    // Level 0 opens with the tutorial; the child skips it.
    void openLevelZero()
    {
        game().openLevel(0);
        game().press(u"tooltipSkip"_s);
        game().advance(1000);
    }

    // The frames the window swaps in 300 ms, once what the last press started has had time to
    // end: the slides and fades take 300 ms, the pictures load in the background.
    int framesWhileSettled()
    {
        QTest::qWait(1500);
        QObject counter;
        int frames = 0;
        // Queued: frameSwapped comes from the render thread.
        connect(&game().window(), &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; }, Qt::QueuedConnection);
        QTest::qWait(300);
        QCoreApplication::processEvents();
        return frames;
    }

    std::unique_ptr<GameWindow> m_game;
};

void TestGameplayScreen::levelZeroFitsEveryCommonWindow()
{
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(game().shows(u"main"_s));
    // A child who only plays never opens the level editor: its palettes are not made, shown or not.
    for (const QString &part : {u"editorPalettes"_s}) {
        QList<QQuickItem *> items{game().window().contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            QVERIFY2(item->objectName() != part, qPrintable(part + u" is made while a level is played"_s));
            items << item->childItems();
        }
    }
    // The level title is a label in the inactive grey, not a button.
    QQuickItem *title = game().item(u"textCenter"_s);
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), u"Poziom 0 "_s + game().view().categoryName());
    QCOMPARE(title->property("color").value<QColor>(), QColor(u"#8C8C8C"_s));
    // The level help's board picture went to the test's own folder, not into the user's cache.
    QVERIFY2(QUrl(game().view().boardImageUrl()).toLocalFile().startsWith(QDir::tempPath() + u'/'),
             qPrintable(game().view().boardImageUrl()));
    // The top bar's icons, drawn in one colour, are on the screen: white on the dark bar.
    const QImage drawn = game().window().grabWindow();
    for (const QString &button : {u"buttonRuller"_s, u"buttonHelp"_s, u"btnClose"_s}) {
        const QRect r = sceneRect(game(), button).toRect();
        int light = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                light += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        }
        QVERIFY2(light >= 20, qPrintable(button + u"'s icon is drawn (%1 light pixels)"_s.arg(light)));
    }
    const QList<QSize> sizes{{1920, 1080}, {1366, 768}, {1280, 800}, {1280, 1024}, {1024, 768}};
    for (const QSize size : sizes) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + ": ";
        if (size != QSize(1920, 1080))
            game().resize(size);
        QCOMPARE(game().window().size(), size);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const QRectF board = sceneRect(game(), u"playground"_s);
        for (const QString &part : {u"playground"_s, u"run_button"_s, u"robotSpeedSwitch"_s, u"navigationCenter"_s,
                                    u"blocksToolbar"_s, u"eqObject"_s, u"blockPath"_s, u"toolbarTopObj"_s, u"textCenter"_s}) {
            const QRectF r = sceneRect(game(), part);
            QVERIFY2(!r.isEmpty() && window.contains(r), (at + part.toUtf8() + " lies inside the window").constData());
        }
        QVERIFY2(sceneRect(game(), u"run_button"_s).left() >= board.right(), (at + "the Play button stands right of the board").constData());
        QVERIFY2(board.bottom() < sceneRect(game(), u"navigationCenter"_s).top(), (at + "the board ends above the mode bar").constData());
        QVERIFY2(sceneRect(game(), u"eqObject"_s).right() <= board.left(), (at + "the inventory stands left of the board").constData());
        QVERIFY2(sceneRect(game(), u"navigationCenter"_s).bottom() <= sceneRect(game(), u"blockPath"_s).top(),
                 (at + "the mode bar ends above the strip").constData());
        QVERIFY2(sceneRect(game(), u"blockPath"_s).bottom() <= sceneRect(game(), u"blocksToolbar"_s).top() + 1,
                 (at + "the strip ends above the palette").constData());
        QCOMPARE(sceneRect(game(), u"blocksToolbar"_s).bottom(), window.bottom());
        QCOMPARE(board.width(), 2 * board.height());
        QCOMPARE(game().item(u"main"_s)->width(), board.height() / 5);
        QVERIFY(!game().shot(u"gameplay-basic-0-%1x%2"_s.arg(size.width()).arg(size.height())).isEmpty());
    }
}

void TestGameplayScreen::levelZeroBuiltByPressesIsWonAndLeadsToTheNextLevel()
{
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    // Level 0: five steps right to the flag, added from the palette; Play.
    for (int i = 0; i < 5; ++i)
        game().press(u"blockMoveRightButton"_s);
    QCOMPARE(game().root().codeEditor().strips().blocksModel()->count(), 1);
    game().pressPlay();
    auto *runner = game().shared<StepRunner>(u"runner"_s);
    QVERIFY(runner->running());
    QVERIFY(blocks().gameRunning());
    QCOMPARE(screen().state(), u"STATE_GAME_RUN"_s);

    // Two steps in, Plunio is mid-slide and the running move is lit.
    game().clock().advance(2 * 400 + 100);
    QTest::qWait(120);
    QVERIFY(blocks().selectedItem());
    QVERIFY(!game().shot(u"gameplay-running-1920x1080"_s).isEmpty());

    QVERIFY2(game().runUntilShown(u"winPopup"_s), "the win dialog opens when Plunio reaches the flag");
    QCOMPARE(game().root().game().lastOutcome(), u"win"_s);
    QVERIFY(!runner->running());

    // The dialog's next-level button: the level is marked done and level 1 opens through the
    // loading screen.
    game().press(u"btnNextLevel"_s, u"winPopup"_s);
    game().advance(1000);
    QVERIFY(!game().shows(u"winPopup"_s));
    QVERIFY(game().view().levelDoneIndex().contains(0));
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(game().root().game().levelUrl().endsWith(u"basic-1.json"_s));
    QCOMPARE(game().view().levelIndex(), 1);
}

void TestGameplayScreen::waterGivesTheWrongCodeDialogAndRepairKeepsTheProgram()
{
    // Level 9: one step right from the start is water.
    game().openLevel(9);
    if (QTest::currentTestFailed())
        return;
    game().press(u"blockMoveRightButton"_s);
    game().press(u"blockMoveDownButton"_s);
    const QJsonObject before = game().engine().serialize();
    BlockList *strip = game().root().codeEditor().strips().blocksModel();
    QCOMPARE(strip->count(), 2);

    game().pressPlay();
    QVERIFY2(game().runUntilShown(u"errorPopup"_s), "the wrong-code dialog opens");
    QCOMPARE(game().root().game().lastOutcome(), u"wrong-code:WATER"_s);

    // The dialog's one button leads back to the screen with the repair button on it; Play is
    // refused while it shows.
    game().press(u"btnBack"_s, u"errorPopup"_s);
    game().advance(1000);
    QVERIFY(!game().shows(u"errorPopup"_s));
    QCOMPARE(screen().state(), u"STATE_GAMEPLAY"_s);
    QVERIFY(game().item(u"repairOverlay"_s));
    QVERIFY2(screen().playButton()->dimmed(), "Play is refused while the repair button shows");
    QVERIFY(!game().shot(u"gameplay-repair-1920x1080"_s).isEmpty());

    game().press(u"repairCodeButton"_s);
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(!game().shows(u"repairOverlay"_s));
    QVERIFY(!screen().playButton()->dimmed());
    // The program is the child's, in the engine and on the strip.
    QCOMPARE(game().engine().serialize(), before);
    strip = game().root().codeEditor().strips().blocksModel();
    QCOMPARE(strip->count(), 2);
    QVERIFY(game().item(u"blockInPath1"_s));
    QCOMPARE(strip->at(0)->name(), u"move-right"_s);
    QCOMPARE(strip->at(1)->name(), u"move-down"_s);
}

void TestGameplayScreen::aStalledRunIsInterruptedNotWrongAndKeepsTheProgram()
{
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 3; ++i)
        game().press(u"blockMoveRightButton"_s);
    const QJsonObject before = game().engine().serialize();
    // A computer that stalls: Plunio never finishes its second step.
    auto tasks = std::make_shared<int>(0);
    const TaskDispatcher heroes = game().root().playField().panel->dispatcher();
    game().engine().setDispatcher([tasks, heroes](const QVariant &action) -> TaskRunner {
        if (++*tasks == 2)
            return [](SettleFunction, SettleFunction, const QVariantMap &, const QVariantMap &) {};
        return heroes(action);
    });

    game().pressPlay();
    QVERIFY2(game().runUntilShown(u"gameOverPopup"_s, Game::kStepTimeoutMs + 5000), "a dialog opens once the step is overdue");
    QVERIFY2(!game().shows(u"errorPopup"_s), "the right program is not called wrong");
    QCOMPARE(game().root().game().lastOutcome(), u"unfinished:STEP_TIMEOUT"_s);
    QQuickItem *text = game().item(u"headerText"_s, u"gameOverPopup"_s);
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), u"Coś przerwało działanie programu. Spróbuj jeszcze raz!"_s);
    QCOMPARE(test::whyNotSeen(game().window(), text), QString());
    QVERIFY(!game().shot(u"cells-run-interrupted"_s).isEmpty());

    // Back in the game, the program is the child's, on the strip and in the engine.
    game().press(u"btnBack"_s, u"gameOverPopup"_s);
    game().advance(1000);
    game().press(u"repairCodeButton"_s);
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(!game().shows(u"repairOverlay"_s));
    QCOMPARE(game().engine().serialize(), before);
    // The three steps right are one block on the strip.
    BlockList *strip = game().root().codeEditor().strips().blocksModel();
    QCOMPARE(strip->count(), 1);
    QCOMPARE(strip->at(0)->name(), u"move-right"_s);
    QVERIFY(game().item(u"blockInPath0"_s));
}

void TestGameplayScreen::theHeroStaysOnItsCellThroughTheProgramPreview()
{
    // Level 413: an 18x9 board, Plunio on its bottom row (the pictures keep their first names).
    openFarLevel(game(), 413);
    if (QTest::currentTestFailed())
        return;
    const Hero *hero = game().root().playField().panel->getCharacter(u"main"_s);
    QVERIFY(hero);
    ModeBar &bar = game().root().modeBar();
    const auto onItsCell = [this, hero](const QByteArray &when) {
        QTRY_VERIFY(game().shows(u"main"_s));
        QQuickItem *board = game().item(u"gameBoard"_s);
        QVERIFY(board);
        auto *render = board->property("render").value<QQuickItem *>();
        QQuickItem *sprite = game().item(u"main"_s);
        QVERIFY(render && sprite);
        QTRY_COMPARE_WITH_TIMEOUT(test::drawnOffCell(*render, *sprite, hero->cell()), QString(), 2000);
        // Nothing but the board itself (its press area lies over its heroes) covers the hero.
        QQuickItem *area = game().item(u"playground"_s);
        const QRectF r = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QPointF centre = sprite->mapToScene(QPointF(sprite->width() / 2, sprite->height() / 2));
        const QString hidden = test::whyNotSeen(game().window(), area, (centre.x() - r.left()) / r.width(),
                                                (centre.y() - r.top()) / r.height());
        QVERIFY2(hidden.isEmpty(), (when + ": " + hidden.toUtf8()).constData());
    };
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1024, 768)}) {
        const QString suffix = size == QSize(1920, 1080) ? QString() : u"-%1x%2"_s.arg(size.width()).arg(size.height());
        game().resize(size);
        onItsCell("before the preview at " + suffix.toUtf8());
        if (QTest::currentTestFailed())
            return;
        // The programs, their preview (a taller code area, so a smaller board) and back.
        if (bar.state() == u"STATE_EVENT"_s)
            game().press(u"navigationCenter_backArrow"_s);
        QCOMPARE(bar.state(), u"STATE_EVENTS"_s);
        game().press(u"navigationCenter_programPreview"_s);
        QCOMPARE(bar.state(), u"STATE_EVENTS_PREVIEW"_s);
        onItsCell("in the preview at " + suffix.toUtf8());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!game().shot(u"onscreen2-hero-in-preview-388"_s + suffix).isEmpty());
        game().press(u"navigationCenter_buttonSwitch"_s);
        QCOMPARE(bar.state(), u"STATE_EVENTS"_s);
        onItsCell("after the preview at " + suffix.toUtf8());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!game().shot(u"onscreen2-hero-after-preview-388"_s + suffix).isEmpty());
    }
    QCOMPARE(hero->cell(), 148);
}

void TestGameplayScreen::fastSpeedAndPauseKeepTheProgram()
{
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 5; ++i)
        game().press(u"blockMoveRightButton"_s);
    const QJsonObject before = game().engine().serialize();
    EditorController &editor = game().root().editorController();
    game().press(u"fastSpeedBtn"_s);
    QCOMPARE(editor.robotSpeed(), 200);

    game().pressPlay();
    auto *runner = game().shared<StepRunner>(u"runner"_s);
    QVERIFY(runner->running());
    // The speed switch is refused during the run.
    game().press(u"normalSpeedBtn"_s);
    QCOMPARE(editor.robotSpeed(), 200);
    // At fast speed Plunio has taken two steps by the time the normal speed would have taken one.
    game().advance(550);
    QCOMPARE(game().root().playField().panel->getCharacter(u"main"_s)->currentPosition(), 23);

    // Pause, before the run has reached the flag: the run stops, the level is set up again with
    // the child's program, and no dialog opens.
    game().pressPlay();
    game().advance(1000);
    QVERIFY(!runner->running());
    QCOMPARE(screen().state(), u"STATE_GAMEPLAY"_s);
    QCOMPARE(game().root().playField().panel->getCharacter(u"main"_s)->currentPosition(), 21);
    QCOMPARE(game().engine().serialize(), before);
    QCOMPARE(game().root().codeEditor().strips().blocksModel()->count(), 1);
    QVERIFY(game().item(u"blockInPath0"_s));
    for (const QString &dialog : {u"winPopup"_s, u"errorPopup"_s, u"gameOverPopup"_s})
        QVERIFY2(!game().shows(dialog), qPrintable(dialog));
    QCOMPARE(editor.robotSpeed(), 200);
}

void TestGameplayScreen::threeHeroesShowTheirInventories()
{
    // A course level with all three heroes, in battery mode so that the gauges show, as the
    // only level of the list.
    QFile file(kLevels + u"basic-289.json"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray settings = level.value(u"settings"_s).toArray();
    for (qsizetype i = 0; i < settings.size(); ++i) {
        QJsonObject row = settings.at(i).toObject();
        if (row.value(u"name"_s).toString() == u"battery"_s) {
            row[u"state"_s] = u"on"_s;
            settings[i] = row;
        }
    }
    level[u"settings"_s] = settings;
    // A level that could not be written whole, or was gone when it opened, would open as an
    // empty board: say so where it happens.
    QTest::failOnWarning(QRegularExpression(u"level not loaded"_s, QRegularExpression::CaseInsensitiveOption));
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QSaveFile out(dir.filePath(u"basic-0.json"_s));
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray text = QJsonDocument(level).toJson();
    QCOMPARE(out.write(text), qint64(text.size()));
    QVERIFY2(out.commit(), qPrintable(out.errorString()));
    game().shared<GlobalLevelList>(u"globalLevelList"_s)->initFromURLs({QUrl::fromLocalFile(out.fileName()).toString()});

    // The first row of the list is a tutorial lesson's; the child skips the lesson.
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game().root().game().levelUrl(), QUrl::fromLocalFile(out.fileName()).toString());
    QTRY_VERIFY(game().shows(u"b2"_s));
    QVERIFY(screen().mainInventoryVisible());
    QVERIFY(screen().b1InventoryVisible());
    QVERIFY(screen().b2InventoryVisible());
    // The child looks until the three panels stand, each with its gauge, left of the board.
    const QRectF window(QPointF(0, 0), QSizeF(game().window().size()));
    const auto misplaced = [&]() -> QString {
        const QRectF area = sceneRect(game(), u"playground"_s);
        for (const QString &panel : {u"eqObject"_s, u"invertoryB1"_s, u"invertoryB2"_s}) {
            const QRectF r = sceneRect(game(), panel);
            if (!window.contains(r) || r.right() > area.left())
                return panel + u" lies outside the window or over the board"_s;
            if (!game().item(u"batteryView"_s, panel))
                return panel + u" shows no battery"_s;
        }
        return {};
    };
    QTRY_COMPARE(misplaced(), QString());
    QVERIFY(!game().shot(u"gameplay-three-heroes"_s).isEmpty());
}

void TestGameplayScreen::inventoryCountsWhatTheHeroPicksUp()
{
    // Three plants in a row on the way to the flag, the only level of the list; Plunio picks up
    // each as he passes.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QStringList solution{u"move-right"_s, u"collect"_s, u"move-right"_s, u"collect"_s, u"move-right"_s,
                               u"collect"_s, u"move-right"_s, u"move-right"_s};
    const QString file = fixture::writeLevel(dir, fixture::level({u"Mccc.E"_s}, solution, {u"move-right"_s}));
    game().shared<GlobalLevelList>(u"globalLevelList"_s)->initFromURLs({QUrl::fromLocalFile(file).toString()});
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game().root().game().levelUrl(), QUrl::fromLocalFile(file).toString());
    game().root().game().codeLoad();

    // The main hero's panel, its list of cells, and the count drawn under the one cell.
    QQuickItem *cells = game().item(u"lvInvertoryItems"_s, u"eqObject"_s);
    QVERIFY(cells);
    QCOMPARE(cells->property("count").toInt(), 0);
    const auto drawnCount = [&]() -> QString {
        QQuickItem *count = plunio::test::lastVisibleItem(cells, u"itemCount"_s);
        return count && plunio::test::whyNotSeen(game().window(), count).isEmpty() ? count->property("text").toString()
                                                                                   : QString();
    };
    const auto runUntil = [&](const std::function<bool()> &done) {
        for (int spent = 0; spent < 20 * 1000 && !done(); spent += 100)
            game().advance(100);
        return done();
    };

    game().pressPlay();
    // One plant: a cell with its picture, and no number under it.
    QVERIFY(runUntil([&] { return cells->property("count").toInt() == 1; }));
    QCOMPARE(drawnCount(), QString());
    // The second and the third: the number under the cell, found by name where the child sees it.
    QVERIFY2(runUntil([&] { return !drawnCount().isEmpty(); }), "no count is drawn after the second plant");
    QCOMPARE(drawnCount(), u"2"_s);
    QVERIFY(runUntil([&] { return drawnCount() == u"3"; }));
    QCOMPARE(cells->property("count").toInt(), 1);
    QVERIFY(!game().shot(u"gameplay-inventory-count"_s).isEmpty());
    QVERIFY2(game().runUntilShown(u"winPopup"_s), "the win dialog opens at the flag");
}

// Once a screen has stopped changing nothing is drawn: not the loading screen's bar going back
// to its start behind the level help, nor anything else hidden or at rest.
void TestGameplayScreen::settledScreensDrawNothing()
{
    game().press(u"btnStart"_s);
    game().press(u"btnGo0"_s);
    game().advance(LoadingSequence::kFirstStepMs);
    game().advance(LoadingSequence::kDurationMs);
    QCOMPARE(game().visible(), (QStringList{u"gameplay"_s, u"levelHelp"_s}));
    QCOMPARE(framesWhileSettled(), 0);

    game().press(u"btnGoPlay"_s);
    game().press(u"tooltipSkip"_s);
    game().advance(1000);
    QCOMPARE(game().visible(), QStringList{u"gameplay"_s});
    QCOMPARE(framesWhileSettled(), 0);

    game().press(u"btnClose"_s);
    QCOMPARE(game().visible(), (QStringList{u"gameplay"_s, u"exitConfirmation"_s}));
    QCOMPARE(framesWhileSettled(), 0);

    game().press(u"exitQuit"_s);
    QCOMPARE(game().visible(), QStringList{u"welcome"_s});
    QCOMPARE(framesWhileSettled(), 0);
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestGameplayScreen test;
    return QTest::qExec(&test, argc, argv);
}

void TestGameplayScreen::theLongestHelpTextFitsItsPage()
{
    // The level whose Polish help text (what is new, then the task) is the longest of the course.
    int longest = -1;
    QString text;
    const QDir dir(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/level-texts"));
    for (const QString &name : dir.entryList({u"chapter-*.json"_s}, QDir::Files)) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject chapter = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = chapter.begin(); it != chapter.end(); ++it) {
            const QString t = it.value().toObject().value(u"pl"_s).toObject().value(u"instructionText"_s).toString();
            if (t.size() > text.size()) {
                text = t;
                longest = it.key().toInt();
            }
        }
    }
    QVERIFY(text.size() > 150);
    openFarLevel(game(), longest, false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(game().shows(u"levelHelpText"_s));
    QQuickItem *help = game().item(u"levelHelpText"_s);
    QCOMPARE(help->property("text").toString(), text);
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        game().resize(size);
        QTest::qWait(100);
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + ": ";
        // The whole text shows: its lines take no more height than its box, which clips.
        const qreal painted = help->property("paintedHeight").toReal();
        QVERIFY2(painted > 0 && painted <= help->height(),
                 (at + "the text takes " + QByteArray::number(painted) + " of " + QByteArray::number(help->height())).constData());
        QVERIFY(!game().shot(u"level-help-longest-%1x%2"_s.arg(size.width()).arg(size.height())).isEmpty());
    }
}

void TestGameplayScreen::largeBoardFillsItsAreaAndStaysReadable()
{
    // Level 69: nested loops walk an 18x9 board, one of the largest the course has.
    openFarLevel(game(), 69);
    if (QTest::currentTestFailed())
        return;
    auto *board = game().shared<BoardModel>(u"boardModel"_s);
    QCOMPARE(board->columns(), 18);
    QCOMPARE(board->rows(), 9);
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + ": ";
        game().resize(size);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const QRectF area = sceneRect(game(), u"playground"_s);
        QVERIFY2(!area.isEmpty() && window.contains(area), (at + "the board lies inside the window").constData());
        QTRY_VERIFY(game().shows(u"main"_s));
        QQuickItem *hero = game().item(u"main"_s);
        // The board's 18 columns take the area's width or its 9 rows its height: it fills it.
        const qreal cell = hero->width();
        QVERIFY2(qAbs(18 * cell - area.width()) < 2 || qAbs(9 * cell - area.height()) < 2,
                 (at + "cells of " + QByteArray::number(cell) + " in an area of " + QByteArray::number(area.width())
                  + "x" + QByteArray::number(area.height())).constData());
        // A cell stays big enough for a child to tell the fields apart at the smallest window.
        QVERIFY2(cell >= 30, (at + "a cell is " + QByteArray::number(cell) + " pixels wide").constData());
        // Nothing but the board itself (its press area lies over its heroes) covers the hero.
        const QPointF centre = hero->mapToScene(QPointF(hero->width() / 2, hero->height() / 2));
        const QString hidden = test::whyNotSeen(game().window(), game().item(u"playground"_s),
                                                (centre.x() - area.left()) / area.width(),
                                                (centre.y() - area.top()) / area.height());
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        QVERIFY(!game().shot(u"gameplay-large-board-%1x%2"_s.arg(size.width()).arg(size.height())).isEmpty());
    }
}

#include "test_gameplayscreen.moc"
