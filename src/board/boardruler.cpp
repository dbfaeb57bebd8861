/*
 * Keeps the two ends of a measured line and derives the step count and highlighted cells from them
 * on demand. Clicks move it from no cell to one to two, and a further click empties it. A new
 * board also empties it, since old indexes would name other cells.
 */
#include "board/boardruler.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"

namespace plunio {

BoardRuler::BoardRuler(BoardModel *board, QObject *parent) : QObject(parent), m_board(board)
{
    connect(board, &BoardModel::boardChanged, this, &BoardRuler::clear);
}

bool BoardRuler::isCell(int index) const
{
    return m_board->contains(index) && m_board->at(index).type() != FieldTypes::INVISIBLE;
}

int BoardRuler::distance() const
{
    if (m_first < 0 || m_second < 0 || m_board->columns() <= 0)
        return 0;
    if (m_isColumn)
        return Helpers::rowDelta(m_first, m_second, m_board->columns());
    return qAbs(m_first - m_second);
}

void BoardRuler::click(int index)
{
    // A third click, or one on an INVISIBLE cell or outside the board, only clears; it doesn't
    // start a new measurement.
    if (!isCell(index) || (m_first >= 0 && m_second >= 0)) {
        clear();
        return;
    }
    if (m_first < 0) {
        m_first = index;
    } else if (index == m_first) {
        m_first = -1;
    } else if (Helpers::isRowContinues(m_first, index, *m_board, m_board->columns())) {
        m_second = index;
        m_isColumn = false;
    } else if (Helpers::isColumnContinues(m_first, index, *m_board, m_board->columns())) {
        m_second = index;
        m_isColumn = true;
    } else {
        // A cell that continues neither the row nor the column of the first becomes the new first
        // cell.
        m_first = index;
    }
    emit changed();
}

void BoardRuler::clear()
{
    m_first = m_second = -1;
    m_isColumn = false;
    emit changed();
}

bool BoardRuler::isHighlighted(int index) const
{
    if (m_first < 0)
        return false;
    if (m_second < 0)
        return index == m_first;
    if (index < qMin(m_first, m_second) || index > qMax(m_first, m_second))
        return false;
    // In a row, the index range is enough. In a column it also spans other columns: with 5
    // columns, 2 to 12 keeps only 2, 7 and 12.
    return !m_isColumn || Helpers::isInColumn(index, m_first, m_board->columns());
}

} // namespace plunio
