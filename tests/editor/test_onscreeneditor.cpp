// What the code editor builds must reach the child: the game's own window, levels opened from
// the level list, real presses, and then what is drawn (an item shown inside the window and not
// covered, found again at its centre), with pictures of each screen.
#include "gamewindow.h"
#include "drawnitems.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

class TestOnscreenEditor : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<GameWindow>(); }
    void cleanup() { m_game.reset(); }
    void paletteOffersOnlyTheLevelsToolbox();

private:
    GameWindow &game() { return *m_game; }
    // The level list, shown, scrolled to bring that level's entry to its middle (the list of
    // 422 levels is long for its arrows), then the entry and its Go button pressed.
    void openListedLevel(int index)
    {
        QQuickItem *list = game().item(u"levelListView"_s);
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* ListView.Center */));
        QTest::qWait(100);
        game().openListedLevel(index);
    }
    void openLevel(int index)
    {
        game().press(u"btnStart"_s);
        openListedLevel(index);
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

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestOnscreenEditor test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_onscreeneditor.moc"
