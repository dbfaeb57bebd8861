#pragma once

// Records and boards for the tests: a record of a type with more keys, and a board built from
// records by cell index where the cells not given are plain floor.

#include "board/boardmodel.h"
#include "board/fieldrecord.h"

#include <QtCore/QMap>
#include <QtCore/QVariantMap>

namespace plunio::test {

inline QVariantMap rec(const QString &type, QVariantMap more = {})
{
    using namespace Qt::StringLiterals;
    more.insert(u"type"_s, type);
    return more;
}

inline void fill(BoardModel &board, int columns, int rows, const QMap<int, QVariantMap> &cells)
{
    using namespace Qt::StringLiterals;
    QList<FieldRecord> records;
    for (int i = 0; i < columns * rows; ++i)
        records.append(FieldRecord(cells.value(i, rec(u"EMPTY"_s))));
    board.resetBoard(columns, rows, records);
}

} // namespace plunio::test
