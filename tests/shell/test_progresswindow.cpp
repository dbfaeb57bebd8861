// The kept progress as a child meets it: the game's own window, started, played and ended three
// times over one data folder. A level won and another left with a program are found again at
// the next start; after the reset nothing of them is. When the progress cannot be kept (its
// file could not be used, the disk is full) the main menu says so, once.
#include "../support/fulldisk.h"
#include "gamewindow.h"

#include "editor/editorcontroller.h"
#include "game/game.h"
#include "screens/progress.h"
#include "shell/standalonehost.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A level with two coins to gather and no tutorial, won with its reference solution; the level
// after it, left with a program of the child's own.
constexpr int kWonLevel = 10;
constexpr int kLeftLevel = 11;

QJsonObject stateIn(const QTemporaryDir &data)
{
    QFile file(data.filePath(StandaloneHost::kFileName));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT
private slots:
    void progressIsFoundAgainUntilTheReset();
    void aFileThatCouldNotBeUsedIsSaidOnTheMenuOnce();
    void aFullDiskIsSaidOnTheMenu();

private:
    // The level list from the menu, scrolled until the entry of `level` shows.
    void showListedEntry(GameWindow &game, int level);
    // The entry of `level` shows its done mark.
    bool doneMarkShows(GameWindow &game, int level);
};

namespace {

// Whether the centre of `item` lies in the level list's visible part.
bool inListView(GameWindow &game, QQuickItem *item)
{
    QQuickItem *list = game.item(u"levelListView"_s);
    if (!item || !list)
        return false;
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    return shown.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

} // namespace

void TestProgressWindow::showListedEntry(GameWindow &game, int level)
{
    const QString entry = u"levelEntry%1"_s.arg(level);
    for (int i = 0; i < 20 && !inListView(game, game.item(entry)); ++i) {
        game.press(u"levelListDown"_s);
        QTest::qWait(300);
    }
    QVERIFY2(inListView(game, game.item(entry)), qPrintable(entry + u" never scrolled into view"_s));
}

bool TestProgressWindow::doneMarkShows(GameWindow &game, int level)
{
    return inListView(game, game.item(u"doneMark"_s, u"levelEntry%1"_s.arg(level)));
}

void TestProgressWindow::progressIsFoundAgainUntilTheReset()
{
    QTemporaryDir data;
    const GameStart start{.dataFolder = data.path()};
    {
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        // The level won with its reference solution, loaded by the developer's keys.
        game.openLevel(kWonLevel);
        for (const Qt::Key key : {Qt::Key_J, Qt::Key_Y, Qt::Key_H, Qt::Key_L, Qt::Key_J, Qt::Key_Y, Qt::Key_H})
            QTest::keyClick(&game.window(), key, Qt::ControlModifier);
        QVERIFY(!game.root().editorController().isDeveloperMode());
        game.pressPlay();
        QVERIFY2(game.runUntilShown(u"winPopup"_s, 120 * 1000), "the level is won");
        QCOMPARE(game.root().game().coinsEarned(), 2);
        // Select Level marks it done and opens the list over the level.
        game.press(u"btnChooseLevel"_s, u"winPopup"_s);
        QTRY_VERIFY(game.shows(u"viewLevelList"_s));
        // (Its entry carries the play mark while the level lies beneath the list.)
        QVERIFY(game.view().levelDoneIndex().contains(kWonLevel));

        // The next level, left to the menu with two blocks of the child's own.
        game.openListedLevel(kLeftLevel);
        game.press(u"blockMoveRightButton"_s);
        game.press(u"blockMoveDownButton"_s);
        QCOMPARE(game.stripNames(), (QStringList{u"move-right"_s, u"move-down"_s}));
        game.press(u"btnClose"_s, u"viewGameplay"_s);
        game.press(u"exitQuit"_s);
        QTRY_VERIFY(game.view().mainMenuVisible());
    }
    // What the game wrote, under the hosting player's keys.
    const QJsonObject kept = stateIn(data);
    QCOMPARE(kept.value(u"doneLevelsArray"_s).toArray(), QJsonArray{kWonLevel});
    QCOMPARE(kept.value(u"coinsEarned"_s).toInt(), 2);
    QVERIFY(kept.value(u"savedCode%1"_s.arg(kLeftLevel)).isString());

    {
        // The next start: the done mark, the coins and the program are back.
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        QCOMPARE(game.root().game().coinsEarned(), 2);
        game.press(u"btnStart"_s);
        showListedEntry(game, kWonLevel);
        QVERIFY2(doneMarkShows(game, kWonLevel), "the won level is marked done");
        QVERIFY(!doneMarkShows(game, kLeftLevel));
        QVERIFY(game.shots(u"progress-kept-level-list"_s));
        // The marks are the progress's: the restored one, and one it gains, show on the list and
        // are the game's finished levels too.
        QCOMPARE(game.root().progress().doneLevels(), QVariantList{kWonLevel});
        game.root().progress().markFinished(kLeftLevel);
        QTRY_VERIFY2(doneMarkShows(game, kLeftLevel), "a level the progress holds as finished is marked done");
        QCOMPARE(game.root().game().doneLevelsArray(), (QVariantList{kWonLevel, kLeftLevel}));
        game.openListedLevel(kLeftLevel);
        QCOMPARE(game.stripNames(), (QStringList{u"move-right"_s, u"move-down"_s}));
        QVERIFY2(game.item(u"blockInPath1"_s), "the program's second block is drawn on the strip");
        QVERIFY(game.shots(u"progress-kept-program"_s));

        // Levels, then the reset and its confirmation on the list.
        game.press(u"btnClose"_s, u"viewGameplay"_s);
        game.press(u"btnChooseLevel"_s, u"viewExitConfirmation"_s);
        QTRY_VERIFY(game.shows(u"viewLevelList"_s));
        game.press(u"btnResetLevels"_s);
        game.press(u"resetLevelsConfirm"_s);
        QTRY_VERIFY(!game.shows(u"viewResetLevels"_s));
        QCOMPARE(game.root().game().coinsEarned(), 0);
        showListedEntry(game, kWonLevel);
        QVERIFY(!doneMarkShows(game, kWonLevel));
    }
    QCOMPARE(stateIn(data), (QJsonObject{{u"showFirstStep"_s, true}, {u"showAppDownload"_s, true},
                                         {u"doneLevelsArray"_s, QJsonArray()}}));

    // After the reset nothing is back.
    GameWindow game(start);
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    QCOMPARE(game.root().game().coinsEarned(), 0);
    game.press(u"btnStart"_s);
    showListedEntry(game, kWonLevel);
    QVERIFY(!doneMarkShows(game, kWonLevel));
    game.openListedLevel(kLeftLevel);
    QCOMPARE(game.stripNames(), QStringList());
}

void TestProgressWindow::aFileThatCouldNotBeUsedIsSaidOnTheMenuOnce()
{
    QTemporaryDir data;
    {
        QFile file(data.filePath(StandaloneHost::kFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"doneLevelsArray\": [0, 1");
    }
    GameWindow game({.dataFolder = data.path()});
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    QQuickItem *notice = game.item(u"progressNotKeptNotice"_s);
    QVERIFY2(notice, "the main menu says that the progress is not kept");
    QCOMPARE(notice->property("text").toString(), u"Nie udało się zachować postępów w grze."_s);
    QCOMPARE(test::whyNotSeen(game.window(), notice), QString());
    QVERIFY(!game.shot(u"progress-not-kept-notice"_s).isEmpty());
    game.resize(QSize(1024, 768));
    QCOMPARE(test::whyNotSeen(game.window(), notice), QString());
    QCOMPARE(test::whyNotSeen(game.window(), game.item(u"btnEnd"_s)), QString());
    QVERIFY(!game.shot(u"progress-not-kept-notice-1024x768"_s).isEmpty());
    game.resize(QSize(1920, 1080));

    // Seen once: back on the menu from the level list, the line is gone.
    game.press(u"btnStart"_s);
    QTRY_VERIFY(game.shows(u"viewLevelList"_s));
    game.press(u"levelListClose"_s);
    QTRY_VERIFY(game.view().mainMenuVisible());
    QVERIFY(game.item(u"btnStart"_s));
    QVERIFY(!game.shows(u"progressNotKeptNotice"_s));
}

void TestProgressWindow::aFullDiskIsSaidOnTheMenu()
{
    test::FullDisk disk;
    GameWindow game({.language = u"en"_s, .dataFolder = disk.folder()});
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    QVERIFY(!game.shows(u"progressNotKeptNotice"_s));
    game.openLevel(kLeftLevel);
    game.press(u"blockMoveRightButton"_s);
    // The disk is full when the child leaves the level with a program of its own.
    game.press(u"btnClose"_s, u"viewGameplay"_s);
    QVERIFY(disk.fill(64));
    game.press(u"exitQuit"_s);
    disk.free();
    QTRY_VERIFY(game.view().mainMenuVisible());
    QQuickItem *notice = game.item(u"progressNotKeptNotice"_s);
    QVERIFY2(notice, "the main menu says that the progress is not kept");
    QCOMPARE(notice->property("text").toString(), u"The game could not keep your progress."_s);
    QCOMPARE(test::whyNotSeen(game.window(), notice), QString());
    QVERIFY(!game.shot(u"progress-not-kept-notice-en"_s).isEmpty());
}

QTEST_MAIN(TestProgressWindow)
#include "test_progresswindow.moc"
