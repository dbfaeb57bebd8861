#pragma once

#include <QtCore/QList>
#include <QtCore/QVariantList>

namespace plunio {

class BoardModel;

// Index and row arithmetic of the board, shared by the field rules, the heroes, the ruler and
// the moving things. Indexes are row-major.
namespace Helpers {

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
