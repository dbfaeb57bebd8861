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

// Searches depth first and returns the first match, hidden items included, so a test can look up a
// Skip button that is not visible. The starting item itself is not compared and must not be null.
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

// QtTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data, so the two have to be renamed together.
class TestTipScreens : public QObject
{
    Q_OBJECT
private slots:
    void bubbleBesideItsTarget_data();
    void bubbleBesideItsTarget();
    void maskShadesAroundTheHoleAndLetsOnlyTheTopBarEndsThrough_data();
    void maskShadesAroundTheHoleAndLetsOnlyTheTopBarEndsThrough();
};

// f is the layout factor expected at that window size. The counter also picks the expectations: at
// 1/9 Skip is visible and Next reads Dalej, at 9/9 Skip is hidden and Next reads Koniec.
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

// The test scene in a real window of `size`, the layout system at its factor.
struct TipWindow {
    QQuickView view;
    // Taken from the engine's shared objects and null until open() has loaded the scene, so
    // factor() may be called only after open() returned true.
    QObject *layout = nullptr;

    bool open(TipBubble &bubble, QSize size)
    {
        // The order matters: sharedObjects() gives null for an unprepared engine, and the texts
        // and testBubble have to be in place before setSource() creates the scene. The context
        // property holds a pointer, so the bubble must outlive the view.
        test::prepareEngine(*view.engine());
        test::sharedObjects(*view.engine())->translations().initTranslations(u"qrc:/plunioapp/"_s, {}, u"pl"_s);
        view.rootContext()->setContextProperty(u"testBubble"_s, &bubble);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/qml/TipScene.qml")));
        // A local file is loaded at once, so the status is already final here.
        if (view.status() != QQuickView::Ready) {
            qWarning() << view.errors();
            return false;
        }
        // The layout system follows the window through a view of the kit; set it as the game does.
        layout = test::sharedObjects(*view.engine())->object(u"zr_layoutSystem"_s);
        layout->setProperty("displayWidth", size.width());
        layout->setProperty("displayHeight", size.height());
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
    double factor() const { return layout->property("actualVerticalFactor").toDouble(); }
    void click(QPointF point) { QTest::mouseClick(&view, Qt::LeftButton, {}, point.toPoint()); }
};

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
    // The position follows the window and the size follows the factor: 168 x 84 at (576, 324) in
    // full HD, 120 x 60 at (307.2, 230.4) at the design size.
    const QRectF hole(size.width() * 0.3, size.height() * 0.3, 120 * f, 60 * f);
    bubble.init(hole, u"app.tutorials.course1.board0.help0.header"_s, counter,
                u"app.tutorials.course1.board0.help0.text"_s, placement, 300);
    bubble.show();
    TipWindow window;
    QVERIFY(window.open(bubble, size));
    QQuickView &view = window.view;
    QTRY_COMPARE(window.factor(), f);

    QQuickItem *tip = named(view.rootObject(), u"tooltip"_s);
    QVERIFY(tip);
    // Waits for full opacity, so that the screenshot does not catch the bubble half transparent.
    QTRY_COMPARE(tip->opacity(), 1.0);
    const QRectF box = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
    // The size passed in is the drawn one, so this checks where the bubble stands; its width is
    // checked on its own next, 453.6 at factor 1.4.
    QCOMPARE(box, bubble.bubbleRect(QSizeF(tip->width(), tip->height()), f));
    QCOMPARE(tip->width(), 324 * f);
    QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(box), "the bubble leaves the window");
    QVERIFY(!box.intersects(hole));
    QCOMPARE(named(tip, u"tooltipCounter"_s)->property("text").toString(), counter);
    QCOMPARE(named(tip, u"tooltipSkip"_s)->isVisible(), counter == u"1/9");
    QCOMPARE(named(tip, u"tooltipNext"_s)->property("text").toString(), counter == u"1/9" ? u"Dalej"_s : u"Koniec"_s);
    // The header was given as a key starting with "app."; a text that still starts so was not
    // translated.
    QVERIFY(!named(tip, u"tooltipHeader"_s)->property("text").toString().startsWith(u"app."_s));
    QVERIFY(!test::writeScreenshot(view, name).isEmpty());

    // The spy counts only signals sent after it was made, so it has to exist before the press.
    QSignalSpy accepted(&bubble, &TipBubble::accepted);
    QQuickItem *next = named(tip, u"tooltipNext"_s);
    QTest::mouseClick(&view, Qt::LeftButton, {}, next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint());
    QCOMPARE(accepted.count(), 1);
}

// In the row without a tip the bubble is never initialised, which checks the mask with no hole.
void TestTipScreens::maskShadesAroundTheHoleAndLetsOnlyTheTopBarEndsThrough_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("withTip");
    QTest::newRow("a tip in the middle at full HD") << QSize(1920, 1080) << 1.4 << true;
    QTest::newRow("before the first tip at the design size") << QSize(1024, 768) << 1.0 << false;
}

void TestTipScreens::maskShadesAroundTheHoleAndLetsOnlyTheTopBarEndsThrough()
{
    QFETCH(QSize, size);
    QFETCH(double, f);
    QFETCH(bool, withTip);

    ManualScheduler clock;
    TipBubble bubble(clock);
    // A hole in the middle with the bubble below it, or no hole at all.
    const QRectF hole = withTip ? QRectF(size.width() * 0.4, size.height() * 0.3, 200 * f, 100 * f) : QRectF();
    if (withTip) {
        bubble.init(hole, u"app.tutorials.course1.board0.help0.header"_s, u"1/2"_s,
                    u"app.tutorials.course1.board0.help0.text"_s, u"BOTTOM_CENTER"_s, 300);
        bubble.show();
    }
    // Declared after the bubble and so destroyed before it, as the scene holds a pointer to the
    // bubble.
    TipWindow window;
    QVERIFY(window.open(bubble, size));
    QTRY_COMPARE(window.factor(), f);
    QQuickItem *mask = named(window.view.rootObject(), u"mask"_s);
    QVERIFY(mask);

    // The shade covers everything but the hole (drawn opaque here to see where it lies).
    mask->setProperty("maskColor", QColor(Qt::black));
    // A lower opacity would blend the scene into the black, and the exact colour comparison in
    // shaded() would fail.
    mask->setProperty("maskOpacity", 1.0);
    QTest::qWait(50);
    const QImage picture = window.view.grabWindow();
    const auto shaded = [&](QPointF p) { return picture.pixelColor(p.toPoint()) == QColor(Qt::black); };
    // The probes stand 3 pixels off an edge, so that rounding to whole pixels cannot carry them
    // across it.
    const double d = 3;
    for (const QPointF p : {QPointF(d, d), QPointF(size.width() - d, size.height() - d), QPointF(d, size.height() - d),
                            QPointF(size.width() / 2.0, 20 * f)})
        QVERIFY2(shaded(p), qPrintable(u"not shaded at %1, %2"_s.arg(p.x()).arg(p.y())));
    if (withTip) {
        QVERIFY(!shaded(hole.center()));
        // Left, right, above and below the hole. In full HD the hole ends at y = 464 and the
        // lowest probe is at 467, inside the gap of 20 f = 28 pixels before the bubble begins at
        // 492, so the bubble does not cover it.
        for (const QPointF p : {hole.topLeft() + QPointF(-d, d), hole.topRight() + QPointF(d, d),
                                hole.topLeft() + QPointF(d, -d), hole.bottomLeft() + QPointF(d, d)})
            QVERIFY2(shaded(p), qPrintable(u"not shaded beside the hole at %1, %2"_s.arg(p.x()).arg(p.y())));
    }

    // Presses reach the screen below only on the top bar's level-list and close ends.
    QObject *below = named(window.view.rootObject(), u"below"_s);
    QVERIFY(below);
    struct Press { QPointF point; bool reaches; };
    const QList<Press> presses = {
        {{100 * f, 20 * f}, true},                       // the level-list button
        {{size.width() - 20 * f, 20 * f}, true},        // the close button
        {{300 * f, 20 * f}, false},                      // the top bar's middle
        {{size.width() - 60 * f, 20 * f}, false},       // the help button
        {{size.width() / 2.0, size.height() / 2.0}, false},
        {withTip ? hole.center() : QPointF(10, 60 * f), false}, // the highlighted element itself
    };
    // The count runs on through the whole list, so each press is judged by the difference it
    // makes. In full HD the close button is pressed at (1892, 28) and must get through, while the
    // help button at (1836, 28), only 56 pixels away, must not.
    for (const Press &press : presses) {
        const int before = below->property("presses").toInt();
        window.click(press.point);
        QCOMPARE(below->property("presses").toInt() - before, press.reaches ? 1 : 0);
    }
}

// Real windows are shown here, so the test needs a main() with a GUI application;
// QTEST_GUILESS_MAIN would not do.
QTEST_MAIN(TestTipScreens)
#include "test_tipscreens.moc"
