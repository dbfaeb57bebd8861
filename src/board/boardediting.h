#pragma once

#include "board/fieldrecord.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;

// The level editor's edits of a whole board: a new board, rows and columns added or taken away
// on either side, and the lamps, torches and their switches, whose pictures follow the cells
// next to them.
class BoardEditing
{
public:
    // The empty cell the row and column edits insert.
    static FieldRecord invisibleCell();
    // A columns x rows board of copies of the first record the fields model holds (a list
    // model, a list or a single record), or of the empty cell.
    static void initBoard(BoardModel &board, int columns, int rows, const QVariant &fieldsModel);
    static void insertColumn(BoardModel &board, bool left);
    static void insertRow(BoardModel &board, bool above);
    static void removeColumn(BoardModel &board, bool left);
    static void removeRow(BoardModel &board, bool above);
    // Merges the modificator into each cell, darkens the cell below it and gives it the lit
    // and unlit pictures that join it to a neighbouring wire or lamp.
    static void setBulbs(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator);
    static void setTorches(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator);
    // Merges the field into the switch and gives it the pictures facing its wire.
    static void setLightButton(BoardModel &board, int index, const QVariantMap &field);
    static void setFuse(BoardModel &board, int index, const QVariantMap &field);

private:
    static void setLamps(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator,
                         const QStringList &members, const QString &stem);
    static void setSwitchPictures(BoardModel &board, int index, const QVariantMap &field,
                                  const QStringList &members, const QString &stem, const QString &extension);
};

} // namespace plunio
