/*
 * Picks a picture for each selected field from which of its eight neighbours are selected too,
 * then merges a water record with that picture into the board. Pictures depend on the selection
 * alone, so water already on the board does not affect them.
 */
#include "configurator/watertiling.h"

#include "board/boardmodel.h"

using namespace Qt::StringLiterals;

namespace plunio::WaterTiling {

QString tileName(int index, const QList<int> &selected, int columns)
{
    const int n = qMax(1, columns);
    const int column = index % n;
    // A neighbour one column to the side lies on the board only within the same row's ends: the
    // field after a row's last is the next row's first, no neighbour of it.
    const auto digit = [&](int rowStep, int columnStep) {
        if (column + columnStep < 0 || column + columnStep >= n)
            return 1;
        // Rows need no check like the one for columns: above the first row the index turns
        // negative, which no board field has.
        return selected.contains(index + rowStep * n + columnStep) ? 0 : 1;
    };
    int nw = digit(-1, -1), north = digit(-1, 0), ne = digit(-1, 1);
    const int west = digit(0, -1), east = digit(0, 1);
    int sw = digit(1, -1), south = digit(1, 0), se = digit(1, 1);
    // A digit of 1 means no water, so one dry edge is enough to make the corner between both edges
    // dry.
    if (north || west)
        nw = 1;
    if (north || east)
        ne = 1;
    if (west || south)
        sw = 1;
    if (east || south)
        se = 1;
    // With 3 columns and fields 0, 1, 3 and 4 selected, field 0 has water only to the E, S and SE,
    // which gives "water11110100.png".
    QString name = u"water"_s;
    for (const int d : {nw, north, ne, west, east, sw, south, se})
        name += QChar(u'0' + d);
    return name + u".png"_s;
}

void configurateWater(BoardModel &board, const QVariantList &selectedFields, const QVariantMap &waterEntry)
{
    // The whole selection is gathered first, since each picture looks at all of it.
    QList<int> selected;
    for (const QVariant &v : selectedFields)
        selected.append(v.toInt());
    for (const int index : selected) {
        QVariantMap water{{u"type"_s, waterEntry.value(u"type"_s, u"DEATH"_s)},
                          {u"foreground"_s, QString()},
                          {u"item"_s, QString()},
                          {u"data_character"_s, QString()},
                          {u"data_death_type"_s, waterEntry.value(u"data_death_type"_s, u"WATER"_s)},
                          {u"data_key"_s, waterEntry.value(u"data_key"_s, u"WOOD"_s)},
                          {u"orientation"_s, 0},
                          {u"image"_s, tileName(index, selected, board.columns())}};
        board.merge(index, water);
    }
}

} // namespace plunio::WaterTiling
