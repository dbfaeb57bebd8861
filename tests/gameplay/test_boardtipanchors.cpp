// The tutorial's marks on the board: which cells each covers on the level loaded.
#include "../board/boardcells.h"
#include "board/boardmodel.h"
#include "gameplay/boardtipanchors.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

// Each data row names a mark, says whether the board has a random field and gives the expected
// cells; the test builds that board afresh, finds the mark's row by name and compares rectangles.
class TestBoardTipAnchors : public QObject
{
    Q_OBJECT
private slots:
    void marksCoverTheirCells_data();
    void marksCoverTheirCells();
};

void TestBoardTipAnchors::marksCoverTheirCells_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("randomField");
    QTest::addColumn<QRect>("cells");
    // A 4 x 3 board whose left column is not drawn: the drawn part is columns 1-3.
    const QRect drawn(1, 0, 3, 3);
    QTest::newRow("a plain mark covers the drawn board") << u"playground_loops"_s << true << drawn;
    QTest::newRow("the if-else mark covers the random field") << u"playground_if_else"_s << true << QRect(2, 1, 1, 1);
    QTest::newRow("without a random field it covers the drawn board") << u"playground_if_else"_s << false << drawn;
    QTest::newRow("the last mark of the table") << u"playground_sendmsg_1"_s << true << drawn;
}

void TestBoardTipAnchors::marksCoverTheirCells()
{
    QFETCH(QString, mark);
    QFETCH(bool, randomField);
    QFETCH(QRect, cells);
    // Keys count cells row by row, four to a row, so 0, 4 and 8 make up the left column.
    QMap<int, QVariantMap> records{{0, test::rec(u"INVISIBLE"_s)}, {4, test::rec(u"INVISIBLE"_s)},
                                   {8, test::rec(u"INVISIBLE"_s)}};
    // Key 6 is column 6 % 4 = 2, row 6 / 4 = 1: the single cell the if-else mark expects.
    if (randomField)
        records.insert(6, test::rec(u"RANDOM"_s));
    BoardModel board;
    test::fill(board, 4, 3, records);
    const BoardTipAnchors anchors(board);
    const int row = anchors.names().indexOf(mark);
    // Stops at an unknown name, printing it, before its -1 is used as a row.
    QVERIFY2(row >= 0, qPrintable(mark));
    QCOMPARE(anchors.cellsOf(row), cells);
    // Rows just outside the table, at either end, give an empty rectangle.
    QCOMPARE(anchors.cellsOf(anchors.names().size()), QRect());
    QCOMPARE(anchors.cellsOf(-1), QRect());
}

QTEST_GUILESS_MAIN(TestBoardTipAnchors)
#include "test_boardtipanchors.moc"
