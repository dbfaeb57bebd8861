/*
 * Works on row-major indexes, where the row is index / columns and the column index % columns, and
 * reads the board model only to see whether a stretch of cells is unbroken. Those checks test for
 * a shared row or column first and then walk the records between. A column count of zero or less
 * yields false, 0 or -1, so nothing divides by zero.
 */
#include "board/helpers.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"

#include <cstdlib>

namespace plunio::Helpers {

bool isInRow(int i1, int i2, int columns)
{
    return columns > 0 && i1 >= 0 && i2 >= 0 && i1 / columns == i2 / columns;
}

bool isInColumn(int i1, int i2, int columns)
{
    return columns > 0 && i1 >= 0 && i2 >= 0 && i1 % columns == i2 % columns;
}

// The ends may come in either order. A `step` of 0 would never advance; both callers rule it out
// by testing columns > 0 first.
static bool continues(int i1, int i2, int step, const BoardModel &model)
{
    const int from = qMin(i1, i2);
    const int to = qMax(i1, i2);
    for (int i = from; i <= to; i += step) {
        if (!model.contains(i) || model.at(i).type() == FieldTypes::INVISIBLE)
            return false;
    }
    return true;
}

bool isRowContinues(int i1, int i2, const BoardModel &model, int columns)
{
    return isInRow(i1, i2, columns) && continues(i1, i2, 1, model);
}

bool isColumnContinues(int i1, int i2, const BoardModel &model, int columns)
{
    return isInColumn(i1, i2, columns) && continues(i1, i2, columns, model);
}

int rowDelta(int i1, int i2, int columns)
{
    return columns > 0 ? std::abs(i1 / columns - i2 / columns) : 0;
}

// With 5 columns and 10 cells, index 4 has no right neighbour because (4 + 1) % 5 is 0, while its
// bottom neighbour is 9.
int neighbourIndex(int index, Side side, int columns, int count)
{
    if (columns <= 0 || index < 0 || index >= count)
        return -1;
    switch (side) {
    case Side::Right:
        return (index + 1) % columns == 0 || index + 1 >= count ? -1 : index + 1;
    case Side::Left:
        return index % columns == 0 ? -1 : index - 1;
    case Side::Bottom:
        return index + columns >= count ? -1 : index + columns;
    case Side::Top:
        return index - columns < 0 ? -1 : index - columns;
    }
    return -1;
}

// Order and duplicates are kept, and no range is checked.
QList<int> indexList(const QVariantList &indexes)
{
    QList<int> out;
    for (const QVariant &v : indexes) {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (ok)
            out.append(i);
    }
    return out;
}

} // namespace plunio::Helpers
