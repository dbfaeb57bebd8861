// The gameplay screen's tools and notices as the child reaches them with the mouse: the ruler,
// the empty-block notice, the function-call popup, the strip under the repair button, the top
// bar after the win dialog's close button and the loading screen over a level. Each press is
// followed by what the child sees: the item drawn, inside the window and not covered.
#include "gamewindow.h"

#include "board/boardmodel.h"
#include "board/boardruler.h"
#include "board/boardscene.h"
#include "board/globallevellist.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "editor/blocklist.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "game/game.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "gameplay/gameplayscreen.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

const QString kLevels = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

// How green a pixel is against its red and blue (the ruler's highlight is "#39B54A").
int greenness(QRgb pixel)
{
    return qGreen(pixel) - (qRed(pixel) + qBlue(pixel)) / 2;
}

} // namespace

class TestGameplayTools : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<GameWindow>(); }
    void cleanup() { m_game.reset(); }
    void rulerMeasuresTheStepsBetweenTwoCells();
    void playWithAnEmptyBlockOpensTheNotice();
    void callPopupNamesItsParameterAndStartsEmpty();
    void stripWaitsDimmedUnderTheRepairButton();
    void winDialogCloseButtonBringsBackTheRulerAndHelp();
    void loadingScreenTakesThePressesMeantForTheLevel();
    void exitConfirmationHoldsTheRun_data();
    void exitConfirmationHoldsTheRun();
    void anotherLevelFromTheListEndsTheRunWithoutItsDialog();
    void helpBackAfterTheNextLevelMarksThatLevel();

private:
    GameWindow &game() { return *m_game; }
    GameplayScreen &screen() { return *game().shared<GameplayScreen>(u"gameplayScreen"_s); }
    BlockList *strip() { return game().root().codeEditor().strips().blocksModel(); }
    QString whyNotSeen(const QString &name, const QString &within = {})
    {
        return test::whyNotSeen(game().window(), game().item(name, within));
    }
    // Level 0 opens with the tutorial; the child skips it.
    void openLevelZero()
    {
        game().openLevel(0);
        game().press(u"tooltipSkip"_s);
        game().advance(1000);
    }
    // The level list holds only the shipped level of that number, opened as its first row (a
    // tutorial lesson's, which the child skips).
    void openOnlyLevel(int number)
    {
        QVERIFY2(m_levels.isValid(), qPrintable(m_levels.errorString()));
        const QString copy = m_levels.filePath(u"basic-0.json"_s);
        QFile::remove(copy);
        QVERIFY(QFile::copy(kLevels + u"basic-%1.json"_s.arg(number), copy));
        game().shared<GlobalLevelList>(u"globalLevelList"_s)->initFromURLs({QUrl::fromLocalFile(copy).toString()});
        openLevelZero();
        QCOMPARE(game().root().game().levelUrl(), QUrl::fromLocalFile(copy).toString());
    }
    // Level 0 won with five steps right, pressed from the palette: the win dialog shows.
    void winLevelZero()
    {
        openLevelZero();
        for (int i = 0; i < 5; ++i)
            game().press(u"blockMoveRightButton"_s);
        game().pressPlay();
        QVERIFY2(game().runUntilShown(u"winPopup"_s), "the win dialog opens when Plunio reaches the flag");
    }

    std::unique_ptr<GameWindow> m_game;
    QTemporaryDir m_levels;
};

void TestGameplayTools::rulerMeasuresTheStepsBetweenTwoCells()
{
    openLevelZero();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(whyNotSeen(u"buttonRuller"_s), QString());
    QVERIFY2(!game().shows(u"rulerArea"_s), "the ruler is off until its button is pressed");
    game().press(u"buttonRuller"_s);
    QTRY_VERIFY2(game().shows(u"rulerArea"_s), "the ruler button switches the board's ruler on");

    // From Plunio's cell five cells right, along level 0's path to the flag.
    QQuickItem *area = game().item(u"rulerArea"_s);
    auto *board = game().shared<BoardModel>(u"boardModel"_s);
    const int columns = board->columns();
    const int rows = board->rows();
    const int from = game().root().playField().panel->getCharacter(u"main"_s)->currentPosition();
    const int to = from + 5;
    const auto centre = [&](int cell) {
        return QPointF(((cell % columns) + 0.5) / columns, ((cell / columns) + 0.5) / rows);
    };
    const auto pixelAt = [&](const QImage &image, int cell, qreal dy = 0) {
        const QPointF f = centre(cell);
        const QPointF p = area->mapToScene(QPointF(area->width() * f.x(), area->height() * (f.y() + dy / rows)));
        return image.pixel((p * image.devicePixelRatio()).toPoint());
    };
    const QImage before = game().window().grabWindow();
    game().click(*area, centre(from).x(), centre(from).y());
    game().click(*area, centre(to).x(), centre(to).y());

    BoardRuler *ruler = game().shared<BoardScene>(u"boardScene"_s)->ruler();
    QCOMPARE(ruler->first(), from);
    QCOMPARE(ruler->second(), to);
    QCOMPARE(ruler->distance(), 5);
    QTRY_VERIFY(game().shows(u"rulerDistance"_s));
    QCOMPARE(game().item(u"rulerDistance"_s)->findChild<QQuickItem *>()->property("text").toString(), u"5"_s);
    // Every cell from the first to the second is drawn greener than before, and the second
    // shows the white circle with the count.
    test::waitForFrame(game().window());
    const QImage after = game().window().grabWindow();
    for (int cell = from; cell <= to; ++cell) {
        QVERIFY2(greenness(pixelAt(after, cell, 0.4)) > greenness(pixelAt(before, cell, 0.4)) + 20,
                 qPrintable(u"cell %1 is highlighted"_s.arg(cell)));
    }
    QVERIFY2(qRed(pixelAt(after, to, -0.25)) > 200 && qBlue(pixelAt(after, to, -0.25)) > 200,
             "the second cell shows the white circle");
    QVERIFY(game().shots(u"onscreen-ruler"_s));

    // The button again: the ruler goes and forgets its cells; a click opens a field tip instead.
    game().press(u"buttonRuller"_s);
    QTRY_VERIFY(!game().shows(u"rulerArea"_s));
    QCOMPARE(ruler->first(), -1);
    QCOMPARE(ruler->second(), -1);
}

void TestGameplayTools::playWithAnEmptyBlockOpensTheNotice()
{
    // Level 31 starts with a "?" to be replaced inside its loop.
    openOnlyLevel(31);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game().engine().isAnyEmptyBlock());
    game().pressPlay();
    auto *runner = game().shared<StepRunner>(u"runner"_s);
    QVERIFY2(!runner->running(), "a program with an empty block does not run");
    QTRY_VERIFY2(game().shows(u"emptyBlockPopup"_s), "Play opens the empty-block notice");
    // The level is set up again behind it; the notice stays in front of everything.
    game().advance(LoadingSequence::kFirstStepMs);
    game().advance(LoadingSequence::kDurationMs);
    QCOMPARE(whyNotSeen(u"confirmationTitle"_s, u"emptyBlockPopup"_s), QString());
    QCOMPARE(game().item(u"confirmationTitle"_s, u"emptyBlockPopup"_s)->property("text").toString(), u"Uzupełnij kod"_s);
    QCOMPARE(whyNotSeen(u"btnReject"_s, u"emptyBlockPopup"_s), QString());
    QVERIFY(game().shots(u"onscreen-empty-block-notice"_s));

    // Its one button leads back to the program, still with its "?" to fill in.
    game().press(u"btnReject"_s, u"emptyBlockPopup"_s);
    QTRY_VERIFY(!game().shows(u"emptyBlockPopup"_s));
    QTRY_COMPARE(game().visible(), QStringList{u"gameplay"_s});
    QCOMPARE(screen().state(), u"STATE_GAMEPLAY"_s);
    QVERIFY(game().engine().isAnyEmptyBlock());
    QCOMPARE(whyNotSeen(u"blockInPath0"_s), QString());
}

void TestGameplayTools::callPopupNamesItsParameterAndStartsEmpty()
{
    // Level 389 allows functions with parameters; the child makes F1 with a and b.
    openOnlyLevel(389);
    if (QTest::currentTestFailed())
        return;
    game().press(u"functionCategoryButton"_s);
    game().press(u"addFunctionButton"_s);
    QTRY_VERIFY(game().shows(u"functionParametersPopup"_s));
    game().press(u"letter_a"_s, u"functionParametersPopup"_s);
    game().press(u"letter_b"_s, u"functionParametersPopup"_s);
    game().press(u"btnAccept"_s, u"functionParametersPopup"_s);
    QTRY_VERIFY(!game().shows(u"functionParametersPopup"_s));
    // The new function opens in the strip; "Wróć do programu" leads back to the main program,
    // whose palette offers the call of F1.
    QTRY_VERIFY(game().shows(u"navigationCenter_buttonSwitch"_s));
    game().press(u"navigationCenter_buttonSwitch"_s);
    game().press(u"functionCategoryButton"_s);
    QTRY_VERIFY(game().shows(u"functionF1EditBlock"_s));

    // The value in the header band (an empty text takes no width, so it is read, not seen).
    const auto shownValue = [&]() {
        QQuickItem *popup = game().item(u"functionPopup"_s);
        QQuickItem *value = popup ? popup->findChild<QQuickItem *>(u"popupHeaderValue"_s) : nullptr;
        return value ? value->property("text").toString() : u"(no value shown)"_s;
    };
    const auto callF1 = [&](const QString &digit, const QString &digitB) {
        game().press(u"functionF1EditBlock"_s, {}, 0.25);
        QTRY_VERIFY(game().shows(u"functionPopup"_s));
        QQuickItem *caption = game().item(u"popupHeaderText"_s, u"functionPopup"_s);
        QVERIFY2(caption, "the call popup shows its caption");
        QCOMPARE(whyNotSeen(u"popupHeaderText"_s, u"functionPopup"_s), QString());
        QCOMPARE(caption->property("text").toString(), u"Parametr a: "_s);
        QCOMPARE(shownValue(), QString());
        game().press(u"key_"_s + digit, u"functionPopup"_s);
        QCOMPARE(shownValue(), digit);
        game().press(u"parameter_b"_s, u"functionPopup"_s);
        QTRY_COMPARE(caption->property("text").toString(), u"Parametr b: "_s);
        QCOMPARE(shownValue(), QString());
        game().press(u"key_"_s + digitB, u"functionPopup"_s);
    };
    callF1(u"2"_s, u"4"_s);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game().shots(u"onscreen-call-popup-caption"_s));
    game().press(u"btnAccept"_s, u"functionPopup"_s);
    QTRY_VERIFY(!game().shows(u"functionPopup"_s));
    // A second call starts empty: its first digit is the value, not one added to the last call's.
    callF1(u"3"_s, u"5"_s);
    if (QTest::currentTestFailed())
        return;
    game().press(u"btnAccept"_s, u"functionPopup"_s);
    QTRY_VERIFY(!game().shows(u"functionPopup"_s));

    QCOMPARE(strip()->count(), 2);
    const auto values = [&](int row) {
        QStringList list;
        for (const QVariant &entry : strip()->at(row)->paramValues().mid(1))
            list << entry.toMap().value(u"value"_s).toString();
        return list;
    };
    QCOMPARE(values(0), (QStringList{u"2"_s, u"4"_s}));
    QCOMPARE(values(1), (QStringList{u"3"_s, u"5"_s}));

    // A call opened again shows what it holds, and its first digit, on each parameter, takes
    // the place of that value, as in the step and loop popups; the next digits are added.
    const auto reopen = [&](int row) {
        const QString block = u"blockInPath%1"_s.arg(row);
        game().press(block, {}, 0.1);
        game().press(u"callValue_a"_s, block);
        QTRY_VERIFY(game().shows(u"functionPopup"_s));
    };
    reopen(0);
    QCOMPARE(shownValue(), u"2"_s);
    game().press(u"key_9"_s, u"functionPopup"_s);
    QCOMPARE(shownValue(), u"9"_s);
    game().press(u"parameter_b"_s, u"functionPopup"_s);
    QCOMPARE(shownValue(), u"4"_s);
    game().press(u"key_1"_s, u"functionPopup"_s);
    game().press(u"key_2"_s, u"functionPopup"_s);
    QCOMPARE(shownValue(), u"12"_s);
    game().press(u"btnAccept"_s, u"functionPopup"_s);
    QTRY_VERIFY(!game().shows(u"functionPopup"_s));
    QCOMPARE(values(0), (QStringList{u"9"_s, u"12"_s}));
    reopen(0);
    QCOMPARE(shownValue(), u"9"_s);
    game().press(u"key_3"_s, u"functionPopup"_s);
    QCOMPARE(shownValue(), u"3"_s);
    QCOMPARE(whyNotSeen(u"popupHeaderValue"_s, u"functionPopup"_s), QString());
    QVERIFY(game().shots(u"onscreen2-call-popup-93"_s));
    game().press(u"btnAccept"_s, u"functionPopup"_s);
    QTRY_VERIFY(!game().shows(u"functionPopup"_s));
    QCOMPARE(values(0), (QStringList{u"3"_s, u"12"_s}));
}

void TestGameplayTools::stripWaitsDimmedUnderTheRepairButton()
{
    // Level 9: one step right from the start is water.
    game().openLevel(9);
    if (QTest::currentTestFailed())
        return;
    game().press(u"blockMoveRightButton"_s);
    game().press(u"blockMoveDownButton"_s);
    QCOMPARE(whyNotSeen(u"blockInPath0"_s), QString());
    game().pressPlay();
    QVERIFY2(game().runUntilShown(u"errorPopup"_s), "the wrong-code dialog opens");
    game().press(u"btnBack"_s, u"errorPopup"_s);
    game().advance(1000);
    QTRY_VERIFY(game().shows(u"repairOverlay"_s));

    // The strip's blocks lie under its dimming mask: a press neither selects nor removes one.
    QVERIFY2(whyNotSeen(u"blockInPath0"_s).contains(u"covered"_s), qPrintable(whyNotSeen(u"blockInPath0"_s)));
    auto &blocks = *game().shared<BlocksController>(u"zr_blocksController"_s);
    QObject *selectedBefore = blocks.selectedBlockObject();
    game().press(u"blockInPath0"_s);
    QCOMPARE(blocks.selectedBlockObject(), selectedBefore);
    QCOMPARE(strip()->count(), 2);
    QVERIFY(game().shots(u"onscreen-repair-dimmed"_s));

    // The repair button gives the strip back.
    game().press(u"repairCodeButton"_s);
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(!game().shows(u"repairOverlay"_s));
    QTRY_COMPARE(whyNotSeen(u"blockInPath0"_s), QString());
}

void TestGameplayTools::winDialogCloseButtonBringsBackTheRulerAndHelp()
{
    winLevelZero();
    if (QTest::currentTestFailed())
        return;
    game().press(u"btnBackObj"_s, u"winPopup"_s);
    game().advance(1000);
    QTRY_VERIFY(!game().shows(u"winPopup"_s));
    QTRY_COMPARE(screen().state(), u"STATE_GAMEPLAY"_s);
    QTRY_COMPARE(whyNotSeen(u"buttonRuller"_s, u"toolbarTopObj"_s), QString());
    QCOMPARE(whyNotSeen(u"buttonHelp"_s, u"toolbarTopObj"_s), QString());
    // The winning program is back on the strip, ready for another run.
    QCOMPARE(strip()->count(), 1);
    QCOMPARE(whyNotSeen(u"run_button"_s), QString());
}

void TestGameplayTools::loadingScreenTakesThePressesMeantForTheLevel()
{
    winLevelZero();
    if (QTest::currentTestFailed())
        return;
    // "Następny poziom": level 1 opens behind the loading screen.
    QQuickItem *palette = game().item(u"blockMoveRightButton"_s);
    QQuickItem *play = game().item(u"run_button"_s);
    QVERIFY(palette && play);
    // Where they are drawn now: the next level's palette makes its blocks anew.
    const auto centre = [](QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    const QPoint paletteAt = centre(palette);
    const QPoint playAt = centre(play);
    game().press(u"btnNextLevel"_s, u"winPopup"_s);
    game().advance(100);
    QTRY_VERIFY(game().shows(u"loadingScreen"_s));
    game().advance(LoadingSequence::kFirstStepMs);
    QTRY_COMPARE(game().root().game().levelUrl().endsWith(u"basic-1.json"_s), true);
    QVERIFY(game().shows(u"loadingScreen"_s));
    const int blocksBefore = strip()->count();
    QVERIFY2(whyNotSeen(u"blockMoveRightButton"_s).contains(u"covered"_s), qPrintable(whyNotSeen(u"blockMoveRightButton"_s)));
    // The child clicks where the palette's block and Play were: nothing reaches the level.
    QTest::mouseClick(&game().window(), Qt::LeftButton, Qt::NoModifier, paletteAt);
    QTest::qWait(220);
    game().clock().advance(PlayButton::guardMs);
    QTest::mouseClick(&game().window(), Qt::LeftButton, Qt::NoModifier, playAt);
    QTest::qWait(220);
    game().clock().runDeferred();
    QCOMPARE(strip()->count(), blocksBefore);
    QVERIFY(!game().shared<StepRunner>(u"runner"_s)->running());
    QVERIFY(game().shows(u"loadingScreen"_s));
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(!game().shows(u"loadingScreen"_s));
    QCOMPARE(strip()->count(), blocksBefore);
}

void TestGameplayTools::exitConfirmationHoldsTheRun_data()
{
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("screensAfter");
    QTest::addColumn<bool>("dialogAfter");
    const QString exit = u"btnClose"_s;
    QTest::newRow("X, back to the game") << exit << u"exitBackToGame"_s << u"exitBackToGame"_s
                                         << QStringList{u"gameplay"_s} << true;
    QTest::newRow("X, choose a level") << exit << u"exitBackToGame"_s << u"btnChooseLevel"_s
                                       << QStringList{u"gameplay"_s, u"levelList"_s} << false;
    QTest::newRow("X, main menu") << exit << u"exitBackToGame"_s << u"exitQuit"_s << QStringList{u"welcome"_s} << false;
    QTest::newRow("the level list, closed") << u"buttonLevelChoose"_s << u"levelListClose"_s << u"levelListClose"_s
                                            << QStringList{u"gameplay"_s} << true;
}

void TestGameplayTools::exitConfirmationHoldsTheRun()
{
    // The top bar's X or its level list during a run on level 0: the run waits under the
    // confirmation or the list, however long the child reads it; back in the game it goes on to
    // its one dialog, and a level left ends it with none.
    QFETCH(QString, cover);
    QFETCH(QString, shown);
    QFETCH(QString, answer);
    QFETCH(QStringList, screensAfter);
    QFETCH(bool, dialogAfter);
    openLevelZero();
    for (int i = 0; i < 5; ++i)
        game().press(u"blockMoveRightButton"_s);
    game().pressPlay();
    game().advance(700);
    auto *runner = qobject_cast<StepRunner *>(game().root().object(u"runner"_s));
    QVERIFY(runner && runner->running());
    game().press(cover);
    QTRY_COMPARE(whyNotSeen(shown), QString());
    QQuickItem *hero = game().item(u"main"_s);
    QVERIFY(hero);
    const QPointF heroAt = hero->mapToScene(QPointF());
    for (int i = 0; i < 60; ++i)
        game().clock().advance(1000);
    QTest::qWait(100);
    QCOMPARE(hero->mapToScene(QPointF()), heroAt);
    QVERIFY2(!game().shows(u"winPopup"_s), "no dialog opens over the confirmation");
    QCOMPARE(whyNotSeen(shown), QString());
    if (dialogAfter && cover == u"btnClose"_s)
        QVERIFY(game().shots(u"onscreen2-exit-during-run"_s));

    game().press(answer);
    const bool won = game().runUntilShown(u"winPopup"_s, 60 * 1000);
    QCOMPARE(won, dialogAfter);
    QTRY_COMPARE(game().visible(), screensAfter);
    QVERIFY(!game().shows(u"viewExitConfirmation"_s));
    if (dialogAfter) {
        QCOMPARE(whyNotSeen(u"btnNextLevel"_s, u"winPopup"_s), QString());
        return;
    }
    QVERIFY(!runner->running());
    // The level opened again is the child's to edit, with the program as it was left.
    if (screensAfter.contains(u"welcome"_s))
        game().press(u"btnStart"_s);
    game().openListedLevel(0);
    game().press(u"tooltipSkip"_s);
    game().advance(1000);
    QVERIFY(!game().shows(u"winPopup"_s));
    // Five steps right are kept as one step of five.
    QCOMPARE(strip()->count(), 1);
    QCOMPARE(strip()->at(0)->text(), u"5"_s);
    QCOMPARE(whyNotSeen(u"blockInPath0"_s), QString());
    QCOMPARE(whyNotSeen(u"run_button"_s), QString());
}

void TestGameplayTools::anotherLevelFromTheListEndsTheRunWithoutItsDialog()
{
    // Two steps right on level 0 stop short of the flag. During the run the child opens the
    // level list, reads it a long while and goes to level 1: level 0's run ends there, and no
    // dialog of it opens over the list, over level 1's help or over level 1 however long the
    // child stays.
    openLevelZero();
    for (int i = 0; i < 2; ++i)
        game().press(u"blockMoveRightButton"_s);
    game().pressPlay();
    game().advance(700);
    auto *runner = qobject_cast<StepRunner *>(game().root().object(u"runner"_s));
    QVERIFY(runner && runner->running());
    game().press(u"buttonLevelChoose"_s);
    QTRY_COMPARE(whyNotSeen(u"levelListClose"_s), QString());
    const QStringList outcomes{u"gameOverPopup"_s, u"losePopup"_s, u"errorPopup"_s, u"descriptedErrorPopup"_s,
                               u"winPopup"_s};
    const auto noOutcome = [&] {
        for (const QString &name : outcomes) {
            if (game().shows(name))
                return name;
        }
        return QString();
    };
    // The child reads the list a long while: the run, held under it, ends in no dialog yet.
    for (int i = 0; i < 60; ++i)
        game().clock().advance(1000);
    QTest::qWait(100);
    QCOMPARE(noOutcome(), QString());
    game().press(u"levelEntry1"_s, {}, 0.1);
    game().press(u"btnGo1"_s);
    game().advance(LoadingSequence::kFirstStepMs);
    game().advance(LoadingSequence::kDurationMs);
    QCOMPARE(noOutcome(), QString());
    QTRY_VERIFY(game().shows(u"btnGoPlay"_s));
    game().press(u"btnGoPlay"_s);
    QTRY_COMPARE(game().visible(), QStringList{u"gameplay"_s});
    QVERIFY(game().root().game().levelUrl().endsWith(u"basic-1.json"_s));
    for (int i = 0; i < 60; ++i)
        game().clock().advance(1000);
    QTest::qWait(100);
    QCOMPARE(noOutcome(), QString());
    QVERIFY(!runner->running());
    QCOMPARE(game().visible(), QStringList{u"gameplay"_s});
    QCOMPARE(whyNotSeen(u"run_button"_s), QString());
}

void TestGameplayTools::helpBackAfterTheNextLevelMarksThatLevel()
{
    // "Następny poziom" from the win on level 0 opens level 1's help; its "Wstecz" leads to the
    // level list with level 1 marked and offering Go.
    winLevelZero();
    if (QTest::currentTestFailed())
        return;
    game().press(u"btnNextLevel"_s, u"winPopup"_s);
    game().advance(LoadingSequence::kFirstStepMs);
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(game().shows(u"btnGoBack"_s));
    game().press(u"btnGoBack"_s);
    QTRY_VERIFY(game().visible().contains(u"levelList"_s));
    QCOMPARE(whyNotSeen(u"btnGo1"_s, u"levelEntry1"_s), QString());
    QCOMPARE(whyNotSeen(u"playMark"_s, u"levelEntry1"_s), QString());
    QVERIFY2(!game().shows(u"btnGo0"_s), "level 0 is no longer the marked one");
    game().press(u"btnGo1"_s);
    game().advance(LoadingSequence::kFirstStepMs);
    game().advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY(game().root().game().levelUrl().endsWith(u"basic-1.json"_s));
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestGameplayTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gameplaytools.moc"
