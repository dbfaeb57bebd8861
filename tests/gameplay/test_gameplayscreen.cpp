// The gameplay screen in a real window on the game's own objects: a level opened on it, the
// Play button pressed with the mouse, and pictures of the screen at the common window sizes.
#include "../game/levelfixture.h"
#include "testsupport.h"

#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/modebar.h"
#include "engine/queueengine.h"

#include "board/globallevellist.h"
#include "characters/boardpanel.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "game/game.h"
#include "game/steprunner.h"
#include "gameplay/gameplayscreen.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

const QString kLevels = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

struct Screen {
    QQuickView view;
    CompositionRoot *root = nullptr;
    ManualScheduler *clock = nullptr;
    QQuickItem *screen = nullptr;

    explicit Screen(QSize size)
    {
        test::prepareEngine(*view.engine());
        root = test::sharedObjects(*view.engine());
        clock = test::manualScheduler(*view.engine());
        root->translations().initTranslations(u"qrc:/plunioapp/"_s, QString(), u"pl"_s);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/pages/GameplayPage.qml")));
        if (view.status() != QQuickView::Ready)
            qFatal("%s", qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        screen = view.rootObject()->findChild<QQuickItem *>(u"viewGameplay"_s);
    }
    template <typename T> T *get(const QString &id) const { return qobject_cast<T *>(root->object(id)); }
    Game &game() const { return *get<Game>(u"game"_s); }
    GameplayScreen &core() const { return *get<GameplayScreen>(u"gameplayScreen"_s); }
    // The item of that name in the window's item tree (delegates included), last match first.
    QQuickItem *item(const QString &name) const { return find(view.rootObject(), name); }
    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        const QList<QQuickItem *> children = from->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (QQuickItem *found = find(*it, name))
                return found;
        }
        return from->objectName() == name ? from : nullptr;
    }

    // Opens the level files as the level list would, and plays row `index`.
    bool open(const QStringList &urls, int index)
    {
        get<GlobalLevelList>(u"globalLevelList"_s)->initFromURLs(urls);
        // The board panel loads asynchronously; its ruler layer is there once it has.
        if (!QTest::qWaitFor([this] { return item(u"rulerArea"_s) != nullptr; }))
            return false;
        game().levelSelected(index, false, false, false);
        core().switchToGameplay();
        QCoreApplication::processEvents();
        return true;
    }
    void press(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }
    QRectF sceneRect(const QString &name) const
    {
        QQuickItem *target = item(name);
        return target ? QRectF(target->mapToScene(QPointF(0, 0)), target->size()) : QRectF();
    }
    QString shoot(const QString &name)
    {
        QTest::qWait(300); // let the pictures and the slides settle in the real window
        return test::writeScreenshot(view, name);
    }
};

QStringList shippedLevels(int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i)
        urls << kLevels + u"basic-"_s + QString::number(i) + u".json"_s;
    return urls;
}

} // namespace

class TestGameplayScreen : public QObject
{
    Q_OBJECT

private slots:
    void levelZeroFitsTheWindow_data();
    void levelZeroFitsTheWindow();
    void levelZeroBuiltByPressesIsWon();
    void threeHeroesShowTheirInventories();
    void waterGivesTheWrongCodeDialogAndRepairKeepsTheProgram();
};

void TestGameplayScreen::levelZeroFitsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

void TestGameplayScreen::levelZeroFitsTheWindow()
{
    QFETCH(QSize, size);
    Screen s(size);
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QVERIFY(s.open(shippedLevels(12), 0));
    QTRY_VERIFY(s.item(u"main"_s) && s.item(u"main"_s)->isVisible());

    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QRectF board = s.sceneRect(u"playground"_s);
    const QRectF play = s.sceneRect(u"run_button"_s);
    const QRectF speed = s.sceneRect(u"robotSpeedSwitch"_s);
    const QRectF modeBar = s.sceneRect(u"navigationCenter"_s);
    const QRectF palette = s.sceneRect(u"blocksToolbar"_s);
    const QRectF inventory = s.sceneRect(u"eqObject"_s);
    for (const QRectF &r : {board, play, speed, modeBar, palette, inventory})
        QVERIFY2(window.contains(r), "every part lies inside the window");
    QVERIFY2(play.left() >= board.right(), "the Play button stands right of the board");
    QVERIFY2(board.bottom() < modeBar.top(), "the board ends above the mode bar");
    QVERIFY2(inventory.right() <= board.left(), "the inventory stands left of the board");
    QCOMPARE(palette.bottom(), window.bottom());
    QCOMPARE(board.width(), 2 * board.height());
    QCOMPARE(s.item(u"main"_s)->width(), board.height() / 5);

    if (size == QSize(1920, 1080) || size == QSize(1280, 800) || size == QSize(1024, 768)) {
        const QString name = u"gameplay-basic-0-%1x%2"_s.arg(size.width()).arg(size.height());
        QVERIFY(!s.shoot(name).isEmpty());
    }
}

void TestGameplayScreen::levelZeroBuiltByPressesIsWon()
{
    Screen s(QSize(1920, 1080));
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QVERIFY(s.open(shippedLevels(12), 0));
    auto *blocks = s.get<BlocksController>(u"zr_blocksController"_s);
    auto *runner = s.get<StepRunner>(u"runner"_s);

    // Level 0: five steps right to the flag, added from the palette.
    for (int i = 0; i < 5; ++i) {
        s.press(u"blockMoveRightButton"_s);
        QTest::qWait(220); // the palette's buttons swallow a second click within 200 ms
    }
    QSignalSpy plays(s.core().playButton(), &PlayButton::playClicked);
    s.press(u"run_button"_s);
    QCOMPARE(plays.count(), 1);
    // The screen switcher's answer to Play: the run starts and the screen shows its run view.
    QVERIFY(!runner->running());
    s.game().runClicked();
    s.core().switchToGameRun();
    QVERIFY(runner->running());
    QVERIFY(blocks->gameRunning());
    QCOMPARE(s.core().state(), u"STATE_GAME_RUN"_s);

    // Two steps in, Plunio is mid-slide.
    s.clock->advance(2 * 400 + 100);
    QTest::qWait(120);
    QVERIFY(!s.shoot(u"gameplay-running-1920x1080"_s).isEmpty());

    // The run ends on the flag and the win dialog opens.
    s.clock->runUntilIdle(60 * 1000);
    QCOMPARE(s.game().lastOutcome(), u"win"_s);
    QCOMPARE(s.get<GameDialogs>(u"gameDialogs"_s)->runDialog(u"winPopup"_s)->shownCount(), 1);
}

void TestGameplayScreen::threeHeroesShowTheirInventories()
{
    // A level with all three heroes, each with something in its inventory, in battery mode.
    QFile file(u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-11.json"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject board = level.value(u"board"_s).toObject();
    QJsonArray fields = board.value(u"fields"_s).toArray();
    int placed = 0;
    for (int i = 0; i < fields.size() && placed < 2; ++i) {
        QJsonObject f = fields.at(i).toObject();
        if (f.value(u"type"_s).toString() != u"EMPTY"_s || i < 20)
            continue;
        f[u"type"_s] = u"START"_s;
        f[u"image"_s] = u"start.png"_s;
        f[u"data_character"_s] = placed == 0 ? u"b1"_s : u"b2"_s;
        fields[i] = f;
        ++placed;
    }
    QCOMPARE(placed, 2);
    board[u"fields"_s] = fields;
    level[u"board"_s] = board;
    QJsonArray settings = level.value(u"settings"_s).toArray();
    for (int i = 0; i < settings.size(); ++i) {
        QJsonObject row = settings.at(i).toObject();
        if (row.value(u"name"_s).toString() == u"battery"_s) {
            row[u"state"_s] = u"on"_s;
            settings[i] = row;
        }
    }
    level[u"settings"_s] = settings;
    QTemporaryDir dir;
    QFile out(dir.filePath(u"basic-0.json"_s));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(level).toJson());
    out.close();

    Screen s(QSize(1920, 1080));
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QVERIFY(s.open({QUrl::fromLocalFile(out.fileName()).toString()}, 0));
    QTRY_VERIFY(s.item(u"b2"_s) && s.item(u"b2"_s)->isVisible());
    QVERIFY(s.core().mainInventoryVisible());
    QVERIFY(s.core().b1InventoryVisible());
    QVERIFY(s.core().b2InventoryVisible());
    const QRectF window(QPointF(0, 0), QSizeF(1920, 1080));
    const QRectF area = s.sceneRect(u"playground"_s);
    for (const QString &panel : {u"eqObject"_s, u"invertoryB1"_s, u"invertoryB2"_s}) {
        const QRectF r = s.sceneRect(panel);
        QVERIFY2(window.contains(r) && r.right() <= area.left(), qPrintable(panel));
    }
    QVERIFY(!s.shoot(u"gameplay-three-heroes"_s).isEmpty());
}

void TestGameplayScreen::waterGivesTheWrongCodeDialogAndRepairKeepsTheProgram()
{
    // The child's program walks Plunio two steps right, into the water.
    QTemporaryDir dir;
    const QStringList program{u"move-right"_s, u"move-right"_s};
    const QString file = fixture::writeLevel(dir, fixture::level({u"M.WE"_s}, {u"move-right"_s}, program));
    Screen s(QSize(1280, 800));
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QVERIFY(s.open({QUrl::fromLocalFile(file).toString()}, 0));
    auto *engine = s.get<QueueEngine>(u"queueEngine"_s);
    const QJsonObject before = engine->serialize();

    QSignalSpy plays(s.core().playButton(), &PlayButton::playClicked);
    s.press(u"run_button"_s);
    QCOMPARE(plays.count(), 1);
    // The screen switcher's answer to Play.
    s.game().runClicked();
    s.core().switchToGameRun();
    s.clock->runUntilIdle(60 * 1000);
    QCOMPARE(s.game().lastOutcome(), u"wrong-code:WATER"_s);
    RunDialog *error = s.get<GameDialogs>(u"gameDialogs"_s)->runDialog(u"errorPopup"_s);
    QCOMPARE(error->shownCount(), 1);

    // The dialog's one button leads back to the screen with the repair button on it.
    error->accept();
    s.clock->runUntilIdle(60 * 1000);
    QCOMPARE(s.core().state(), u"STATE_GAMEPLAY"_s);
    QTRY_VERIFY(s.item(u"repairOverlay"_s) && s.item(u"repairOverlay"_s)->isVisible());
    QVERIFY2(s.core().playButton()->dimmed(), "Play is refused while the repair button shows");
    QVERIFY(!s.shoot(u"gameplay-repair-1280x800"_s).isEmpty());
    s.press(u"repairCodeButton"_s);
    s.clock->runUntilIdle(60 * 1000);
    QTRY_VERIFY(!s.item(u"repairOverlay"_s)->isVisible());
    QCOMPARE(engine->serialize(), before);
    QVERIFY(!s.core().playButton()->dimmed());
}

QTEST_MAIN(TestGameplayScreen)
#include "test_gameplayscreen.moc"
