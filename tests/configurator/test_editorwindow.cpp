// The level editor on the game's own window, as a developer uses it: the developer mode switched
// with the hidden keys, a level opened from the level list's edit button, palette entries
// dragged and clicked onto the board, a new board, and the level saved and opened again.
#include "gamewindow.h"
#include "../support/badlevelfiles.h"

#include "board/boardmodel.h"
#include "board/instructionmodel.h"
#include "board/settingsmodel.h"
#include "characters/boardpanel.h"
#include "characters/ghost.h"
#include "configurator/editedlevel.h"
#include "configurator/ghostrecorder.h"
#include "configurator/leveleditor.h"
#include "configurator/levelfiles.h"
#include "configurator/levelsettingspanel.h"
#include "configurator/palettemodel.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "gameplay/gameplayscreen.h"
#include "screens/viewroot.h"

#include "levelcheck.h"
#include "plunio_qml_plugins.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>


using namespace Qt::StringLiterals;

class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<GameWindow>(); }
    void cleanup() { m_game.reset(); }
    void aLevelIsEditedSavedAndOpenedAgain();
    void elementsAreConfiguredInTheirDialogs();
    void settingsGhostAndHelpPagesAreSavedPlayedAndOpenedAgain();
    void randomFieldsHeroesAndMovingThingsInTheirDialogs();
    void aPlayedEditIsSavedWithItsSolution();
    void aSolutionThatDoesNotWinIsSavedOnlyWhenConfirmed();
    void keysAFileLacksTakeTheirStartValues();
    void theOpenDialogListsLevelFilesAloneInPolish();
    void aLevelTooLargeOrWrongIsRefusedThroughOpen();
    void aLevelPlayedFromTheTopBarPencilLeadsBack();
    void theToolboxIsEditedWithItsEyes();
    void theEditorReadsInEitherLanguageInASmallWindow_data();
    void theEditorReadsInEitherLanguageInASmallWindow();

private:
    GameWindow &game() { return *m_game; }
    plunio::BoardModel &board() { return *game().shared<plunio::BoardModel>(u"boardModel"_s); }
    // Drags the palette entry onto the cell with real presses and moves: the entry's top-left
    // corner, which carries the drop, ends a quarter cell inside the cell.
    void drag(const QString &entryName, int cell);
    // Turns the mouse wheel over the list until the entry is wholly in view.
    void scrollIntoView(const QString &listName, const QString &entryName);
    // Opens the editor's Open dialog and goes to the folder with its own controls: up out of the
    // folder it shows until that holds the folder, then down the folders to it.
    void browseTo(const QString &folder);
    // Opens the level file through the Open dialog: its folder browsed to, the file pressed, Open.
    void openThroughDialog(const QString &file);
    // The folder the Open dialog shows.
    QString openDialogFolder() { return game().item(u"levelOpenDialogFolder"_s)->property("text").toString(); }
    // The notice that a save worked, with the file's name, read and closed.
    void savedNoticeSays(const QString &words);
    // Saves through the editor's Save As dialog, which the last press opened, with its own
    // controls: the name field typed into (replacing what it holds) and Save, or Return.
    void saveThroughDialog(const QString &name, bool withReturn = false);
    // Types the text into the window's focused item, key by key.
    void type(const QString &text);
    void openEditorOnLevel(int index);
    // Picks the cells in the board selection dialog, which the last press opened, and confirms.
    void pickOnBoard(const QList<int> &cells);

    // The three palette titles stand side by side inside the palettes without running into each
    // other, broken only between words (or at a hyphen they draw), never inside one.
    void paletteTitlesReadWhole();

    // Each choice of the settings panel's finish list reads on one line inside the panel, and
    // the choices stand evenly, the chosen (bold) one as the others.
    void finishChoicesReadOnOneLine();

    // The item's rectangle in the window's coordinates; for a text, `painted` takes the width
    // its letters take rather than the room it was given.
    QRectF sceneRect(const QString &name, bool painted = false);

    std::unique_ptr<GameWindow> m_game;
};

QRectF TestEditorWindow::sceneRect(const QString &name, bool painted)
{
    QQuickItem *item = game().item(name);
    if (!item)
        return {};
    const qreal width = painted ? item->property("contentWidth").toReal() : item->width();
    return item->mapRectToScene(QRectF(0, 0, width, item->height()));
}

void TestEditorWindow::paletteTitlesReadWhole()
{
    const QRectF panel = sceneRect(u"editorPalettes"_s);
    QRectF before;
    for (const QString &palette : {u"FIELDS"_s, u"MODIFICATORS"_s, u"ITEMS"_s}) {
        QQuickItem *title = game().item(u"paletteTitle"_s + palette);
        QVERIFY(title);
        const QRectF drawn = sceneRect(u"paletteTitle"_s + palette, true);
        const QString text = title->property("text").toString();
        const QString what = palette + u" \""_s + text + u"\" at "_s + QString::number(game().window().width());
        QVERIFY2(!drawn.isEmpty() && drawn.left() >= before.right(), qPrintable(what + u" overlaps the title before it"_s));
        QVERIFY2(panel.contains(drawn), qPrintable(what + u" reaches out of the palettes"_s));
        const int words = int(text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).size());
        QVERIFY2(title->property("lineCount").toInt() <= words, qPrintable(what + u" breaks inside a word"_s));
        before = drawn;
    }
}

void TestEditorWindow::finishChoicesReadOnOneLine()
{
    const QRectF panel = sceneRect(u"levelSettingsPanel"_s);
    QVERIFY(!panel.isEmpty());
    qreal height = -1;
    for (const QString &choice : {u"any"_s, u"plunio"_s, u"vovodivu"_s, u"all"_s, u"all-same-time"_s}) {
        const QString name = u"settingsFinish_"_s + choice;
        QQuickItem *button = game().item(name);
        QVERIFY2(button, qPrintable(name));
        const auto *label = button->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        const QString what = name + u" \""_s + label->property("text").toString() + u"\" needs "_s
                             + QString::number(label->implicitWidth()) + u" of "_s + QString::number(label->width())
                             + u" in a panel "_s + QString::number(panel.width()) + u" wide"_s;
        QVERIFY2(label->property("lineCount").toInt() == 1 && label->implicitWidth() <= label->width(), qPrintable(what));
        const QRectF drawn = sceneRect(name);
        QVERIFY2(drawn.left() >= panel.left() && drawn.right() <= panel.right(), qPrintable(what));
        if (height < 0)
            height = button->height();
        QVERIFY2(qFuzzyCompare(button->height(), height), qPrintable(name + u" stands higher than the other choices"_s));
    }
}

void TestEditorWindow::scrollIntoView(const QString &listName, const QString &entryName)
{
    QQuickItem *list = game().item(listName);
    QVERIFY(list);
    for (int i = 0; i < 40; ++i) {
        // Entries far below the view are not made yet.
        QQuickItem *entry = plunio::test::lastVisibleItem(list, entryName);
        // A list scrolls by whole pixels: an entry may end a fraction of one below the view.
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).adjusted(0, -1, 0, 1);
        if (entry && shown.contains(entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()))))
            return;
        const QPointF at = shown.center();
        // Up towards an entry above the view, down otherwise.
        const bool up = entry && entry->mapRectToScene(QRectF(0, 0, 1, 1)).top() < shown.top();
        const int turn = up ? 1 : -1;
        QWheelEvent wheel(at, at, QPoint(0, 40 * turn), QPoint(0, 120 * turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Each turn needs a later time than the last, or the list takes it for the same one.
        static quint64 clock = 1000;
        clock += 400;
        wheel.setTimestamp(clock);
        QGuiApplication::sendEvent(&game().window(), &wheel);
        QTest::qWait(150);
    }
    QFAIL(qPrintable(entryName + u" never scrolled into view"_s));
}

void TestEditorWindow::drag(const QString &entryName, int cell)
{
    QQuickItem *entry = game().item(entryName);
    QQuickItem *target = game().item(u"editorCell"_s + QString::number(cell));
    QVERIFY2(entry && target, qPrintable(u"no "_s + entryName + u" or cell "_s + QString::number(cell)));
    plunio::test::waitForFrame(game().window());
    const QPointF grip(entry->width() / 2, entry->height() / 2);
    const QPoint from = entry->mapToScene(grip).toPoint();
    // Aimed at where the cell is drawn at each step, as an eye follows it: a screen made just
    // now may still take its final layout in the next frame.
    const auto aim = [&] {
        return (target->mapToScene(QPointF(target->width() / 4, target->height() / 4)) + grip).toPoint();
    };
    QQuickWindow &w = game().window();
    QTest::mousePress(&w, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&w, from + (aim() - from) * step / 12);
        QTest::qWait(15);
    }
    QTest::mouseRelease(&w, Qt::LeftButton, {}, aim());
    QTest::qWait(100);
}

void TestEditorWindow::browseTo(const QString &folder)
{
    game().press(u"btnOpenLevel"_s);
    QTRY_VERIFY(game().shows(u"levelOpenDialogOk"_s));
    QVERIFY(!game().item(u"levelOpenDialogOk"_s)->isEnabled()); // nothing chosen yet
    const auto holds = [&folder](const QString &above) {
        return folder == above || folder.startsWith(above.endsWith(u'/') ? above : above + u'/');
    };
    for (int up = 0; up < 40 && !holds(openDialogFolder()); ++up)
        game().press(u"levelOpenDialogUp"_s);
    QVERIFY2(holds(openDialogFolder()), qPrintable(openDialogFolder() + u" does not lead to "_s + folder));
    for (const QString &down : folder.mid(openDialogFolder().size()).split(u'/', Qt::SkipEmptyParts)) {
        scrollIntoView(u"levelOpenDialogEntries"_s, u"levelOpenEntry_"_s + down);
        if (QTest::currentTestFailed())
            return;
        const QString before = openDialogFolder();
        game().press(u"levelOpenEntry_"_s + down);
        QTRY_VERIFY(openDialogFolder() != before);
    }
    QCOMPARE(openDialogFolder(), folder);
}

void TestEditorWindow::openThroughDialog(const QString &file)
{
    browseTo(QFileInfo(file).absolutePath());
    if (QTest::currentTestFailed())
        return;
    const QString entry = u"levelOpenEntry_"_s + QFileInfo(file).fileName();
    scrollIntoView(u"levelOpenDialogEntries"_s, entry);
    if (QTest::currentTestFailed())
        return;
    game().press(entry);
    QCOMPARE(game().item(u"levelOpenDialogChosen"_s)->property("text").toString(), QFileInfo(file).absoluteFilePath());
    game().press(u"levelOpenDialogOk"_s);
    QTRY_VERIFY(!game().shows(u"levelOpenDialogOk"_s));
}

void TestEditorWindow::savedNoticeSays(const QString &words)
{
    QTRY_VERIFY2(game().shows(u"levelSavedNoticeText"_s),
                 qPrintable(u"no notice of the save: "_s + game().shared<plunio::EditedLevel>(u"editedLevel"_s)->notice()));
    const QString notice = game().item(u"levelSavedNoticeText"_s)->property("text").toString();
    QVERIFY2(notice.contains(words), qPrintable(notice));
    game().press(u"levelSavedNoticeOk"_s);
    QTRY_VERIFY(!game().shows(u"levelSavedNoticeText"_s));
}

void TestEditorWindow::type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(&game().window(), c.toLatin1());
}

void TestEditorWindow::saveThroughDialog(const QString &name, bool withReturn)
{
    QTRY_VERIFY(game().shows(u"levelSaveDialogName"_s));
    game().press(u"levelSaveDialogName"_s);
    QTest::keySequence(&game().window(), QKeySequence::SelectAll);
    type(name);
    QTest::qWait(50);
    if (withReturn)
        QTest::keyClick(&game().window(), Qt::Key_Return);
    else
        game().press(u"levelSaveDialogOk"_s);
    QTRY_VERIFY(!game().shows(u"levelSaveDialogName"_s));
}

void TestEditorWindow::pickOnBoard(const QList<int> &cells)
{
    QTRY_VERIFY(game().shows(u"selectBoardOk"_s));
    for (const int cell : cells)
        game().press(u"selectCell"_s + QString::number(cell));
    game().press(u"selectBoardOk"_s);
    QTRY_VERIFY(!game().shows(u"selectBoardOk"_s));
}

void TestEditorWindow::openEditorOnLevel(int index)
{
    // Ctrl+J, Ctrl+Y, Ctrl+H switches the developer mode on.
    for (const Qt::Key key : {Qt::Key_J, Qt::Key_Y, Qt::Key_H})
        QTest::keyClick(&game().window(), key, Qt::ControlModifier);
    QVERIFY(game().root().editorController().isDeveloperMode());
    game().press(u"btnStart"_s);
    game().press(u"btnEditLevel"_s + QString::number(index));
    auto *screen = game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s);
    QTRY_COMPARE(screen->state(), u"STATE_EDITOR"_s);
    QTRY_VERIFY(game().shows(u"editorBoard"_s));
    QVERIFY(game().shows(u"editorPalettes"_s));
    QVERIFY(!game().shows(u"run_button"_s));
}

void TestEditorWindow::aLevelIsEditedSavedAndOpenedAgain()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(board().columns(), 10);
    QCOMPARE(board().at(31).type(), u"START"_s);
    QTRY_VERIFY(game().shows(u"editorHero31"_s));
    game().shot(u"level-editor"_s);

    // The finish dragged from the fields palette onto floor left of the start.
    drag(u"paletteEntryFIELDS_2"_s, 30);
    QCOMPARE(board().at(30).type(), u"END"_s);
    // A branch chosen in the items palette and clicked onto a cell; b1's start dragged while the
    // items palette is active.
    game().press(u"paletteEntryITEMS_0"_s);
    game().press(u"editorCell44"_s);
    QCOMPARE(board().at(44).item(), u"BRANCH"_s);
    scrollIntoView(u"paletteListFIELDS"_s, u"paletteEntryFIELDS_5"_s);
    drag(u"paletteEntryFIELDS_5"_s, 33);
    QCOMPARE(board().at(33).dataCharacter(), u"b1"_s);
    QTRY_VERIFY(game().shows(u"editorHero33"_s));
    game().press(u"editorCell45"_s);
    QCOMPARE(board().at(45).item(), u"BRANCH"_s);
    // Released with its corner outside the board, an entry places nothing.
    const QList<plunio::FieldRecord> placed = board().records();
    QQuickItem *entry = game().item(u"paletteEntryFIELDS_2"_s);
    QVERIFY(entry);
    const QPoint from = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint();
    QTest::mousePress(&game().window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(&game().window(), from + QPoint(0, 10 * step));
        QTest::qWait(15);
    }
    QTest::mouseRelease(&game().window(), Qt::LeftButton, {}, from + QPoint(0, 60));
    QTest::qWait(50);
    QCOMPARE(board().records(), placed);

    // Saved through the Save As dialog into a temporary folder; the top bar takes its name.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"saved"_s) && QDir(dir.path()).mkdir(u"broken"_s));
    const QString file = dir.filePath(u"saved/edited.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(file);
    auto *files = game().shared<plunio::LevelFiles>(u"levelFiles"_s);
    savedNoticeSays(u"edited.json"_s);
    QVERIFY(QFile::exists(file));
    QCOMPARE(files->currentFile(), file);
    QCOMPARE(game().item(u"textCenter"_s)->property("text").toString(), u"edited"_s);
    const QByteArray savedBytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // A new board of 10 x 5 fields the game does not draw, each outlined, under a new name.
    game().press(u"btnNewLevel"_s);
    QTRY_VERIFY(game().shows(u"newBoardOk"_s));
    QCOMPARE(game().item(u"newBoardColumns"_s)->property("value").toInt(), 10);
    QCOMPARE(game().item(u"newBoardRows"_s)->property("value").toInt(), 5);
    QCOMPARE(game().item(u"newBoardColumns"_s)->property("to").toInt(), 99);
    game().shot(u"level-editor-new-board"_s);
    game().press(u"newBoardOk"_s);
    QTRY_COMPARE(board().at(31).type(), u"INVISIBLE"_s);
    QCOMPARE(board().count(), 50);
    QTRY_VERIFY(!game().shows(u"editorHero31"_s));
    QTRY_VERIFY(game().shows(u"editorUndrawn49"_s));
    QCOMPARE(game().item(u"textCenter"_s)->property("text").toString(), u"Nowy poziom"_s);
    // Nothing of level 1's solution comes along.
    QCOMPARE(game().shared<plunio::Game>(u"game"_s)->property("validCode").toString(), u"{}"_s);
    game().shot(u"level-editor-new-level"_s);

    // Save after New asks for a file: the one saved before is not overwritten.
    game().press(u"btnSaveLevel"_s);
    QTRY_VERIFY(game().shows(u"levelSaveDialogName"_s));
    game().press(u"levelSaveDialogCancel"_s);
    QTRY_VERIFY(!game().shows(u"levelSaveDialogName"_s));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), savedBytes);
    }

    // Opened again: the saved board is back.
    openThroughDialog(file);
    QTRY_COMPARE(board().records(), placed);
    QCOMPARE(game().item(u"textCenter"_s)->property("text").toString(), u"edited"_s);

    // A file that cannot be read is reported on the screen, saying what is wrong with it.
    const QString broken = dir.filePath(u"broken/broken.json"_s);
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{");
    }
    openThroughDialog(broken);
    QTRY_VERIFY(game().shows(u"levelFileFailureText"_s));
    const QString failure = game().item(u"levelFileFailureText"_s)->property("text").toString();
    QVERIFY2(failure.contains(u"broken.json"_s) && failure.contains(u"nie jest plikiem poziomu"_s), qPrintable(failure));
    QCOMPARE(board().records(), placed);
    QCOMPARE(files->currentFile(), file);
    game().shot(u"level-editor-file-failure"_s);
    game().press(u"levelFileFailureOk"_s);

    game().resize(QSize(1280, 800));
    game().shot(u"level-editor-1280x800"_s);
}

void TestEditorWindow::elementsAreConfiguredInTheirDialogs()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    const QList<plunio::FieldRecord> before = board().records();

    // A chest dropped and cancelled changes nothing; dropped again and confirmed it holds the
    // strip's first item once.
    scrollIntoView(u"paletteListMODIFICATORS"_s, u"paletteEntryMODIFICATORS_7"_s);
    drag(u"paletteEntryMODIFICATORS_7"_s, 32);
    QTRY_VERIFY(game().shows(u"ContainerConfiguratorCancel"_s));
    game().press(u"ContainerConfiguratorCancel"_s);
    QTRY_VERIFY(!game().shows(u"ContainerConfiguratorOk"_s));
    QCOMPARE(board().records(), before);
    drag(u"paletteEntryMODIFICATORS_7"_s, 32);
    QTRY_VERIFY(game().shows(u"ContainerConfiguratorOk"_s));
    game().shot(u"level-editor-dialog-chest"_s);
    game().press(u"ContainerConfiguratorOk"_s);
    game().clock().runDeferred(); // the placement follows the dialog's answer on the game clock
    QTRY_COMPARE(board().at(32).type(), u"CONTAINER"_s);
    QCOMPARE(board().at(32).dataItem(), u"BRANCH"_s);
    QCOMPARE(board().at(32).dataItemCount(), 1);

    // A teleport whose exit is picked on the board.
    scrollIntoView(u"paletteListMODIFICATORS"_s, u"paletteEntryMODIFICATORS_11"_s);
    drag(u"paletteEntryMODIFICATORS_11"_s, 33);
    QTRY_VERIFY(game().shows(u"TeleportConfiguratorOk"_s));
    // No exit yet: said so, and OK waits for one.
    QCOMPARE(game().item(u"TeleportConfigurator_exitIndexShown"_s)->property("text").toString(), u"nie wybrano"_s);
    QVERIFY(!game().item(u"TeleportConfiguratorOk"_s)->isEnabled());
    game().press(u"TeleportConfigurator_isOpen"_s);
    game().press(u"TeleportConfigurator_exitIndex"_s);
    QTRY_VERIFY(game().shows(u"selectBoardOk"_s));
    game().press(u"selectCell24"_s);
    game().shot(u"level-editor-dialog-select"_s);
    game().press(u"selectBoardOk"_s);
    QTRY_VERIFY(!game().shows(u"selectBoardOk"_s));
    QCOMPARE(game().item(u"TeleportConfigurator_exitIndexShown"_s)->property("text").toString(), u"24"_s);
    QVERIFY(game().item(u"TeleportConfiguratorOk"_s)->isEnabled());
    game().shot(u"level-editor-dialog-teleport"_s);
    game().press(u"TeleportConfiguratorOk"_s);
    game().clock().runDeferred(); // the placement follows the dialog's answer on the game clock
    QTRY_COMPARE(board().at(33).type(), u"TELEPORT"_s);
    QCOMPARE(board().at(33).dataOutIndex(), 24);
    QVERIFY(board().at(33).dataToggleState());
    QCOMPARE(board().at(24).foreground(), u"image-3c.png"_s);

    // Water over three fields in a row, tiled by its neighbours.
    scrollIntoView(u"paletteListFIELDS"_s, u"paletteEntryFIELDS_9"_s);
    drag(u"paletteEntryFIELDS_9"_s, 20);
    QTRY_VERIFY(game().shows(u"selectBoardOk"_s));
    for (const int cell : {40, 41, 42})
        game().press(u"selectCell"_s + QString::number(cell));
    game().press(u"selectBoardOk"_s);
    game().clock().runDeferred();
    QTRY_COMPARE(board().at(41).image(), u"water11100111.png"_s);
    QCOMPARE(board().at(40).image(), u"water11110111.png"_s);
    QCOMPARE(board().at(20).type(), u"INVISIBLE"_s); // the drop target was not picked
    game().shot(u"level-editor-water"_s);
}

void TestEditorWindow::settingsGhostAndHelpPagesAreSavedPlayedAndOpenedAgain()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    auto *settings = game().shared<plunio::SettingsModel>(u"settingsModel"_s);
    auto *instructions = game().shared<plunio::InstructionModel>(u"instructionModel"_s);
    auto *gameController = game().shared<plunio::Game>(u"game"_s);
    auto *screen = game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s);
    QTRY_VERIFY(game().shows(u"levelSettingsPanel"_s));
    QVERIFY(game().shows(u"stepCounterInfo"_s));
    QVERIFY(!game().shows(u"btnGhostMain"_s)); // the level has no ghost mode
    QCOMPARE(settings->getClockCount(), 0);
    finishChoicesReadOnOneLine();
    if (QTest::currentTestFailed())
        return;
    game().shot(u"level-editor-settings"_s);

    // A press only asks the panel: both choices show what the level holds, whether the level
    // took the choice or not.
    auto *settingsPanel = game().shared<plunio::LevelSettingsPanel>(u"levelSettingsPanel"_s);
    QVERIFY(settingsPanel);
    for (const bool on : {true, false}) {
        game().press(on ? u"settingsEventsOn"_s : u"settingsEventsOff"_s);
        QCOMPARE(game().item(u"settingsEventsOn"_s)->property("checked").toBool(), settingsPanel->eventsOn());
        QCOMPARE(game().item(u"settingsEventsOff"_s)->property("checked").toBool(), !settingsPanel->eventsOn());
    }

    // Battery mode on, everyone must finish, a step limit of 2.
    scrollIntoView(u"levelSettingsPanel"_s, u"settingsBatteryOn"_s);
    game().press(u"settingsBatteryOn"_s);
    QVERIFY(gameController->batteryMode());
    QVERIFY(settings->getSettings(u"battery"_s));
    scrollIntoView(u"levelSettingsPanel"_s, u"settingsFinish_all"_s);
    game().press(u"settingsFinish_all"_s);
    QCOMPARE(settings->getEndCondition().value(u"state"_s).toString(), u"all"_s);
    for (int i = 0; i < 3; ++i)
        game().press(u"stepCounterUp"_s);
    game().press(u"stepCounterDown"_s);
    QCOMPARE(settings->getClockCount(), 2);
    QVERIFY(settings->getSettings(u"clockMode"_s));
    QCOMPARE(game().item(u"stepCounterValue"_s)->property("text").toString(), u"2"_s);

    // Plunio's ghost path recorded over three cells with clicks; the board comes back after.
    scrollIntoView(u"levelSettingsPanel"_s, u"settingsGhostOn"_s);
    game().press(u"settingsGhostOn"_s);
    QVERIFY(gameController->ghostMode());
    QTRY_VERIFY(game().shows(u"btnGhostMain"_s));
    const QList<plunio::FieldRecord> before = board().records();
    scrollIntoView(u"levelSettingsPanel"_s, u"btnGhostMain"_s);
    game().press(u"btnGhostMain"_s);
    for (const int cell : {32, 33, 23})
        game().press(u"editorCell"_s + QString::number(cell));
    QCOMPARE(board().at(33).type(), u"PLUNIO"_s);
    game().shot(u"level-editor-ghost-recording"_s);
    game().press(u"btnGhostMain"_s);
    QCOMPARE(board().records(), before);
    auto *panel = qobject_cast<plunio::BoardPanel *>(game().view().gridPanelObject());
    QVERIFY(panel);
    QCOMPARE(panel->getGhost(u"main"_s)->fields(), (QList<int>{32, 33, 23}));

    // The help-page editor: "Zmienne" ticked and taken.
    scrollIntoView(u"levelSettingsPanel"_s, u"btnInstruction"_s);
    game().press(u"btnInstruction"_s);
    QTRY_VERIFY(game().shows(u"InstructionConfiguratorOk"_s));
    game().press(u"InstructionConfigurator_variables"_s);
    game().shot(u"level-editor-help-pages"_s);
    game().press(u"InstructionConfiguratorOk"_s);
    QTRY_VERIFY(!game().shows(u"InstructionConfiguratorOk"_s));
    QVERIFY(instructions->getInstructions().value(u"variables"_s).toBool());

    // Saved into a temporary folder: the file holds what the panel shows.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"settings.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(file, true);
    // Two steps are too few for level 1's solution: saved once that is confirmed, without it.
    QTRY_VERIFY(game().shows(u"levelUnprovenSolutionOk"_s));
    game().press(u"levelUnprovenSolutionOk"_s);
    savedNoticeSays(u"bez rozwiązania wzorcowego"_s);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject level = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonArray ghosts = level.value(u"ghosts"_s).toArray();
        QVERIFY(!ghosts.isEmpty());
        QCOMPARE(ghosts.at(0).toObject().value(u"fields"_s).toArray(), (QJsonArray{32, 33, 23}));
        QVERIFY(level.value(u"instruction"_s).toObject().value(u"variables"_s).toBool());
    }

    // Played from the editor: the level as the editor holds it; the editor button leads back.
    game().press(u"btnPlayLevel"_s);
    QTRY_COMPARE(screen->state(), u"STATE_GAMEPLAY"_s);
    QVERIFY(game().view().runFromEditor());
    QVERIFY(settings->getSettings(u"battery"_s));
    QCOMPARE(settings->getClockCount(), 2);
    QTRY_VERIFY(game().shows(u"btnEditor"_s));
    game().press(u"btnEditor"_s);
    QTRY_COMPARE(screen->state(), u"STATE_EDITOR"_s);
    QVERIFY(!game().view().runFromEditor());

    // The saved file opened again: its settings, ghost path and help pages are back.
    openThroughDialog(file);
    QTRY_VERIFY(settings->getSettings(u"battery"_s));
    QCOMPARE(settings->getClockCount(), 2);
    QCOMPARE(settings->getEndCondition().value(u"state"_s).toString(), u"all"_s);
    QVERIFY(instructions->getInstructions().value(u"variables"_s).toBool());
    QCOMPARE(panel->getGhost(u"main"_s)->fields(), (QList<int>{32, 33, 23}));
    QVERIFY(game().item(u"settingsBatteryOn"_s)->property("checked").toBool());
    QVERIFY(game().item(u"settingsFinish_all"_s)->property("checked").toBool());
    QTRY_VERIFY(game().shows(u"btnGhostMain"_s));

    game().resize(QSize(1280, 800));
    // The pointer leaves the board: no cell stays lit (the grab draws no pointer).
    QTest::mouseMove(&game().window(), QPoint(5, 790));
    QTest::qWait(100);
    for (int cell = 0; cell < board().count(); ++cell) {
        QQuickItem *field = game().item(u"editorCell"_s + QString::number(cell));
        QVERIFY(field);
        const auto *light = field->property("dropIndicatorObj").value<QQuickItem *>();
        QVERIFY(light);
        QVERIFY2(light->property("color").value<QColor>().alpha() == 0,
                 qPrintable(u"cell "_s + QString::number(cell) + u" stays lit without the pointer"_s));
    }
    // "Wszyscy na mecie" is the chosen, bold one here.
    finishChoicesReadOnOneLine();
    if (QTest::currentTestFailed())
        return;
    game().shot(u"level-editor-settings-1280x800"_s);
}

void TestEditorWindow::randomFieldsHeroesAndMovingThingsInTheirDialogs()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    auto *editor = game().shared<plunio::LevelEditor>(u"levelEditor"_s);
    QVERIFY(editor);
    const auto answered = [this] { game().clock().runDeferred(); };

    // A random field: a branch over floor and a chest of the first item, shuffled over two cells.
    scrollIntoView(u"paletteListFIELDS"_s, u"paletteEntryFIELDS_10"_s);
    drag(u"paletteEntryFIELDS_10"_s, 22);
    QTRY_VERIFY(game().shows(u"RandomConfiguratorOk"_s));
    game().press(u"randomFields_7"_s);
    game().press(u"randomModifiers_0"_s);
    game().press(u"randomAddVariant"_s);
    game().press(u"randomModifiers_7"_s);
    game().press(u"randomAddVariant"_s);
    QTRY_VERIFY(game().shows(u"ContainerConfiguratorOk"_s));
    game().press(u"ContainerConfiguratorOk"_s);
    QTRY_VERIFY(game().shows(u"randomVariants_1"_s));
    game().press(u"randomModeShuffle"_s);
    game().press(u"randomAddRelated"_s);
    pickOnBoard({23, 21});
    game().shot(u"level-editor-dialog-random"_s);
    game().press(u"RandomConfiguratorOk"_s);
    answered();
    for (const int cell : {21, 23}) {
        QTRY_COMPARE(board().at(cell).type(), u"RANDOM"_s);
        QCOMPARE(board().at(cell).dataMode(), u"SHUFFLE"_s);
        QCOMPARE(board().at(cell).dataRelatedFields(), (QList<int>{21, 23}));
        const QList<plunio::FieldRecord> variants = board().at(cell).dataFields();
        QCOMPARE(variants.size(), 2);
        QCOMPARE(variants[0].dataKey(), u"BRANCH"_s);
        QCOMPARE(variants[1].item(), u"CHEST_GOLD"_s);
    }
    QVERIFY(board().at(22).type() != u"RANDOM"_s); // the drop target was not in the group

    // The hero of the start at 31 becomes b1.
    editor->configure(u"START"_s, 31, board().at(31).values());
    QTRY_VERIFY(game().shows(u"SelectCharacterConfiguratorOk"_s));
    game().press(u"characterChoice_1"_s);
    game().shot(u"level-editor-dialog-hero"_s);
    game().press(u"SelectCharacterConfiguratorOk"_s);
    answered();
    QTRY_COMPARE(board().at(31).dataCharacter(), u"b1"_s);

    // An enemy over two sections, picked on the board one after the other.
    editor->configure(u"OPPONENT"_s, 40, {{u"type"_s, u"OPPONENT"_s}});
    QTRY_VERIFY(game().shows(u"OpponentConfiguratorOk"_s));
    for (const QList<int> &section : {QList<int>{40, 41}, QList<int>{42}}) {
        game().press(u"OpponentConfigurator_sections"_s);
        pickOnBoard(section);
    }
    game().press(u"OpponentConfigurator_returning"_s);
    game().shot(u"level-editor-dialog-enemy"_s);
    game().press(u"OpponentConfiguratorOk"_s);
    answered();
    QTRY_COMPARE(board().at(40).type(), u"OPPONENT"_s);
    QCOMPARE(board().at(42).type(), u"OPPONENT_SLOT"_s);
    QCOMPARE(board().at(40).text(u"data_sections"_s), u"[[40,41],[42]]"_s);
    QVERIFY(board().at(41).dataReturning());

    // A moving field with one more position, a swap trap cancelled, a note named.
    editor->configure(u"MOVE_FIELD"_s, 44, {{u"type"_s, u"MOVE_FIELD"_s}, {u"foreground"_s, QString()}});
    QTRY_VERIFY(game().shows(u"MoveFieldConfiguratorOk"_s));
    game().press(u"MoveFieldConfigurator_positions"_s);
    pickOnBoard({45});
    game().shot(u"level-editor-dialog-moving-field"_s);
    game().press(u"MoveFieldConfiguratorOk"_s);
    answered();
    QTRY_COMPARE(board().at(44).text(u"data_positions"_s), u"44,45"_s);
    QCOMPARE(board().at(45).type(), u"MOVE_FIELD_SLOT"_s);

    const QList<plunio::FieldRecord> placed = board().records();
    editor->configure(u"SWAP_TRAP"_s, 46, board().at(46).values());
    QTRY_VERIFY(game().shows(u"SwapTrapConfiguratorCancel"_s));
    game().shot(u"level-editor-dialog-swap-trap"_s);
    game().press(u"SwapTrapConfiguratorCancel"_s);
    answered();
    QTRY_VERIFY(!game().shows(u"SwapTrapConfiguratorOk"_s));
    QCOMPARE(board().records(), placed);

    editor->configure(u"NOTE"_s, 46, board().at(46).values());
    QTRY_VERIFY(game().shows(u"noteMessage"_s));
    game().press(u"noteMessage"_s);
    for (const char c : {'n', 'o', 't', 'e', '1'})
        QTest::keyClick(&game().window(), c);
    game().shot(u"level-editor-dialog-note"_s);
    game().press(u"NoteConfiguratorOk"_s);
    answered();
    QTRY_COMPARE(board().at(46).text(u"message"_s), u"note1"_s);

    // The random-field dialog in a smaller window.
    game().resize(QSize(1280, 800));
    scrollIntoView(u"paletteListFIELDS"_s, u"paletteEntryFIELDS_10"_s);
    game().press(u"paletteEntryFIELDS_10"_s);
    game().press(u"editorCell22"_s);
    QTRY_VERIFY(game().shows(u"RandomConfiguratorCancel"_s));
    game().shot(u"level-editor-dialog-random-1280x800"_s);
    game().press(u"RandomConfiguratorCancel"_s);
    answered();
    QTRY_VERIFY(!game().shows(u"RandomConfiguratorOk"_s));
}

namespace {

QJsonObject levelIn(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

QString typeInFile(const QJsonObject &level, int cell)
{
    return level[u"board"_s][u"fields"_s][cell][u"type"_s].toString();
}

// How far apart two parts of a picture are, 0 (the same) to 255, on average per channel.
double difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

void TestEditorWindow::aPlayedEditIsSavedWithItsSolution()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    auto *screen = game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s);
    auto *files = game().shared<plunio::LevelFiles>(u"levelFiles"_s);
    const QString solution = game().shared<plunio::Game>(u"game"_s)->property("validCode").toString();
    // A second finish dragged left of the start.
    drag(u"paletteEntryFIELDS_2"_s, 30);
    QCOMPARE(board().at(30).type(), u"END"_s);

    // Save As: the dialog says Save, may not save before a name is typed, and takes a full path
    // typed into the name although it shows another folder; Return saves.
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && QDir(dir.path()).mkdir(u"saved"_s));
    const QString file = dir.filePath(u"saved/edited.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    QTRY_VERIFY(game().shows(u"levelSaveDialogOk"_s));
    QQuickItem *ok = game().item(u"levelSaveDialogOk"_s);
    QCOMPARE(ok->property("text").toString(), u"Zapisz"_s);
    QVERIFY(!ok->isEnabled());
    QVERIFY(game().item(u"levelSaveDialogFolder"_s)->property("text").toString() != dir.filePath(u"saved"_s));
    game().press(u"levelSaveDialogName"_s);
    type(dir.filePath(u"saved/edited"_s));
    // At once, without leaving the field.
    QVERIFY(ok->isEnabled());
    QCOMPARE(game().item(u"levelSaveDialogProblem"_s)->property("text").toString(), file);
    QVERIFY(game().shots(u"level-editor-save-dialog"_s));
    QTest::keyClick(&game().window(), Qt::Key_Return);
    QTRY_VERIFY(!game().shows(u"levelSaveDialogName"_s));
    savedNoticeSays(u"Rozwiązanie wzorcowe wygrywa"_s);
    QCOMPARE(files->currentFile(), file);
    QCOMPARE(typeInFile(levelIn(file), 30), u"END"_s);

    // Played: what runs is the edited board, the second finish on it.
    game().press(u"btnPlayLevel"_s);
    QTRY_COMPARE(screen->state(), u"STATE_GAMEPLAY"_s);
    QTRY_VERIFY(game().shows(u"gameBoard"_s));
    QCOMPARE(board().at(30).type(), u"END"_s);
    plunio::test::waitForFrame(game().window());
    {
        QQuickItem *render = game().item(u"gameBoard"_s)->property("render").value<QQuickItem *>();
        QVERIFY(render);
        const auto cellImage = [&](int index) {
            QVariant found;
            QMetaObject::invokeMethod(render, "getChildByIndex", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, index));
            auto *cell = found.value<QQuickItem *>();
            const QRect at = cell ? cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height())).toRect() : QRect();
            return game().window().grabWindow().copy(at.adjusted(2, 2, -2, -2));
        };
        // The new finish is drawn as the level's own finish is, and not as the floor beside it
        // (the cells' borders differ a little with their neighbours).
        const double toFinish = difference(cellImage(30), cellImage(14));
        const double toFloor = difference(cellImage(30), cellImage(33));
        QVERIFY2(toFinish * 2 < toFloor, qPrintable(u"the played board does not show the new finish: %1 from the finish, "
                                                     u"%2 from the floor"_s.arg(toFinish).arg(toFloor)));
    }
    QVERIFY(game().shots(u"level-editor-played-edit"_s));

    // Back, one more edit, Save: the file holds both edits and the level's winning solution.
    game().press(u"btnEditor"_s);
    QTRY_COMPARE(screen->state(), u"STATE_EDITOR"_s);
    QCOMPARE(board().at(30).type(), u"END"_s);
    QCOMPARE(files->currentFile(), file);
    game().press(u"paletteEntryITEMS_0"_s);
    game().press(u"editorCell44"_s);
    QCOMPARE(board().at(44).item(), u"BRANCH"_s);
    game().press(u"btnSaveLevel"_s);
    QTRY_COMPARE(levelIn(file)[u"board"_s][u"fields"_s][44][u"item"_s].toString(), u"BRANCH"_s);
    const QJsonObject saved = levelIn(file);
    QCOMPARE(typeInFile(saved, 30), u"END"_s);
    QCOMPARE(saved.value(u"validCode"_s).toObject(), QJsonDocument::fromJson(solution.toUtf8()).object());
    QCOMPARE(plunio::levels::verifyLevel(file, {}).value(u"outcome"_s).toString(), u"win"_s);
}

void TestEditorWindow::aSolutionThatDoesNotWinIsSavedOnlyWhenConfirmed()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    // The finish taken away: the solution no longer reaches one.
    drag(u"paletteEntryFIELDS_0"_s, 14);
    QCOMPARE(board().at(14).type(), u"INVISIBLE"_s);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"lost.json"_s);

    // Said in the editor, with why; not saved when the designer declines.
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(file);
    QTRY_VERIFY(game().shows(u"levelUnprovenSolutionText"_s));
    const QString why = game().item(u"levelUnprovenSolutionText"_s)->property("text").toString();
    QVERIFY2(why.contains(u"nie wygrywa"_s) && why.contains(u"bohater idzie tam, gdzie nie może wejść"_s) && why.contains(u"Wygrało 0"_s),
             qPrintable(why));
    QCOMPARE(game().item(u"levelUnprovenSolutionOk"_s)->property("text").toString(), u"Zapisz bez rozwiązania"_s);
    QVERIFY(game().shots(u"level-editor-unproven-solution"_s));
    game().press(u"levelUnprovenSolutionCancel"_s);
    QTRY_VERIFY(!game().shows(u"levelUnprovenSolutionText"_s));
    QTest::qWait(100);
    QVERIFY(!QFile::exists(file));
    QVERIFY(!game().shows(u"levelSavedNoticeText"_s));

    // Confirmed: saved, and the file claims no solution rather than a losing one.
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(file);
    QTRY_VERIFY(game().shows(u"levelUnprovenSolutionOk"_s));
    game().press(u"levelUnprovenSolutionOk"_s);
    savedNoticeSays(u"bez rozwiązania wzorcowego"_s);
    const QJsonObject saved = levelIn(file);
    QCOMPARE(typeInFile(saved, 14), u"INVISIBLE"_s);
    QCOMPARE(saved.value(u"validCode"_s).toObject(), QJsonObject());
    QCOMPARE(plunio::levels::verifyLevel(file, {}).value(u"outcome"_s).toString(), u"no-solution"_s);
}

void TestEditorWindow::keysAFileLacksTakeTheirStartValues()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    auto *instructions = game().shared<plunio::InstructionModel>(u"instructionModel"_s);
    auto *gameController = game().shared<plunio::Game>(u"game"_s);
    // Level 1 with a help page ticked, saved whole; the same level without its solution and
    // help pages beside it.
    scrollIntoView(u"levelSettingsPanel"_s, u"btnInstruction"_s);
    game().press(u"btnInstruction"_s);
    QTRY_VERIFY(game().shows(u"InstructionConfiguratorOk"_s));
    game().press(u"InstructionConfigurator_variables"_s);
    game().press(u"InstructionConfiguratorOk"_s);
    QTRY_VERIFY(instructions->getInstructions().value(u"variables"_s).toBool());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString whole = dir.filePath(u"whole.json"_s);
    const QString lacking = dir.filePath(u"lacking.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(whole);
    savedNoticeSays(u"whole.json"_s);
    QJsonObject level = levelIn(whole);
    QVERIFY(!level.value(u"validCode"_s).toObject().isEmpty());
    level.remove(u"validCode"_s);
    level.remove(u"instruction"_s);
    {
        QFile f(lacking);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(level).toJson());
    }

    // Opened after the whole one: nothing of its solution or help pages stays.
    openThroughDialog(lacking);
    QTRY_COMPARE(game().shared<plunio::LevelFiles>(u"levelFiles"_s)->currentFile(), lacking);
    QCOMPARE(gameController->property("validCode").toString(), u"{}"_s);
    QVERIFY(!instructions->getInstructions().value(u"variables"_s).toBool());

    // Saved: the file holds the start values, and says it has no solution.
    game().press(u"btnSaveLevel"_s);
    QTRY_VERIFY(game().shows(u"levelUnprovenSolutionText"_s));
    QVERIFY(game().item(u"levelUnprovenSolutionText"_s)->property("text").toString().contains(u"nie ma rozwiązania"_s));
    game().press(u"levelUnprovenSolutionOk"_s);
    savedNoticeSays(u"lacking.json"_s);
    const QJsonObject saved = levelIn(lacking);
    QCOMPARE(saved.value(u"validCode"_s).toObject(), QJsonObject());
    QVERIFY(saved.contains(u"instruction"_s));
    QVERIFY(!saved.value(u"instruction"_s).toObject().value(u"variables"_s).toBool());
}

void TestEditorWindow::theOpenDialogListsLevelFilesAloneInPolish()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && QDir(dir.path()).mkdir(u"more"_s));
    for (const QString &name : {u"level.json"_s, u"run.sh"_s, u"board.png"_s, u"play.log"_s, u"notes"_s}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }

    // At first on the home folder.
    game().press(u"btnOpenLevel"_s);
    QTRY_VERIFY(game().shows(u"levelOpenDialogOk"_s));
    QCOMPARE(openDialogFolder(), QDir::homePath());
    game().press(u"levelOpenDialogCancel"_s);
    QTRY_VERIFY(!game().shows(u"levelOpenDialogOk"_s));

    // Once the level has a file, on that file's folder; up from there.
    const QString saved = dir.filePath(u"more/first.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(saved);
    savedNoticeSays(u"first.json"_s);
    const QList<plunio::FieldRecord> before = board().records();
    browseTo(dir.path());
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(game().shows(u"levelOpenEntry_level.json"_s));
    QVERIFY(game().shows(u"levelOpenEntry_more"_s));
    for (const QString &name : {u"run.sh"_s, u"board.png"_s, u"play.log"_s, u"notes"_s})
        QVERIFY2(!game().shows(u"levelOpenEntry_"_s + name), qPrintable(name + u" is listed"_s));
    QCOMPARE(game().item(u"levelOpenDialogEntries"_s)->property("count").toInt(), 2);
    QCOMPARE(game().window().findChild<QObject *>(u"levelOpenDialog"_s)->property("title").toString(), u"Otwórz poziom"_s);
    QCOMPARE(game().item(u"levelOpenDialogOk"_s)->property("text").toString(), u"Otwórz"_s);
    QCOMPARE(game().item(u"levelOpenDialogCancel"_s)->property("text").toString(), u"Anuluj"_s);
    QCOMPARE(game().item(u"levelOpenDialogUp"_s)->property("text").toString(), u"Folder wyżej"_s);
    QCOMPARE(game().item(u"levelOpenDialogChosen"_s)->property("text").toString(), u"Wybierz plik poziomu."_s);
    game().press(u"levelOpenEntry_level.json"_s);
    QVERIFY(game().item(u"levelOpenDialogOk"_s)->isEnabled());
    QVERIFY(game().shots(u"level-editor-open-dialog"_s));

    // "{}" is no level: refused, and the level stays as it was, its file too.
    game().press(u"levelOpenDialogOk"_s);
    QTRY_VERIFY(game().shows(u"levelFileFailureText"_s));
    const QString failure = game().item(u"levelFileFailureText"_s)->property("text").toString();
    QVERIFY2(failure.contains(u"level.json nie jest plikiem poziomu: nie ma w nim planszy"_s), qPrintable(failure));
    game().press(u"levelFileFailureOk"_s);
    QCOMPARE(board().records(), before);
    QCOMPARE(game().shared<plunio::LevelFiles>(u"levelFiles"_s)->currentFile(), saved);

    // A new level has no file: the dialog opens on the folder last opened from.
    game().press(u"btnNewLevel"_s);
    QTRY_VERIFY(game().shows(u"newBoardOk"_s));
    game().press(u"newBoardOk"_s);
    QTRY_COMPARE(game().shared<plunio::LevelFiles>(u"levelFiles"_s)->currentFile(), QString());
    game().press(u"btnOpenLevel"_s);
    QTRY_VERIFY(game().shows(u"levelOpenDialogOk"_s));
    QCOMPARE(openDialogFolder(), dir.path());
    game().press(u"levelOpenDialogCancel"_s);
    QTRY_VERIFY(!game().shows(u"levelOpenDialogOk"_s));
}

void TestEditorWindow::aLevelTooLargeOrWrongIsRefusedThroughOpen()
{
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    const QList<plunio::FieldRecord> before = board().records();
    // Level 1's file grown two ways: to 14 MB, and to a 300 x 300 board in a file small enough
    // to be read.
    QFile shipped(QStringLiteral(PLUNIO_SOURCE_DIR) + u"/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-1.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QJsonObject level = QJsonDocument::fromJson(shipped.readAll()).object();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = plunio::test::compactLevel(level);
    QJsonObject wide = level;
    wide.insert(u"board"_s, plunio::test::floorBoard(300, 300));
    // And a key with a wrong value: a two-player mode that names no mission.
    QJsonObject mode = level;
    QJsonArray settings = mode.value(u"settings"_s).toArray();
    settings.append(QJsonObject{{u"name"_s, u"mode"_s}, {u"modeNumber"_s, 9}, {u"isCoop"_s, false}});
    mode.insert(u"settings"_s, settings);
    const QList<std::pair<QString, QByteArray>> files{
        {u"fourteen.json"_s, bytes + QByteArray(14 * 1024 * 1024 - bytes.size(), ' ')},
        {u"wide.json"_s, plunio::test::compactLevel(wide)},
        {u"mode.json"_s, plunio::test::compactLevel(mode)}};
    // Saved first beside them, so that Open starts in their folder.
    const QString saved = dir.filePath(u"level1.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(saved);
    savedNoticeSays(u"level1.json"_s);
    const QStringList reasons{u"jest za duży na plik poziomu: ma 14.0 MB"_s, u"ma 300\u00a0×\u00a0300 pól, a edytor tworzy plansze najwyżej 99\u00a0×\u00a099"_s,
                              u"klucz „settings” ma błędną wartość: musi to być lista ustawień"_s};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = dir.filePath(files[i].first);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(files[i].second);
        }
        openThroughDialog(file);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(game().shows(u"levelFileFailureText"_s));
        const QString failure = game().item(u"levelFileFailureText"_s)->property("text").toString();
        QVERIFY2(failure.contains(files[i].first) && failure.contains(reasons[i]), qPrintable(failure));
        // Every word of it in Polish: the file reader's own detail stays in the log.
        QVERIFY2(!failure.contains(u"entry"_s) && !failure.contains(u"mission"_s), qPrintable(failure));
        game().shot(u"level-editor-refused-"_s + QFileInfo(file).completeBaseName());
        game().press(u"levelFileFailureOk"_s);
        QTRY_VERIFY(!game().shows(u"levelFileFailureText"_s));
        // Nothing of it was built: the board is level 1's, and still takes a press.
        QCOMPARE(board().records(), before);
        QCOMPARE(board().columns(), 10);
        QCOMPARE(game().shared<plunio::LevelFiles>(u"levelFiles"_s)->currentFile(), saved);
    }
    game().press(u"paletteEntryITEMS_0"_s);
    game().press(u"editorCell44"_s);
    QCOMPARE(board().at(44).item(), u"BRANCH"_s);
}

void TestEditorWindow::aLevelPlayedFromTheTopBarPencilLeadsBack()
{
    for (const Qt::Key key : {Qt::Key_J, Qt::Key_Y, Qt::Key_H})
        QTest::keyClick(&game().window(), key, Qt::ControlModifier);
    QVERIFY(game().root().editorController().isDeveloperMode());
    game().press(u"btnStart"_s);
    game().press(u"levelListEditor"_s);
    auto *screen = game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s);
    QTRY_COMPARE(screen->state(), u"STATE_EDITOR"_s);
    QTRY_VERIFY(game().shows(u"editorBoard"_s));
    game().press(u"btnPlayLevel"_s);
    QTRY_COMPARE(screen->state(), u"STATE_GAMEPLAY"_s);
    QTRY_VERIFY(game().shows(u"btnEditor"_s));
    game().press(u"btnEditor"_s);
    QTRY_COMPARE(screen->state(), u"STATE_EDITOR"_s);
    QVERIFY(game().shows(u"editorBoard"_s));
}

void TestEditorWindow::theToolboxIsEditedWithItsEyes()
{
    openEditorOnLevel(2);
    if (QTest::currentTestFailed())
        return;
    auto *screen = game().shared<plunio::GameplayScreen>(u"gameplayScreen"_s);
    // Every category shows in the editor, "Other" among them, each with its eye but "Other".
    QTRY_VERIFY(game().shows(u"categoryOther"_s));
    QVERIFY(game().shows(u"categoryLoopsButton"_s));
    QVERIFY(game().item(u"visibilityButton"_s, u"categoryLoopsButton"_s));
    QVERIFY(!plunio::test::lastVisibleItem(game().item(u"categoryOther"_s), u"visibilityButton"_s));
    // The move row with every block, each with its eye, drawn where it can be pressed.
    QQuickItem *downEye = game().item(u"btnChangeVisibility"_s, u"blockMoveDownButton"_s);
    QVERIFY(downEye);
    const QString unseen = plunio::test::whyNotSeen(game().window(), downEye);
    QVERIFY2(unseen.isEmpty(), qPrintable(u"the eye of \"down\": "_s + unseen));
    QVERIFY(game().shows(u"palette_move-up"_s));

    // Down switched off, loops and their counted loop switched on, with the eyes.
    game().press(u"btnChangeVisibility"_s, u"blockMoveDownButton"_s);
    QTRY_VERIFY(!game().item(u"blockMoveDownButton"_s)->property("block").value<QObject *>()
                     ->property("blockVisibleInGameplay").toBool());
    game().press(u"visibilityButton"_s, u"categoryLoopsButton"_s);
    game().press(u"categoryLoopsButton"_s);
    game().press(u"btnChangeVisibility"_s, u"loopBlockButton"_s);
    QVERIFY(game().shows(u"whileloopBlockButton"_s)); // shown in the editor though switched off
    game().press(u"categoryMoveButton"_s);
    QTRY_VERIFY(game().shows(u"blockMoveDownButton"_s));
    QVERIFY(game().shots(u"level-editor-toolbox-eyes"_s));

    // A placeholder from "Other" in the starting program.
    game().press(u"categoryOther"_s);
    game().press(u"palette_empty"_s);
    QTRY_VERIFY(game().engine().isAnyEmptyBlock());
    QVERIFY(game().shots(u"level-editor-toolbox-placeholder"_s));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"toolbox.json"_s);
    game().press(u"btnSaveAsLevel"_s);
    saveThroughDialog(file);
    savedNoticeSays(u"toolbox.json"_s);
    QJsonObject tools;
    for (const QJsonValue &entry : levelIn(file).value(u"availableTools"_s).toArray())
        tools.insert(entry[u"name"_s].toString(), entry);
    QCOMPARE(tools[u"move"_s][u"blocksActive"_s].toString(), u"0,0,0,1"_s);
    QVERIFY(tools[u"loop"_s][u"active"_s].toBool());
    QCOMPARE(tools[u"loop"_s][u"blocksActive"_s].toString(), u"1,0"_s);

    // The saved file opened again and played: the palette offers no "down", and loops offer
    // the counted loop alone.
    game().press(u"btnNewLevel"_s);
    QTRY_VERIFY(game().shows(u"newBoardOk"_s));
    game().press(u"newBoardOk"_s);
    openThroughDialog(file);
    QTRY_COMPARE(board().columns(), 10);
    game().press(u"btnPlayLevel"_s);
    QTRY_COMPARE(screen->state(), u"STATE_GAMEPLAY"_s);
    QTRY_VERIFY(game().shows(u"categoryMoveButton"_s));
    QVERIFY(!game().shows(u"categoryOther"_s));
    game().press(u"categoryMoveButton"_s);
    QTRY_VERIFY(game().shows(u"blockMoveRightButton"_s));
    QVERIFY(!game().shows(u"blockMoveDownButton"_s));
    QVERIFY(!game().shows(u"btnChangeVisibility"_s));
    game().press(u"categoryLoopsButton"_s);
    QTRY_VERIFY(game().shows(u"loopBlockButton"_s));
    QVERIFY(!game().shows(u"whileloopBlockButton"_s));
}

void TestEditorWindow::theEditorReadsInEitherLanguageInASmallWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("pickExit");
    QTest::newRow("in Polish") << u"pl"_s << u"Wł."_s << u"OK"_s << u"Anuluj"_s << u"Wybierz pole wyjsciowe z teleportu"_s;
    QTest::newRow("in English") << u"en"_s << u"On"_s << u"OK"_s << u"Cancel"_s << u"Pick the teleport's exit field"_s;
}

void TestEditorWindow::theEditorReadsInEitherLanguageInASmallWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, on);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, pickExit);
    m_game = std::make_unique<GameWindow>(GameStart{language});
    if (QTest::currentTestFailed())
        return;
    openEditorOnLevel(1);
    if (QTest::currentTestFailed())
        return;
    game().resize(QSize(1280, 800));
    const QRectF window(QPointF(0, 0), game().window().size());

    paletteTitlesReadWhole();
    if (QTest::currentTestFailed())
        return;
    // A long title breaks where its word allows, with the hyphen drawn.
    const QString modifiersTitle = game().item(u"paletteTitleMODIFICATORS"_s)->property("text").toString();
    QVERIFY2(modifiersTitle.contains(u"-\n"_s), qPrintable(modifiersTitle));
    QCOMPARE(game().item(u"settingsBatteryOn"_s)->property("text").toString(), on);
    finishChoicesReadOnOneLine();
    if (QTest::currentTestFailed())
        return;

    // A teleport's dialog: its texts in the language, its panel and buttons inside the window.
    scrollIntoView(u"paletteListMODIFICATORS"_s, u"paletteEntryMODIFICATORS_11"_s);
    drag(u"paletteEntryMODIFICATORS_11"_s, 33);
    QTRY_VERIFY(game().shows(u"TeleportConfiguratorCancel"_s));
    QCOMPARE(game().item(u"TeleportConfiguratorOk"_s)->property("text").toString(), ok);
    QCOMPARE(game().item(u"TeleportConfiguratorCancel"_s)->property("text").toString(), cancel);
    QCOMPARE(game().item(u"TeleportConfigurator_exitIndex"_s)->property("text").toString(), pickExit);
    const QRectF panel = sceneRect(u"TeleportConfiguratorPanel"_s);
    QVERIFY2(window.contains(panel), qPrintable(u"the dialog reaches out of the window"_s));
    for (const QString &name : {u"TeleportConfiguratorOk"_s, u"TeleportConfiguratorCancel"_s, u"TeleportConfigurator_exitIndex"_s})
        QVERIFY2(panel.contains(sceneRect(name)), qPrintable(name + u" lies outside its dialog"_s));
    game().shot(u"level-editor-dialog-teleport-1280x800-"_s + language);
    game().press(u"TeleportConfiguratorCancel"_s);
    QTRY_VERIFY(!game().shows(u"TeleportConfiguratorOk"_s));
    game().shot(u"level-editor-1280x800-"_s + language);

    // Smaller still: the titles still break between words alone, and the heroes' starts differ.
    game().resize(QSize(1024, 768));
    game().shot(language == u"pl"_s ? u"level-editor-palettes-1024x768"_s : u"level-editor-palettes-1024x768-"_s + language);
    paletteTitlesReadWhole();
    if (QTest::currentTestFailed())
        return;
    QSet<QString> heroes;
    for (const int entry : {1, 5, 6}) {
        const QString name = u"paletteHeroFIELDS_"_s + QString::number(entry);
        QVERIFY2(game().shows(name), qPrintable(name));
        heroes.insert(game().item(name)->property("source").toString());
    }
    QCOMPARE(heroes.size(), 3);
}

int main(int argc, char **argv)
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestEditorWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_editorwindow.moc"
