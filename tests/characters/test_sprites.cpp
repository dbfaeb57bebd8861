// The hero sprites draw what the core announces; writes a mid-run picture of a small board.
#include "gamefixture.h"

#include "board/boardscene.h"
#include "characters/charactersmodel.h"
#include "characters/ghost.h"
#include "testsupport.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

class TestSprites : public QObject
{
    Q_OBJECT

private slots:
    void spritesFollowTheHeroesMidRun();
    void aGhostJumpsAlongItsPath();
    void aSpriteOutlivesItsActor_data();
    void aSpriteOutlivesItsActor();
};

// The board panel's view over a game, in a window sized for cells of 100 pixels.
struct DrawnPanel
{
    explicit DrawnPanel(Game &g) : scene(&g.board, &g.scheduler)
    {
        g.grid.setScene(&scene);
        test::prepareEngine(engine);
        context.setContextProperty(u"charactersModel"_s, &characters);
        context.setContextProperty(u"testPanel"_s, &g.panel);
        context.setContextProperty(u"testScene"_s, &scene);
    }
    // Makes the view and shows it; the caller checks QTest::currentTestFailed().
    void show(Game &g, const QString &name)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Plunio.Characters\n"
                          "GridPanel { panel: testPanel; scene: testScene }\n",
                          QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/") + name + u".qml"_s));
        object.reset(component.create(&context));
        QVERIFY2(object, qPrintable(component.errorString()));
        item = qobject_cast<QQuickItem *>(object.get());
        const QSizeF size(g.board.columns() * 100, g.board.rows() * 100);
        window.resize(size.toSize());
        item->setParentItem(window.contentItem());
        item->setSize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The view alone knows how large a cell is drawn.
        QTRY_COMPARE(item->property("cellSize").toReal(), 100.0);
    }

    BoardScene scene;
    CharactersModel characters;
    QQmlEngine engine;
    QQmlContext context{engine.rootContext()};
    QQuickWindow window;
    std::unique_ptr<QObject> object;
    QQuickItem *item = nullptr;
};

// The sprite of that id: a hero's, or a ghost's, which carries no death state.
static QQuickItem *spriteItem(QQuickItem *root, const QString &id, bool ghost = false)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == id && child->property("actor").isValid() && child->property("death").isValid() != ghost)
            return child;
        if (QQuickItem *found = spriteItem(child, id, ghost))
            return found;
    }
    return nullptr;
}

void TestSprites::spritesFollowTheHeroesMidRun()
{
    Game g({u"#########"_s,
            u"#MP...kE#"_s,
            u"#B.c..R.#"_s,
            u"#C......#"_s,
            u"#########"_s});
    DrawnPanel drawn(g);
    drawn.show(g, u"midrun"_s);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *panelItem = drawn.item;
    QQuickWindow &window = drawn.window;
    g.panel.refresh();

    // Mid-run: main pushed the box on, b1 collected its coin, b2 bumped into the wall.
    g.run(u"main"_s, u"push"_s, {{u"direction"_s, 0}});
    g.run(u"b1"_s, u"move-right"_s);
    g.run(u"b1"_s, u"move-right"_s);
    g.run(u"b1"_s, u"collect"_s);
    g.run(u"b2"_s, u"move-left"_s);
    QCOMPARE(g.type(12), u"PUSH"_s);
    QCOMPARE(g.count(u"PLANT_b1"_s), 1);

    QQuickItem *main = spriteItem(panelItem, u"main"_s);
    QQuickItem *b1 = spriteItem(panelItem, u"b1"_s);
    QQuickItem *b2 = spriteItem(panelItem, u"b2"_s);
    QVERIFY(main && b1 && b2);
    // Once its slide has ended, the sprite's bottom middle lies 0.45 cell right of and 0.9 cell
    // below the corner of the hero's cell.
    const auto referenceX = [](const Hero *h) { return (h->cell() % 9 + 0.45) * 100; };
    QCOMPARE(g.hero()->cell(), 11);
    QTRY_COMPARE(main->x() + main->width() / 2, referenceX(g.hero()));
    QCOMPARE(main->y() + main->height(), (g.hero()->cell() / 9 + 0.9) * 100);
    QCOMPARE(main->width(), 100.0);
    QTRY_COMPARE(b1->x() + b1->width() / 2, referenceX(g.hero(u"b1"_s)));
    QCOMPARE(b1->property("orientation").toInt(), 0);
    QCOMPARE(b1->property("shownSource").toUrl().toString(),
             u"qrc:/plunioapp/qml/app/Characters/_media/castle/b1/hero-secondary-right.png"_s);
    g.hero()->setBatteryMode(true);
    g.hero()->setOrientation(1);
    QCOMPARE(main->property("shownSource").toUrl().toString(),
             u"qrc:/plunioapp/qml/app/Characters/_media/castle/main/hero-primary-front-energy.png"_s);
    QVERIFY(b2->property("isAnimated").toBool());
    QCOMPARE(b2->property("frame").toString(), u"edge-left/step-4"_s);

    QTest::qWait(100);
    QVERIFY(!test::writeScreenshot(window, u"characters-midrun"_s).isEmpty());

    // A bomb death shows the death picture; water makes the hero shrink away.
    g.panel.killRobot(u"b1"_s, u"bomb"_s);
    g.panel.killRobot(u"main"_s, u"WATER"_s);
    QTRY_COMPARE(main->scale(), 0.0);
    QCOMPARE(b1->scale(), 1.0);
}

void TestSprites::aGhostJumpsAlongItsPath()
{
    Game g({u"#######"_s,
            u"#M...E#"_s,
            u"#######"_s});
    DrawnPanel drawn(g);
    drawn.show(g, u"ghost"_s);
    if (QTest::currentTestFailed())
        return;

    // The recorded road of main, replayed step by step: the sprite stands on each cell in turn.
    g.panel.setGhostPath(u"main"_s, {8, 9, 10});
    Ghost *ghost = g.panel.getGhost(u"main"_s);
    QVERIFY(ghost);
    ghost->initProperty();
    QQuickItem *sprite = spriteItem(drawn.item, u"main"_s, true);
    QVERIFY(sprite);
    const auto middleAt = [sprite] { return sprite->x() + sprite->width() / 2; };
    QTRY_VERIFY(sprite->isVisible());
    QCOMPARE(middleAt(), (8 % 7 + 0.45) * 100);
    for (const int cell : {9, 10}) {
        ghost->move(false);
        QCOMPARE(ghost->cell(), cell);
        QCOMPARE(middleAt(), (cell % 7 + 0.45) * 100);
        QCOMPARE(sprite->y() + sprite->height(), (cell / 7 + 0.9) * 100);
    }
    ghost->move(false);
    QTRY_VERIFY(!sprite->isVisible());
}

void TestSprites::aSpriteOutlivesItsActor_data()
{
    QTest::addColumn<QString>("sprite");
    QTest::newRow("hero") << u"Robot"_s;
    QTest::newRow("ghost") << u"Ghost"_s;
}

// The board lets go of its heroes and ghosts before their sprites go: a sprite laid out again
// in that moment draws nothing and warns of nothing.
void TestSprites::aSpriteOutlivesItsActor()
{
    QFETCH(QString, sprite);
    Game g({u"#####"_s,
            u"#M.E#"_s,
            u"#####"_s});
    CharactersModel characters;
    QQmlEngine engine;
    test::prepareEngine(engine);
    QQmlContext context(engine.rootContext());
    context.setContextProperty(u"charactersModel"_s, &characters);
    QQmlComponent component(&engine);
    component.setData((u"import QtQuick\nimport Plunio.Characters\n"_s + sprite + u" { stepSize: 100; columns: 5 }\n"_s).toUtf8(),
                      QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/outlived.qml")));
    std::unique_ptr<QObject> view(component.create(&context));
    QVERIFY2(view, qPrintable(component.errorString()));

    std::unique_ptr<QObject> actor;
    if (sprite == u"Robot"_s) {
        actor = std::make_unique<Hero>(u"main"_s, &g.panel);
    } else {
        auto ghost = std::make_unique<Ghost>(u"main"_s, &g.panel);
        ghost->setFields({6, 7});
        ghost->initProperty();
        actor = std::move(ghost);
    }
    view->setProperty("actor", QVariant::fromValue(actor.get()));
    QCOMPARE(view->objectName(), u"main"_s);
    QVERIFY(!view->property("row").isNull());

    QTest::failOnWarning(QRegularExpression(u".+"_s));
    actor.reset();
    view->setProperty("columns", 7);
    view->setProperty("stepSize", 60);
    QCoreApplication::processEvents();
    QVERIFY(view->property("actor").value<QObject *>() == nullptr);
    QCOMPARE(view->objectName(), QString());
    QVERIFY(!view->property("visible").toBool());
    QVERIFY(view->property("row").isNull());
}

QTEST_MAIN(TestSprites)
#include "test_sprites.moc"
