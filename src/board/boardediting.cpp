/*
 * Rebuilds or repaints a board for the level editor, keeping no state of its own. Changes of size
 * put together a new list of records, row after row, and hand it to resetBoard in one go, so the
 * board never shows a half-made shape. Lamps and switches are changed cell by cell through merge,
 * with pictures chosen from the types of the cells to their left and right. Those types are read
 * at the time of the call, so a neighbour placed later doesn't change pictures already set.
 */
#include "board/boardediting.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"

#include <QtCore/QAbstractItemModel>

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

FieldRecord BoardEditing::invisibleCell()
{
    return FieldRecord({{K::type, T::INVISIBLE},
                        {K::data_character, QString()},
                        {K::image, QString()},
                        {K::foreground, QString()},
                        {K::item, QString()},
                        {K::orientation, 0}});
}

// Negative sizes count as 0 and give a board without cells. From a list model the first row is
// read, with the role names as the record's keys.
void BoardEditing::initBoard(BoardModel &board, int columns, int rows, const QVariant &fieldsModel)
{
    QVariantMap first;
    if (auto *model = qobject_cast<QAbstractItemModel *>(fieldsModel.value<QObject *>())) {
        if (model->rowCount() > 0) {
            const QModelIndex mi = model->index(0, 0);
            const auto names = model->roleNames();
            for (auto it = names.constBegin(); it != names.constEnd(); ++it)
                first.insert(QString::fromUtf8(it.value()), model->data(mi, it.key()));
        }
    } else if (fieldsModel.canConvert<QVariantList>() && fieldsModel.typeId() != QMetaType::QVariantMap) {
        const QVariantList list = fieldsModel.toList();
        if (!list.isEmpty())
            first = list.first().toMap();
    } else {
        first = fieldsModel.toMap();
    }
    const FieldRecord cell = first.isEmpty() ? invisibleCell() : FieldRecord(first);
    const int n = qMax(0, columns) * qMax(0, rows);
    board.resetBoard(qMax(0, columns), qMax(0, rows), QList<FieldRecord>(n, cell));
}

// Cuts the records into rows, so it does nothing unless the count fits columns times rows. On a 3
// x 2 board with cells 0 to 5, adding on the left gives new, 0, 1, 2, new, 3, 4, 5 with 4 columns.
void BoardEditing::insertColumn(BoardModel &board, bool left)
{
    const int columns = board.columns();
    const int rows = board.rows();
    if (columns <= 0 || board.count() != columns * rows)
        return;
    const QList<FieldRecord> &records = board.records();
    QList<FieldRecord> out;
    out.reserve(board.count() + rows);
    for (int r = 0; r < rows; ++r) {
        if (left)
            out.append(invisibleCell());
        out.append(records.mid(r * columns, columns));
        if (!left)
            out.append(invisibleCell());
    }
    board.resetBoard(columns + 1, rows, out);
}

// A board with columns but no rows gets its first row this way.
void BoardEditing::insertRow(BoardModel &board, bool above)
{
    if (board.columns() <= 0)
        return;
    const QList<FieldRecord> row(board.columns(), invisibleCell());
    board.resetBoard(board.columns(), board.rows() + 1, above ? row + board.records() : board.records() + row);
}

// The last column can't be removed. With 3 columns, removing the left one copies cells 1 and 2
// from the first row and 4 and 5 from the second.
void BoardEditing::removeColumn(BoardModel &board, bool left)
{
    const int columns = board.columns();
    const int rows = board.rows();
    if (columns <= 1 || board.count() != columns * rows)
        return;
    QList<FieldRecord> out;
    for (int r = 0; r < rows; ++r)
        out.append(board.records().mid(r * columns + (left ? 1 : 0), columns - 1));
    board.resetBoard(columns - 1, rows, out);
}

// Keeps at least one row. The count must cover a whole row, since first() must not be asked for a
// negative length.
void BoardEditing::removeRow(BoardModel &board, bool above)
{
    const int columns = board.columns();
    if (board.rows() <= 1 || board.count() < columns)
        return;
    const QList<FieldRecord> &records = board.records();
    board.resetBoard(columns, board.rows() - 1,
                     above ? records.mid(columns) : records.first(board.count() - columns));
}

void BoardEditing::setLamps(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator,
                            const QStringList &members, const QString &stem)
{
    const QList<int> list = Helpers::indexList(indexes);
    // A pass of its own before any picture is chosen: lamps in the same list must already have
    // their new type when their neighbours look at them.
    for (int i : list)
        board.merge(i, modificator);
    const auto isMember = [&](int i) { return board.contains(i) && members.contains(board.at(i).type()); };
    for (int i : list) {
        if (!board.contains(i))
            continue;
        const int below = i + board.columns();
        // The old type is kept in prevType, which lets the board's item queries still find
        // something to gather in a darkened cell.
        if (board.columns() > 0 && board.contains(below))
            board.merge(below, {{K::prevType, board.at(below).type()}, {K::type, T::DARKNESS}});
        const bool left = isMember(i - 1);
        const bool right = isMember(i + 1);
        // A lamp with members on both sides or on neither takes the plain picture. For bulbs with
        // a member on the right alone, the names are image-2a-right.png unlit and
        // image-2b-right.png lit.
        const QString suffix = left == right ? QString() : (left ? u"-left"_s : u"-right"_s);
        const QString unlit = stem + u"a"_s + suffix + u".png"_s;
        const QString lit = stem + u"b"_s + suffix + u".png"_s;
        // Starts from the modificator again because a lamp higher up in the list may have darkened
        // this cell in the meantime; merging it once more puts back the type if the modificator
        // carries one. The three pictures replace any it brings.
        QVariantMap pictures = modificator;
        pictures.insert(K::foreground, unlit);
        pictures.insert(K::data_close_image, unlit);
        pictures.insert(K::data_open_image, lit);
        board.merge(i, pictures);
    }
}

void BoardEditing::setBulbs(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator)
{
    setLamps(board, indexes, modificator, {T::BULB, T::DAMAGED_WIRE, T::TOGGLE_ELEMENT, T::LIGHTS_BUTTON},
             u"image-2"_s);
}

void BoardEditing::setTorches(BoardModel &board, const QVariantList &indexes, const QVariantMap &modificator)
{
    setLamps(board, indexes, modificator, {T::TORCH, T::DAMAGED_FUSE_WIRE, T::FUSE_WIRE, T::FUSE},
             u"image-6"_s);
}

// The left neighbour wins when both sides have a member. With none on either side the picture
// names stay empty, which overwrites pictures the field brought along. Lamps should therefore be
// placed before their switch.
void BoardEditing::setSwitchPictures(BoardModel &board, int index, const QVariantMap &field,
                                     const QStringList &members, const QString &stem, const QString &extension)
{
    const auto isMember = [&](int i) { return board.contains(i) && members.contains(board.at(i).type()); };
    QString shown, open;
    if (isMember(index - 1)) {
        shown = stem + u"a-left"_s + extension;
        open = stem + u"b-left"_s + extension;
    } else if (isMember(index + 1)) {
        shown = stem + u"a-right"_s + extension;
        open = stem + u"b-right"_s + extension;
    }
    QVariantMap out = field;
    out.insert(K::foreground, shown);
    out.insert(K::data_close_image, shown);
    out.insert(K::data_open_image, open);
    board.merge(index, out);
}

void BoardEditing::setLightButton(BoardModel &board, int index, const QVariantMap &field)
{
    setSwitchPictures(board, index, field, {T::BULB, T::DAMAGED_WIRE, T::TOGGLE_ELEMENT},
                      u"action-press-image-2"_s, u".png"_s);
}

void BoardEditing::setFuse(BoardModel &board, int index, const QVariantMap &field)
{
    setSwitchPictures(board, index, field, {T::TORCH, T::DAMAGED_FUSE_WIRE, T::FUSE_WIRE},
                      u"action-use-object-15"_s, QString());
}

} // namespace plunio
