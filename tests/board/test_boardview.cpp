// The board view draws fixture levels: one cell per record with its pictures, boxes and
// figures as sprites, clicks reaching the ruler and the tooltips; each fixture is also written
// as a screenshot to look at.
#include "board/boardmodel.h"
#include "board/boardruler.h"
#include "board/boardscene.h"
#include "board/boardsprites.h"
#include "board/fieldtooltips.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "engine/scheduler.h"
#include "boardcells.h"
#include "testsupport.h"

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The folder comes from the build as a string literal and is joined to the rest at compile time,
// so the tests find their files from any working directory.
const QString Fixtures = QStringLiteral(PLUNIO_TEST_DIR "/fixtures/");
const QString Levels = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");

// A window holding one board view over its own board, scene and clock.
struct View {
    // The order of the members matters. The window is declared after the engine, clock, board and
    // scene, so it is destroyed before them, and its items never outlive the objects they were
    // given.
    QQmlEngine engine;
    ManualScheduler clock;
    BoardModel board;
    // The scene takes the addresses of the board and the clock, which are initialised first
    // because they are declared above it.
    BoardScene scene{&board, &clock};
    Serializator serializator;
    std::unique_ptr<QQuickWindow> window;
    // This pointer is not an owner. The item belongs to the window and is gone once the window is
    // reset.
    QQuickItem *render = nullptr;

    View()
    {
        // The engine is prepared before the component is made, because the inline QML imports
        // Plunio.Board.
        test::prepareEngine(engine);
        // Loading a file later writes into this board because it is registered here under the name
        // board.
        serializator.registerOwner(u"board"_s, &board);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Plunio.Board\nWindow { width: 1000; height: 500; color: '#2b2b3a';"
                          " BoardRender { objectName: 'render'; anchors.fill: parent } }", QUrl(u"qrc:/boardview-test.qml"_s));
        QObject *root = component.create();
        // A constructor cannot return a failure, so a QML error ends the whole test program and
        // prints the component's messages.
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        // The caller owns what create returns, and the unique pointer takes it over here.
        window.reset(qobject_cast<QQuickWindow *>(root));
        render = window->findChild<QQuickItem *>(u"render"_s);
        // The scene and the board live on the C++ side and are passed as plain QObject pointers,
        // so the QML item draws the same objects that the tests change and read.
        render->setProperty("scene", QVariant::fromValue<QObject *>(&scene));
        render->setProperty("model", QVariant::fromValue<QObject *>(&board));
        window->show();
    }

    bool load(const QString &file)
    {
        const bool ok = serializator.loadBoard(file);
        // Events are processed before returning so that work the load has queued for the view can
        // run before a test looks at the cells.
        QCoreApplication::processEvents();
        return ok;
    }
    // Turns a cell index into a window point and clicks the middle of that cell. On a 4 x 2 board
    // in the 1000 x 500 window a cell is 250 wide, so index 5 is column 1, row 1, and the click
    // lands at (375, 375). The board must have columns, as the index is divided by their number.
    void click(int index)
    {
        const qreal size = render->property("cellSize").toReal();
        const int columns = board.columns();
        // The board is centred in the item, so half of the space left over on each axis is the
        // offset of its top left corner.
        const QPointF origin = render->mapToScene(QPointF((render->width() - columns * size) / 2,
                                                          (render->height() - board.rows() * size) / 2));
        const QPoint at = (origin + QPointF((index % columns + 0.5) * size, (index / columns + 0.5) * size)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    }
};

} // namespace

// These tests go through the real QML view: they change the board or click the window, then read
// the made items back through their properties. Each one builds its own View, so nothing carries
// over between rows.
class TestBoardView : public QObject
{
    Q_OBJECT

private slots:
    void fixturesAreDrawn_data();
    void fixturesAreDrawn();
    void clicksReachTheRulerAndTheTooltips();
    void cellsMakeOnlyWhatTheyShow_data();
    void cellsMakeOnlyWhatTheyShow();
};

void TestBoardView::fixturesAreDrawn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // The expected number of sprites is listed per level, so a box or figure that appears without
    // being expected fails as well as one that is missing.
    QTest::addColumn<int>("sprites");
    QTest::newRow("the ground things") << Fixtures + u"level-ground.json"_s << u"board-level-ground"_s << 3;
    QTest::newRow("switches and lights") << Fixtures + u"level-switches.json"_s << u"board-level-switches"_s << 0;
    QTest::newRow("things that move") << Fixtures + u"level-moving.json"_s << u"board-level-moving"_s << 0;
    QTest::newRow("the largest board") << Fixtures + u"level-large.json"_s << u"board-level-large"_s << 0;
    QTest::newRow("the first chapter's last level") << Levels + u"basic-11.json"_s << u"board-basic-11"_s << 0;
}

void TestBoardView::fixturesAreDrawn()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(int, sprites);
    View view;
    QVERIFY(view.load(file));
    QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
    // The size may settle a little after the window is shown, so this waits for it. Cells are
    // square and take the smaller fit: a 10 x 10 board gets min(100, 50) = 50.
    QTRY_COMPARE(view.render->property("cellSize").toReal(), qMin(1000.0 / view.board.columns(), 500.0 / view.board.rows()));
    QCOMPARE(view.scene.boardSprites()->sprites()->count(), sprites);

    // One cell per record, each carrying its index and type.
    QVariant last;
    // A function written in QML takes and returns its values as QVariant when it is called from
    // C++, hence the variant wrappers.
    QMetaObject::invokeMethod(view.render, "getChildByIndex", Q_RETURN_ARG(QVariant, last),
                              Q_ARG(QVariant, view.board.count() - 1));
    QQuickItem *lastCell = last.value<QQuickItem *>();
    QVERIFY(lastCell);
    // Asking for the last index shows that the cells reach the end of the board and that their
    // order matches the records.
    QCOMPARE(lastCell->property("dataIndex").toInt(), view.board.count() - 1);
    QCOMPARE(lastCell->property("type").toString(), view.board.at(view.board.count() - 1).type());

    // A changed record redraws its cell.
    view.board.set(0, {{u"type"_s, u"END"_s}});
    QVariant first;
    QMetaObject::invokeMethod(view.render, "getChildByIndex", Q_RETURN_ARG(QVariant, first), Q_ARG(QVariant, 0));
    QCOMPARE(first.value<QQuickItem *>()->property("type").toString(), u"END"_s);
    // Cell 0 gets a floor or start type again before the screenshot. If cell 1 is already the
    // start, EMPTY is used so that two starts do not stand side by side.
    view.board.set(0, {{u"type"_s, view.board.at(1).type() == u"START"_s ? u"EMPTY"_s : u"START"_s}});

    const QString path = test::writeScreenshot(*view.window, name);
    QVERIFY2(!path.isEmpty(), "no screenshot written");
}

namespace {

// What a cell shows: the visible pictures (file names) and texts of the cell and its items.
QStringList drawnIn(QQuickItem *cell)
{
    // Walks the item tree breadth first with a queue. The result is in the order of the walk, not
    // in drawing order, so callers sort it before comparing.
    QStringList drawn;
    QList<QQuickItem *> pending{cell};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Skipping here also leaves out the children, as they are queued only below this check.
        if (!item->isVisible())
            continue;
        pending << item->childItems();
        // An item without a source property gives an invalid variant, which turns into an empty
        // file name and is then ignored.
        const QString source = item->property("source").toUrl().fileName();
        // The class is checked by name, which works without the private Qt Quick headers and also
        // accepts types derived from it.
        if (item->inherits("QQuickImage") && !source.isEmpty())
            drawn << source;
        // The prefix keeps a text such as 3 apart from a picture's file name in the same list.
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            drawn << u"text "_s + item->property("text").toString();
    }
    return drawn;
}

int itemsIn(QQuickItem *cell)
{
    // Counts the cell itself and, unlike drawnIn, hidden items too. An item that was made but not
    // shown still costs memory, and that is what the limit guards.
    int count = 0;
    QList<QQuickItem *> pending{cell};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        ++count;
        pending << item->childItems();
    }
    return count;
}

} // namespace

void TestBoardView::cellsMakeOnlyWhatTheyShow_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QStringList>("shown");
    // The cell's items at most: the cell (its bottom picture), the pictures over it, and what
    // lies over the pictures where something does (the preview, the badge, the tint).
    QTest::addColumn<int>("items");
    // The record names no picture, yet two are expected, so they are chosen from the type alone.
    QTest::newRow("a random field shows its question picture")
        << test::rec(u"RANDOM"_s) << QStringList{u"if-field-empty.png"_s, u"condition-field-1.png"_s} << 8;
    QTest::newRow("a heap of three things shows its count")
        << test::rec(u"GATHER"_s, {{u"data_item_count"_s, 3}, {u"image"_s, u"empty.png"_s}})
        << QStringList{u"empty.png"_s, u"counter-field.png"_s, u"text 3"_s} << 7;
    // The limit of one item means that the badge must not be made at all for a count of 1. Hiding
    // it would not be enough.
    QTest::newRow("one thing alone shows no count")
        << test::rec(u"GATHER"_s, {{u"data_item_count"_s, 1}, {u"image"_s, u"empty.png"_s}})
        << QStringList{u"empty.png"_s} << 1;
    QTest::newRow("a plain floor shows its picture only")
        << test::rec(u"EMPTY"_s, {{u"image"_s, u"empty.png"_s}}) << QStringList{u"empty.png"_s} << 1;
    QTest::newRow("the finish shows its mark under its picture")
        << test::rec(u"END"_s, {{u"image"_s, u"meta-field.png"_s}}) << QStringList{u"meta1.png"_s, u"meta-field.png"_s} << 2;
    // The wall picture is expected although the record names only the lamp in front of it.
    QTest::newRow("a lamp stands on a wall")
        << test::rec(u"BULB"_s, {{u"foreground"_s, u"image-2a.png"_s}}) << QStringList{u"wall.png"_s, u"image-2a.png"_s} << 2;
    // The second item is needed because the cell's own item has to stay upright while the overlay
    // is turned.
    QTest::newRow("a turned overlay alone is drawn turned, not the cell")
        << test::rec(u"OBSTACLE"_s, {{u"foreground"_s, u"image-2a.png"_s}, {u"orientation"_s, 1}})
        << QStringList{u"image-2a.png"_s} << 2;
    // Most cells of a late, large board are outside the level's ground and draw nothing.
    QTest::newRow("a cell outside the ground draws nothing") << test::rec(u"INVISIBLE"_s) << QStringList{} << 1;
}

// A board of many cells holds only the items its cells draw: each picture layer, the random
// preview, the count badge and the tint are made where they show.
void TestBoardView::cellsMakeOnlyWhatTheyShow()
{
    QFETCH(QVariantMap, record);
    QFETCH(QStringList, shown);
    QFETCH(int, items);
    View view;
    // The tested record goes in cell 0. Cell 1 is a plain floor, so the board has more than one
    // cell to make.
    test::fill(view.board, 2, 1, {{0, record}, {1, test::rec(u"EMPTY"_s, {{u"image"_s, u"empty.png"_s}})}});
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
    QVariant found;
    QMetaObject::invokeMethod(view.render, "getChildByIndex", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, 0));
    QQuickItem *cell = found.value<QQuickItem *>();
    QVERIFY(cell);
    QStringList drawn = drawnIn(cell);
    drawn.sort();
    shown.sort();
    QCOMPARE(drawn, shown);
    // A turned overlay is turned alone: the cell, its badge and its tint stay upright.
    QCOMPARE(cell->rotation(), 0.0);
    if (record.contains(u"orientation"_s)) {
        const QList<QQuickItem *> over = cell->childItems();
        // Orientation 1 is a quarter turn, so at least one direct child of the cell must stand at
        // exactly 90 degrees.
        QVERIFY(std::any_of(over.begin(), over.end(), [](QQuickItem *item) { return item->rotation() == 90.0; }));
    }
    // The number is an upper limit, so a cell that manages with fewer items still passes.
    QVERIFY2(itemsIn(cell) <= items, qPrintable(u"the cell holds %1 items"_s.arg(itemsIn(cell))));
}

void TestBoardView::clicksReachTheRulerAndTheTooltips()
{
    View view;
    QVERIFY(view.load(Fixtures + u"level-ground.json"_s));
    QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
    // Cell 2 holds picks: the collect tooltip opens, a second click closes it.
    view.click(2);
    QCOMPARE(view.scene.tooltips()->openIndex(), 2);
    QCOMPARE(view.scene.tooltips()->state(), u"GATHER"_s);
    view.click(2);
    QCOMPARE(view.scene.tooltips()->openIndex(), -1);

    // With the ruler enabled, the same clicks go to the ruler.
    view.render->setProperty("rulerEnabled", true);
    view.click(0);
    view.click(3);
    QCOMPARE(view.scene.ruler()->first(), 0);
    QCOMPARE(view.scene.ruler()->second(), 3);
    // Cells 0 and 3 lie in the first row, so the distance is 3 - 0 = 3. This also needs the cells
    // between them to be free of holes.
    QCOMPARE(view.scene.ruler()->distance(), 3);
    test::writeScreenshot(*view.window, u"board-ruler"_s);
    // Switching the ruler off must also forget the chosen cells, or old marks would still be there
    // when it is switched on again.
    view.render->setProperty("rulerEnabled", false);
    QCOMPARE(view.scene.ruler()->first(), -1);
}

int main(int argc, char **argv)
{
    // The application object has to exist before the first View, as a window cannot be opened
    // without it.
    QGuiApplication app(argc, argv);
    TestBoardView test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_boardview.moc"
