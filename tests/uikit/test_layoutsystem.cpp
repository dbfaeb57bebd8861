/*
 * A fresh LayoutSystem is fed window widths and then asked for its scale factor, column width and
 * grid measures. The step depends on the order of the widths, not just on the last one: it goes up
 * at 1920, comes down below 1740 and in between stays as it was. The grid tests therefore set a
 * width first, to fix the step that their numbers belong to.
 */
#include "uikit/layoutsystem.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;

class TestLayoutSystem : public QObject
{
    Q_OBJECT
private slots:
    void scaleStepFollowsWidthHistory_data();
    void scaleStepFollowsWidthHistory();
    void disabledScalingNeverSwitches();
    void factorChangeIsAnnounced();
    void columnCount_data();
    void columnCount();
    void columnsWidth();
};

void TestLayoutSystem::scaleStepFollowsWidthHistory_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("columnWidth");

    // With no widths the setter is never called, so this row pins the state after construction.
    QTest::newRow("starts at the base step") << QList<int>{} << 1.0 << 59;
    QTest::newRow("design-size window") << QList<int>{1024} << 1.0 << 59;
    QTest::newRow("full HD window goes large") << QList<int>{1920} << 1.4 << 88;
    QTest::newRow("wider than full HD stays large") << QList<int>{3840} << 1.4 << 88;
    QTest::newRow("one pixel short of full HD") << QList<int>{1919} << 1.0 << 59;
    QTest::newRow("shrinking to 1800 keeps large") << QList<int>{1920, 1800} << 1.4 << 88;
    QTest::newRow("shrinking to 1740 keeps large") << QList<int>{1920, 1740} << 1.4 << 88;
    QTest::newRow("shrinking to 1739 returns to base") << QList<int>{1920, 1739} << 1.0 << 59;
    // The same 1800 px gives 1.4 when reached from 1920, but 1.0 here, because 1739 has already
    // dropped the step and only 1920 raises it again.
    QTest::newRow("growing back to 1800 keeps base") << QList<int>{1920, 1739, 1800} << 1.0 << 59;
    QTest::newRow("width 0 at the large step returns to base") << QList<int>{1920, 0} << 1.0 << 59;
    QTest::newRow("width 0 at the base step changes nothing") << QList<int>{1024, 0} << 1.0 << 59;
}

void TestLayoutSystem::scaleStepFollowsWidthHistory()
{
    QFETCH(QList<int>, widths);
    QFETCH(double, factor);
    QFETCH(int, columnWidth);

    LayoutSystem layout;
    // All widths go to the same object in order, as the earlier ones decide the result.
    for (int w : widths)
        layout.setDisplayWidth(w);
    QCOMPARE(layout.actualVerticalFactor(), factor);
    QCOMPARE(layout.actualFontScaleFactor(), factor);
    QCOMPARE(layout.actualColumnWidthPx(), columnWidth);
}

void TestLayoutSystem::disabledScalingNeverSwitches()
{
    LayoutSystem layout;
    layout.setEnableScaling(false);
    layout.setDisplayWidth(2560);
    QCOMPARE(layout.actualVerticalFactor(), 1.0);
}

void TestLayoutSystem::factorChangeIsAnnounced()
{
    LayoutSystem layout;
    QSignalSpy vertical(&layout, &LayoutSystem::actualVerticalFactorChanged);
    QSignalSpy font(&layout, &LayoutSystem::actualFontScaleFactorChanged);
    layout.setDisplayWidth(1920);
    layout.setDisplayWidth(1850); // inside the dead band: no second change
    layout.setDisplayHeight(1080); // the height plays no part
    // The spies count from the start of the test: one signal for the three calls above, and a
    // second for the vertical factor once 1024 drops the step.
    QCOMPARE(vertical.count(), 1);
    QCOMPARE(font.count(), 1);
    layout.setDisplayWidth(1024);
    QCOMPARE(vertical.count(), 2);
}

void TestLayoutSystem::columnCount_data()
{
    QTest::addColumn<int>("displayWidth");
    QTest::addColumn<double>("container");
    QTest::addColumn<int>("columns");

    // The 12-column grid takes 972 px; two more columns with their gaps add 2 * 83 = 166, and 24
    // px on each side make 1186. One pixel less stays at 12, not 13, and a container too narrow
    // for the grid still gets 12.
    QTest::newRow("base step, 1186 px") << 1024 << 1186.0 << 14;
    QTest::newRow("base step, 1400 px") << 1024 << 1400.0 << 16;
    QTest::newRow("base step, just short of two extra") << 1024 << 1185.0 << 12;
    QTest::newRow("base step, narrower than the grid") << 1024 << 500.0 << 12;
    QTest::newRow("large step, 1920 px") << 1920 << 1920.0 << 16;
}

void TestLayoutSystem::columnCount()
{
    QFETCH(int, displayWidth);
    QFETCH(double, container);
    QFETCH(int, columns);
    LayoutSystem layout;
    layout.setDisplayWidth(displayWidth);
    QCOMPARE(layout.getColumnCount(container), columns);
}

void TestLayoutSystem::columnsWidth()
{
    LayoutSystem layout;
    layout.setDisplayWidth(1024);
    QCOMPARE(layout.actualColumnCount(), 12);
    // Spans run from 1 to the current column count; outside that the answer is -1.
    QCOMPARE(layout.getColumnsWidth(0), -1);
    QCOMPARE(layout.getColumnsWidth(13), -1);
    QCOMPARE(layout.getColumnsWidth(1), 59);
    // A span includes the gaps between its columns but none outside: 12 * 59 + 11 * 24 = 972.
    QCOMPARE(layout.getColumnsWidth(12), 972);
    // 26 px each side of a 972-px grid in a 1024-px window.
    QCOMPARE(layout.singleSideMarginWidth(), 26);
    // Columns count from 1: the margin, one column with its gap (59 + 24 = 83), then half a column
    // to reach the middle, 138.5 in all.
    QCOMPARE(layout.getColumnX(2, true), 26 + 83 + 29.5);

    layout.setDisplayWidth(1920);
    QCOMPARE(layout.getColumnsWidth(1), 88);
}

// No window or font is touched, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestLayoutSystem)
#include "test_layoutsystem.moc"
