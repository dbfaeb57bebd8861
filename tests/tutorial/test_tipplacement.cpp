// Where the tip bubble and its arrow sit beside the hole, for every placement and at several
// scale factors: a gap of 20 f on the facing side, the arrow poking out towards the hole.
#include "tutorial/tipplacement.h"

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

QTEST_GUILESS_MAIN(TestTipPlacement)
#include "test_tipplacement.moc"
