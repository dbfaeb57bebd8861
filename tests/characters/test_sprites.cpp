// The hero sprites draw what the core announces; writes a mid-run picture of a small board.
#include "gamefixture.h"

#include "board/boardscene.h"
#include "characters/charactersmodel.h"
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
};

// The hero sprite of that id (ghost sprites carry no death state).
static QQuickItem *robotItem(QQuickItem *root, const QString &id)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == id && child->property("death").isValid())
            return child;
        if (QQuickItem *found = robotItem(child, id))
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
    BoardScene scene(&g.board, &g.scheduler);
    g.grid.setScene(&scene);
    CharactersModel characters;

    QQmlEngine engine;
    test::prepareEngine(engine);
    QQmlContext context(engine.rootContext());
    context.setContextProperty(u"charactersModel"_s, &characters);
    context.setContextProperty(u"testPanel"_s, &g.panel);
    context.setContextProperty(u"testScene"_s, &scene);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plunio.Characters\n"
                      "GridPanel { panel: testPanel; scene: testScene }\n", QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/midrun.qml")));
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *panelItem = qobject_cast<QQuickItem *>(object.get());

    QQuickWindow window;
    window.resize(900, 500);
    panelItem->setParentItem(window.contentItem());
    panelItem->setSize(QSizeF(900, 500));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The view alone knows how large a cell is drawn.
    QTRY_COMPARE(panelItem->property("cellSize").toReal(), 100.0);
    g.panel.refresh();

    // Mid-run: main pushed the box on, b1 collected its coin, b2 bumped into the wall.
    g.run(u"main"_s, u"push"_s, {{u"direction"_s, 0}});
    g.run(u"b1"_s, u"move-right"_s);
    g.run(u"b1"_s, u"move-right"_s);
    g.run(u"b1"_s, u"collect"_s);
    g.run(u"b2"_s, u"move-left"_s);
    QCOMPARE(g.type(12), u"PUSH"_s);
    QCOMPARE(g.count(u"PLANT_b1"_s), 1);

    QQuickItem *main = robotItem(panelItem, u"main"_s);
    QQuickItem *b1 = robotItem(panelItem, u"b1"_s);
    QQuickItem *b2 = robotItem(panelItem, u"b2"_s);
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

QTEST_MAIN(TestSprites)
#include "test_sprites.moc"
