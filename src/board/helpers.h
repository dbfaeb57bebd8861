#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QVariantList>

namespace plunio {

class BoardModel;

// Index and row arithmetic of the board, shared by the field rules, the heroes, the ruler and
// the moving things. Indexes are row-major; positions are board pixels from the grid's
// top-left corner.
namespace Helpers {

// The cell's top-left corner.
QPointF indexToPosition(int index, int columns, qreal cellSize);
// Where a hero or ghost sprite is placed: the corner moved 0.05 cell left and 0.1 cell up.
QPointF indexToPositionWithOffset(int index, int columns, qreal cellSize);
// A hero's reference point in its cell: 0.45 cell right of and 0.9 cell below the corner.
QPointF indexToReferencePoint(int index, int columns, qreal cellSize);
bool isInRow(int i1, int i2, int columns);
bool isInColumn(int i1, int i2, int columns);
// Same row (column), and every record from i1 to i2 inclusive exists and is not INVISIBLE.
bool isRowContinues(int i1, int i2, const BoardModel &model, int columns);
bool isColumnContinues(int i1, int i2, const BoardModel &model, int columns);
int rowDelta(int i1, int i2, int columns);

enum class Side { Top, Right, Bottom, Left };
// The neighbour's index by index arithmetic, or -1 past the board's edge (no wrapping across
// rows: the right neighbour of a row's last cell is none).
int neighbourIndex(int index, Side side, int columns, int count);

// The entries of a list from QML that read as whole numbers (cell indexes); the others are left out.
QList<int> indexList(const QVariantList &indexes);

} // namespace Helpers
} // namespace plunio
