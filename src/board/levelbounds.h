#pragma once

#include <QtCore/QtGlobal>

// How large a level may be. The level editor makes boards up to these sides, and every reader of
// a level file (the game's loader, the editor's Open, the level checker) refuses a file or a
// board beyond them before building anything, so no file can make the game build a board it
// cannot draw.
namespace plunio::LevelBounds {

// The sides of a board: the editor's New offers 1 to 99 columns and rows.
inline constexpr int MinSide = 1;
inline constexpr int MaxColumns = 99;
inline constexpr int MaxRows = 99;

// The largest level file read. The editor's largest board with every field holding the largest
// record it writes (a chest: about 550 bytes indented) comes to about 5.5 MB, the shipped files
// to at most 140 KB.
inline constexpr qint64 MaxFileBytes = qint64(8) * 1024 * 1024;

inline constexpr bool boardFits(qint64 columns, qint64 rows)
{
    return columns >= MinSide && rows >= MinSide && columns <= MaxColumns && rows <= MaxRows;
}

} // namespace plunio::LevelBounds
