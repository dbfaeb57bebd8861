// The mask and the tip bubble in a real window over fake targets, at both scale factors: the
// bubble sits beside its target, shows the tip's texts and labels, and its Next press reaches
// the core.
#include "testsupport.h"

#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"
#include "tutorial/tipbubble.h"

#include "plunio_qml_plugins.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QQuickItem *named(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestTipScreens : public QObject
{
    Q_OBJECT
private slots:
    void bubbleBesideItsTarget_data();
    void bubbleBesideItsTarget();
};

void TestTipScreens::bubbleBesideItsTarget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("f");
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("name");
    QTest::newRow("first tip below the help button at full HD") << QSize(1920, 1080) << 1.4 << u"BOTTOM_LEFT"_s
                                                                 << u"1/9"_s << u"tutorial-bubble-1.4"_s;
    QTest::newRow("last tip right of a block at the design size") << QSize(1024, 768) << 1.0 << u"RIGHT_TOP"_s
                                                                  << u"9/9"_s << u"tutorial-bubble-1.0"_s;
}

void TestTipScreens::bubbleBesideItsTarget()
{
    QFETCH(QSize, size);
    QFETCH(double, f);
    QFETCH(QString, placement);
    QFETCH(QString, counter);
    QFETCH(QString, name);

    // The bubble outlives the view that draws it.
    ManualScheduler clock;
    TipBubble bubble(clock);
    QQuickView view;
    test::prepareEngine(*view.engine());
    test::sharedObjects(*view.engine())->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"pl"_s);
    const QRectF hole(size.width() * 0.3, size.height() * 0.3, 120 * f, 60 * f);
    bubble.init(hole, u"app.tutorials.course1.board0.help0.header"_s, counter,
                u"app.tutorials.course1.board0.help0.text"_s, placement, 300);
    bubble.show();
    view.rootContext()->setContextProperty(u"testBubble"_s, &bubble);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(size);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/qml/TipScene.qml")));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    // The layout system follows the window through a view of the kit; set it as the game does.
    QObject *layout = test::sharedObjects(*view.engine())->object(u"zr_layoutSystem"_s);
    layout->setProperty("displayWidth", size.width());
    layout->setProperty("displayHeight", size.height());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(layout->property("actualVerticalFactor").toDouble(), f);

    QQuickItem *tip = named(view.rootObject(), u"tooltip"_s);
    QVERIFY(tip);
    QTRY_COMPARE(tip->opacity(), 1.0);
    const QRectF box = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
    QCOMPARE(box, bubble.bubbleRect(QSizeF(tip->width(), tip->height()), f));
    QCOMPARE(tip->width(), 324 * f);
    QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(box), "the bubble leaves the window");
    QVERIFY(!box.intersects(hole));
    QCOMPARE(named(tip, u"tooltipCounter"_s)->property("text").toString(), counter);
    QCOMPARE(named(tip, u"tooltipSkip"_s)->isVisible(), counter == u"1/9");
    QCOMPARE(named(tip, u"tooltipNext"_s)->property("text").toString(), counter == u"1/9" ? u"Dalej"_s : u"Koniec"_s);
    QVERIFY(!named(tip, u"tooltipHeader"_s)->property("text").toString().startsWith(u"app."_s));
    QVERIFY(!test::writeScreenshot(view, name).isEmpty());

    QSignalSpy accepted(&bubble, &TipBubble::accepted);
    QQuickItem *next = named(tip, u"tooltipNext"_s);
    QTest::mouseClick(&view, Qt::LeftButton, {}, next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint());
    QCOMPARE(accepted.count(), 1);
}

QTEST_MAIN(TestTipScreens)
#include "test_tipscreens.moc"
