#include "board/boardruler.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"

namespace plunio {

BoardRuler::BoardRuler(BoardModel *board, QObject *parent) : QObject(parent), m_board(board)
{
    connect(board, &BoardModel::boardChanged, this, &BoardRuler::clear);
}

bool BoardRuler::isCell(int index) const
{
    return m_board->contains(index) && m_board->at(index).type() != FieldTypes::INVISIBLE;
}

bool BoardRuler::rowContinues(int a, int b) const
{
    const int columns = m_board->columns();
    if (columns <= 0 || a / columns != b / columns)
        return false;
    for (int i = qMin(a, b); i <= qMax(a, b); ++i) {
        if (!isCell(i))
            return false;
    }
    return true;
}

bool BoardRuler::columnContinues(int a, int b) const
{
    const int columns = m_board->columns();
    if (columns <= 0 || a % columns != b % columns)
        return false;
    for (int i = qMin(a, b); i <= qMax(a, b); i += columns) {
        if (!isCell(i))
            return false;
    }
    return true;
}

int BoardRuler::distance() const
{
    if (m_first < 0 || m_second < 0 || m_board->columns() <= 0)
        return 0;
    if (m_isColumn)
        return qAbs(m_first / m_board->columns() - m_second / m_board->columns());
    return qAbs(m_first - m_second);
}

void BoardRuler::click(int index)
{
    if (!isCell(index) || (m_first >= 0 && m_second >= 0)) {
        clear();
        return;
    }
    if (m_first < 0) {
        m_first = index;
    } else if (index == m_first) {
        m_first = -1;
    } else if (rowContinues(m_first, index)) {
        m_second = index;
        m_isColumn = false;
    } else if (columnContinues(m_first, index)) {
        m_second = index;
        m_isColumn = true;
    } else {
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
    return !m_isColumn || (m_board->columns() > 0 && index % m_board->columns() == m_first % m_board->columns());
}

} // namespace plunio
