#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;

// Water placed as a selection of fields, each given the water picture that joins it to the
// selected fields around it.
namespace WaterTiling {

// The picture of selected field `index` on a board `columns` wide: "water" and eight digits for
// the neighbours NW, N, NE, W, E, SW, S, SE (0: selected, 1: not) and ".png". Only the selection
// counts, and only neighbours on the board: a field at a row's end has none beyond it. A corner
// counts as water only where both edges beside it do.
QString tileName(int index, const QList<int> &selected, int columns);

// Makes every selected field water: each merged with a copy of `waterEntry` (the fields
// palette's water) carrying its own picture, with no foreground, item or hero.
void configurateWater(BoardModel &board, const QVariantList &selectedFields, const QVariantMap &waterEntry);

} // namespace WaterTiling

} // namespace plunio
