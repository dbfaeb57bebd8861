#pragma once

// Boards drawn as rows of one-letter cells, one legend for every test that draws one:
//   . floor   # no cell   M/B/C start of main/b1/b2   E finish   c coin   k knife
//   L lianas (knife)   R rock (pick)   F fish (rod)   W water   P box   O cracked floor
//   D closed door   H health -10   h health +10   T live trap   X bomb   b unlit lamp
//   d dark floor   S snakes   N figure NPC_1 stepping right   K gold chest of 3 coins
//   + energy +50   - energy -10   = energy -100   Q teleport (on; link it with an override)
// Any other letter is floor. Overrides merge extra keys into single cells by index.

#include "board/boardmodel.h"
#include "board/fieldrecord.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace sketch {

using namespace Qt::StringLiterals;

inline QVariantMap cell(QChar c)
{
    auto r = [](const QString &type) {
        return QVariantMap{{u"type"_s, type}, {u"image"_s, u"image-1a.png"_s}, {u"foreground"_s, QString()},
                           {u"item"_s, QString()}, {u"objectName"_s, QString()}, {u"orientation"_s, 0}};
    };
    QVariantMap m;
    switch (c.unicode()) {
    case '.': return r(u"EMPTY"_s);
    case '#': m = r(u"INVISIBLE"_s); m[u"image"_s] = QString(); return m;
    case 'M': case 'B': case 'C':
        m = r(u"START"_s);
        m[u"data_character"_s] = c == u'M' ? u"main"_s : c == u'B' ? u"b1"_s : u"b2"_s;
        return m;
    case 'E': return r(u"END"_s);
    case 'c':
        m = r(u"GATHER"_s);
        m.insert({{u"item"_s, u"PLANT"_s}, {u"item_type"_s, u"MUST_BE_COLLECTED"_s}, {u"data_item_count"_s, 1},
                  {u"foreground"_s, u"collect/action-collect-object-primary.png"_s}});
        return m;
    case 'k':
        m = r(u"GATHER"_s);
        m.insert({{u"item"_s, u"KNIFE"_s}, {u"data_item_count"_s, 1}, {u"foreground"_s, u"collect/action-collect-object-1.png"_s}});
        return m;
    case 'L': m = r(u"OBSTACLE"_s); m.insert({{u"data_key"_s, u"KNIFE"_s}, {u"foreground"_s, u"traps/lianas.png"_s}}); return m;
    case 'R': m = r(u"OBSTACLE"_s); m.insert({{u"data_key"_s, u"PICK"_s}, {u"foreground"_s, u"traps/action-use-object-4a.png"_s}}); return m;
    case 'F': m = r(u"OBSTACLE"_s); m.insert({{u"data_key"_s, u"ROD"_s}, {u"item"_s, u"FISH"_s}, {u"foreground"_s, u"fish.png"_s}}); return m;
    case 'W':
        m = r(u"DEATH"_s);
        m.insert({{u"data_death_type"_s, u"WATER"_s}, {u"data_key"_s, u"WOOD"_s}, {u"image"_s, u"water11111111.png"_s}});
        return m;
    case 'P': m = r(u"PUSH"_s); m.insert({{u"item"_s, u"BOX_WOOD"_s}, {u"foreground"_s, u"action-push-object-1.png"_s}}); return m;
    case 'O': m = r(u"ONE_STEP"_s); m[u"image"_s] = u"field-crack-a.png"_s; return m;
    case 'D':
        m = r(u"SWITCH_DOOR"_s);
        m.insert({{u"data_toggle_state"_s, false}, {u"data_close_image"_s, u"image-4a.png"_s}, {u"data_open_image"_s, u"image-4b.png"_s}});
        return m;
    case 'H': m = r(u"HP_SUB"_s); m[u"data_hp"_s] = 10; return m;
    case 'h': m = r(u"HP_ADD"_s); m[u"data_hp"_s] = 10; return m;
    case 'T':
        m = r(u"TRAP"_s);
        m.insert({{u"data_toggle_state"_s, true}, {u"foreground"_s, u"traps/trap-on-horizontal-red.png"_s},
                  {u"data_open_image"_s, u"traps/trap-on-horizontal-red.png"_s},
                  {u"data_close_image"_s, u"traps/trap-off-horizontal-red.png"_s}});
        return m;
    case 'X': m = r(u"BOMB"_s); m[u"foreground"_s] = u"bomb.png"_s; return m;
    case 'b':
        m = r(u"BULB"_s);
        m.insert({{u"data_toggle_state"_s, false}, {u"foreground"_s, u"image-2a.png"_s},
                  {u"data_close_image"_s, u"image-2a.png"_s}, {u"data_open_image"_s, u"image-2b.png"_s}});
        return m;
    case 'd': m = r(u"DARKNESS"_s); m[u"prevType"_s] = u"EMPTY"_s; return m;
    case 'S': m = r(u"SNAKES"_s); m[u"data_effect"_s] = u"INVISIBILITY"_s; return m;
    case 'N':
        m = r(u"NPC_1"_s);
        m.insert({{u"item"_s, u"NOTE_1"_s}, {u"data_key"_s, u"NOTE_1"_s}, {u"data_direction"_s, 0},
                  {u"foreground"_s, u"action-use-object-10-right.png"_s}});
        return m;
    case 'K':
        m = r(u"CONTAINER"_s);
        m.insert({{u"item"_s, u"CHEST_GOLD"_s}, {u"data_key"_s, u"KEY_GOLD"_s}, {u"data_item"_s, u"PLANT"_s},
                  {u"data_item_count"_s, 3}, {u"data_item_type"_s, u"MUST_BE_COLLECTED"_s},
                  {u"data_item_icon"_s, u"collect/coin.png"_s}, {u"foreground"_s, u"action-use-object-6.png"_s}});
        return m;
    case '+': m = r(u"ENERGY_ADD"_s); m[u"data_energy"_s] = 50; return m;
    case '-': m = r(u"ENERGY_SUB"_s); m[u"data_energy"_s] = 10; return m;
    case '=': m = r(u"ENERGY_SUB"_s); m[u"data_energy"_s] = 100; return m;
    case 'Q':
        m = r(u"TELEPORT"_s);
        m.insert({{u"data_toggle_state"_s, true}, {u"data_out_index"_s, -1},
                  {u"data_close_image"_s, u"image-3a.png"_s}, {u"data_open_image"_s, u"image-3b.png"_s}});
        return m;
    default: return r(u"EMPTY"_s);
    }
}

// The records of the drawn board, row by row, with the overrides merged in.
inline QList<plunio::FieldRecord> records(const QStringList &rows, const QMap<int, QVariantMap> &overrides = {})
{
    QList<plunio::FieldRecord> records;
    for (const QString &row : rows) {
        for (QChar c : row)
            records.append(plunio::FieldRecord(cell(c)));
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (it.key() >= 0 && it.key() < records.size())
            records[it.key()].merge(it.value());
    return records;
}

// Loads the drawn board; rows must have equal length.
inline void load(plunio::BoardModel &board, const QStringList &rows, const QMap<int, QVariantMap> &overrides = {})
{
    const int columns = rows.isEmpty() ? 0 : int(rows.first().size());
    board.resetBoard(columns, int(rows.size()), records(rows, overrides));
}

} // namespace sketch
