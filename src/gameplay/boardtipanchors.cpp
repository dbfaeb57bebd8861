/*
 * Maps the tutorial's mark names to board cells through one fixed table. names() lists the table
 * in order and cellsOf() takes an index into that order, so both must keep walking the same table.
 */
#include "gameplay/boardtipanchors.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"

#include <iterator>

namespace plunio {

namespace {

struct Anchor
{
    const char *name;
    // The field type whose first cell the mark covers; empty: the drawn part of the board.
    const QString *type;
};

// A row's position is its public index. The type is held by address and read only in cellsOf(), so
// the table does not depend on that string being constructed first.
const Anchor kAnchors[] = {
    {"playground_loops", nullptr},   {"playground_while", nullptr},         {"playground_tp", nullptr},
    {"playground_if_else", &FieldTypes::RANDOM}, {"playground_wait_1", nullptr}, {"playground_wait_2", nullptr},
    {"playground_wait_3", nullptr},  {"playground_sendmsg_1", nullptr},
};

} // namespace

BoardTipAnchors::BoardTipAnchors(const BoardModel &board, QObject *parent)
    : QObject(parent)
    , m_board(board)
{
}

QStringList BoardTipAnchors::names() const
{
    QStringList out;
    for (const Anchor &anchor : kAnchors)
        out << QString::fromLatin1(anchor.name);
    return out;
}

QRect BoardTipAnchors::cellsOf(int row) const
{
    if (row < 0 || row >= int(std::size(kAnchors)))
        return {};
    const QRect drawn = m_board.drawnCells();
    const Anchor &anchor = kAnchors[row];
    if (!anchor.type)
        return drawn;
    // A rectangle without width counts as "no such cell" and falls back to the drawn part.
    const QRect own = m_board.firstCellOfType(*anchor.type);
    return own.width() > 0 ? own : drawn;
}

} // namespace plunio
