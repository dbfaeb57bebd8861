// Where the tip bubble and its arrow sit beside the hole, for every placement and at several
// scale factors: a gap of 20 f on the facing side, the arrow poking out towards the hole.
#include "tutorial/tipplacement.h"

#include "engine/scheduler.h"
#include "tutorial/tipbubble.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestTipPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placements_data();
    void placements();
    void placementNames();
    void placementInARoom_data();
    void placementInARoom();
    void topBarEndsStayFree();
};

void TestTipPlacement::placements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("f");
    QTest::addColumn<QPointF>("bubble");
    QTest::addColumn<QPointF>("arrow");
    // The hole is 40 x 30 at (100, 200), the bubble 200 x 80.
    QTest::newRow("above, centred") << u"TOP_CENTER"_s << 1.0 << QPointF(20, 100) << QPointF(90, 67);
    QTest::newRow("above, from the hole's left") << u"TOP_LEFT"_s << 1.0 << QPointF(120, 100) << QPointF(30, 67);
    QTest::newRow("above, up to the hole's right") << u"TOP_RIGHT"_s << 1.0 << QPointF(-80, 100) << QPointF(150, 67);
    QTest::newRow("below, centred") << u"BOTTOM_CENTER"_s << 1.0 << QPointF(20, 250) << QPointF(90, -7);
    QTest::newRow("below, reaching left") << u"BOTTOM_LEFT"_s << 1.0 << QPointF(-40, 250) << QPointF(150, -7);
    QTest::newRow("below, reaching right") << u"BOTTOM_RIGHT"_s << 1.0 << QPointF(80, 250) << QPointF(30, -7);
    QTest::newRow("left, centred") << u"LEFT_CENTER"_s << 1.0 << QPointF(-120, 175) << QPointF(187, 30);
    QTest::newRow("left, up from the hole's bottom") << u"LEFT_BOTTOM"_s << 1.0 << QPointF(-120, 130) << QPointF(193, 47);
    QTest::newRow("right, centred") << u"RIGHT_CENTER"_s << 1.0 << QPointF(160, 175) << QPointF(-7, 30);
    QTest::newRow("right, up from the hole's bottom") << u"RIGHT_BOTTOM"_s << 1.0 << QPointF(160, 130) << QPointF(-7, 47);
    QTest::newRow("right, down from the hole's top") << u"RIGHT_TOP"_s << 1.0 << QPointF(160, 220) << QPointF(-7, 13);
    // Every size marked f grows with the factor; the offsets 3 do not.
    QTest::newRow("above from the left at 2") << u"TOP_LEFT"_s << 2.0 << QPointF(140, 80) << QPointF(60, 57);
    QTest::newRow("right from the top at 2") << u"RIGHT_TOP"_s << 2.0 << QPointF(180, 240) << QPointF(-17, 23);
    QTest::newRow("below, centred at full HD") << u"BOTTOM_CENTER"_s << 1.4 << QPointF(20, 258) << QPointF(86, -11);
    QTest::newRow("left, centred at full HD") << u"LEFT_CENTER"_s << 1.4 << QPointF(-128, 175) << QPointF(183, 26);
}

void TestTipPlacement::placements()
{
    QFETCH(QString, name);
    QFETCH(double, f);
    QFETCH(QPointF, bubble);
    QFETCH(QPointF, arrow);
    TipSide side;
    QVERIFY(tipSideFromName(name, &side));
    const TipPlacement p = placeTip(side, QRectF(100, 200, 40, 30), QSizeF(200, 80), f);
    QCOMPARE(p.bubble, QRectF(bubble, QSizeF(200, 80)));
    QCOMPARE(p.arrow, QRectF(arrow, QSizeF(20 * f, 20 * f)));
}

void TestTipPlacement::placementNames()
{
    TipSide side = TipSide::TopLeft;
    for (const char *name : {"TOP", "top_left", "", "CENTER"})
        QVERIFY2(!tipSideFromName(QString::fromLatin1(name), &side), name);
    QCOMPARE(side, TipSide::TopLeft);
}

void TestTipPlacement::placementInARoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("hole");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QList<QRectF>>("keepClear");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QPointF>("bubble");
    QTest::addColumn<QPointF>("arrow");
    // The bubble is 200 x 80 at f = 1; the hole 40 x 30 at (100, 200) unless given.
    const QRectF hole(100, 200, 40, 30);
    const QRectF wide(0, 0, 1000, 1000);
    QTest::newRow("room enough: the script's placement") << u"RIGHT_CENTER"_s << hole << wide << QList<QRectF>()
                                                          << u"RIGHT_CENTER"_s << QPointF(160, 175) << QPointF(-7, 30);
    // A hole 60 high, whose height the arrow of a lower placement still meets.
    const QRectF tall(100, 200, 40, 60);
    QTest::newRow("a button right beside: lower on the same side")
        << u"RIGHT_CENTER"_s << tall << wide << QList<QRectF>{QRectF(300, 195, 10, 10)} << u"RIGHT_TOP"_s
        << QPointF(160, 220) << QPointF(-7, 13);
    QTest::newRow("a point to leave free counts as well")
        << u"RIGHT_CENTER"_s << tall << wide << QList<QRectF>{QRectF(300, 195, 0, 0)} << u"RIGHT_TOP"_s
        << QPointF(160, 220) << QPointF(-7, 13);
    // Right and lower right cover the button; upper right would point above the hole: below.
    QTest::newRow("a small hole: a placement whose arrow meets it")
        << u"RIGHT_CENTER"_s << hole << wide << QList<QRectF>{QRectF(300, 240, 10, 10)} << u"BOTTOM_CENTER"_s
        << QPointF(20, 250) << QPointF(90, -7);
    QTest::newRow("no room on the left: below, not across the window's edge")
        << u"LEFT_CENTER"_s << hole << QRectF(0, 0, 400, 400) << QList<QRectF>() << u"BOTTOM_CENTER"_s
        << QPointF(20, 250) << QPointF(90, -7);
    // Above leaves the window, right covers a button, left leaves the window: below.
    QTest::newRow("no room above or beside: the opposite side")
        << u"TOP_CENTER"_s << QRectF(100, 50, 40, 30) << QRectF(0, 0, 400, 400)
        << QList<QRectF>{QRectF(220, 0, 180, 400)} << u"BOTTOM_CENTER"_s << QPointF(20, 100) << QPointF(90, -7);
    // Slid right until it stands inside; the arrow still points at the hole's middle.
    QTest::newRow("near the window's left edge: slid along")
        << u"TOP_CENTER"_s << QRectF(10, 200, 40, 30) << wide << QList<QRectF>() << u"TOP_CENTER"_s << QPointF(0, 100)
        << QPointF(20, 67);
    // Every placement covers something: the first of those that cover least.
    QTest::newRow("crowded: covers least")
        << u"TOP_CENTER"_s << hole << QRectF()
        << QList<QRectF>{QRectF(-1000, -1000, 3000, 1190), QRectF(-1000, 240, 3000, 1000)} << u"RIGHT_TOP"_s
        << QPointF(160, 220) << QPointF(-7, 13);
    QTest::newRow("a window smaller than the bubble: into its corner")
        << u"TOP_CENTER"_s << hole << QRectF(0, 0, 150, 60) << QList<QRectF>() << u"TOP_CENTER"_s << QPointF(0, 0)
        << QPointF(90, 67);
}

void TestTipPlacement::placementInARoom()
{
    QFETCH(QString, name);
    QFETCH(QRectF, hole);
    QFETCH(QRectF, bounds);
    QFETCH(QList<QRectF>, keepClear);
    QFETCH(QString, placed);
    QFETCH(QPointF, bubble);
    QFETCH(QPointF, arrow);
    TipSide side;
    QVERIFY(tipSideFromName(name, &side));
    const TipPlacement p = placeTipIn(side, hole, QSizeF(200, 80), 1.0, TipRoom{bounds, keepClear});
    QCOMPARE(tipSideName(p.side), placed);
    QCOMPARE(p.bubble, QRectF(bubble, QSizeF(200, 80)));
    QCOMPARE(p.arrow, QRectF(arrow, QSizeF(20, 20)));
}

void TestTipPlacement::topBarEndsStayFree()
{
    // Left of a hole just under the top bar the bubble would hide the level-list button, the
    // child's way out of the lesson; it goes below the hole instead.
    ManualScheduler clock;
    TipBubble bubble(clock);
    const QRectF window(0, 0, 1024, 768);
    bubble.init(QRectF(300, 50, 40, 30), u"h"_s, u"1/2"_s, u"t"_s, u"LEFT_CENTER"_s, 300, TipRoom{window, {}});
    QCOMPARE(bubble.placedSide(QSizeF(200, 80), 1.0), u"BOTTOM_CENTER"_s);
    QCOMPARE(bubble.bubbleRect(QSizeF(200, 80), 1.0), QRectF(220, 100, 200, 80));
    // Without a window there are no ends to keep: the script's placement.
    bubble.init(QRectF(300, 50, 40, 30), u"h"_s, u"1/2"_s, u"t"_s, u"LEFT_CENTER"_s, 300);
    QCOMPARE(bubble.placedSide(QSizeF(200, 80), 1.0), u"LEFT_CENTER"_s);
}

QTEST_GUILESS_MAIN(TestTipPlacement)
#include "test_tipplacement.moc"
