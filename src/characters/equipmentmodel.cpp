/*
 * Keeps a hero's items in two lists: m_rows has every item the level can give, and m_view has
 * those with a count above 0, which the views see. init() fills m_rows from the tools and the
 * board, and result records then alter the counts through increment() and updateVar(). Each method
 * that edits m_rows ends with changed(), which brings m_view into line and sends the model
 * signals. Row numbers in data() refer to m_view, while get(), set() and move() count in m_rows.
 */
#include "characters/equipmentmodel.h"
#include "engine/recordtypes.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/toolsmodel.h"
#include "characters/globalvariables.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

EquipmentModel::EquipmentModel(const BoardModel *board, const ToolsModel *tools,
                               GlobalVariables *globals, QObject *parent)
    : QAbstractListModel(parent), m_board(board), m_tools(tools), m_globals(globals)
{
}

// init() builds the names of the global variables from this id, so the id has to be set before it.
// A later change leaves the rows as they are.
void EquipmentModel::setCharacter(const QString &character)
{
    if (character == m_character)
        return;
    m_character = character;
    emit characterChanged();
}

int EquipmentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_view.size());
}

QVariant EquipmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_view.size())
        return {};
    const Row &r = m_view.at(index.row());
    switch (role) {
    case ModelDataRole: return r.modelData;
    case ImageRole: return r.image;
    case CountRole: return r.count;
    default: return {};
    }
}

QHash<int, QByteArray> EquipmentModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}, {ImageRole, "image"}, {CountRole, "count"}};
}

QVariantMap EquipmentModel::toMap(const Row &row)
{
    return {{u"modelData"_s, row.modelData}, {u"image"_s, row.image}, {u"count"_s, row.count}};
}

bool EquipmentModel::Row::sameItem(const Row &other) const
{
    return modelData == other.modelData && image == other.image;
}

void EquipmentModel::changed()
{
    // The rows shown now; the views are told only what differs from the rows they show, so a
    // cell whose count changes keeps its item and a gained item adds one cell.
    QList<Row> shown;
    for (const Row &r : std::as_const(m_rows)) {
        if (r.count > 0)
            shown << r;
    }
    const int before = int(m_view.size());
    const int after = int(shown.size());
    // Rows equal at the start and at the end stay, and only the stretch between them is replaced.
    // When A B C becomes A C, head is 1 and tail is 1, so just row 1 is removed. When A C becomes
    // A C D, head is 2 and one row is inserted at 2.
    int head = 0;
    while (head < before && head < after && m_view.at(head).sameItem(shown.at(head)))
        ++head;
    int tail = 0;
    // The tail must not run into the head, or a row would be counted twice. When A A becomes A,
    // head is 1 and nothing is left for the tail, so one row is removed.
    while (tail < before - head && tail < after - head
           && m_view.at(before - 1 - tail).sameItem(shown.at(after - 1 - tail)))
        ++tail;
    if (before - head - tail > 0) {
        beginRemoveRows({}, head, before - tail - 1);
        m_view.remove(head, before - head - tail);
        endRemoveRows();
    }
    if (after - head - tail > 0) {
        beginInsertRows({}, head, after - tail - 1);
        // Empty rows open the gap in one step and are filled before endInsertRows(), after which
        // the views may read them.
        m_view.insert(head, after - head - tail, Row());
        for (int i = head; i < after - tail; ++i)
            m_view[i] = shown.at(i);
        endInsertRows();
    }
    // m_view now has the same items as `shown` in the same order, so the indexes agree. The rows
    // that stayed were compared without their counts, which may still be old.
    for (int i = 0; i < after; ++i) {
        if (m_view.at(i).count != shown.at(i).count) {
            m_view[i].count = shown.at(i).count;
            emit dataChanged(index(i), index(i), {CountRole});
        }
    }
    // `count` and `size` share this signal, so it is also sent when only hidden rows were added or
    // removed. The last size reported is remembered because m_view cannot show such a change.
    if (after != before || m_rows.size() != m_notifiedSize) {
        m_notifiedSize = m_rows.size();
        emit countChanged();
    }
}

void EquipmentModel::init()
{
    m_rows.clear();
    if (m_tools && m_tools->isBombAvailable()) {
        m_rows.append({u"PICK"_s, u"collect/action-collect-object-4.png"_s, 1});
        m_rows.append({u"BOMB"_s, u"bomb.png"_s, 2});
        if (m_globals) {
            // The variables get the same numbers as the rows, so for the hero main PICK_main is 1
            // and BOMB_main is 2.
            m_globals->setGlobalVariable(u"PICK_"_s + m_character, 1);
            m_globals->setGlobalVariable(u"BOMB_"_s + m_character, 2);
        }
    }
    // Each item gets one row, with the picture of the first field that gives it. Count 0 keeps the
    // row hidden until the hero gains the item.
    auto add = [this](const QString &item, const QString &image) {
        if (item.isEmpty() || indexOfItem(item) >= 0)
            return;
        m_rows.append({item, image, 0});
    };
    if (m_board) {
        for (const FieldRecord &r : m_board->records()) {
            const QString type = r.type();
            // A container is tested first because the item it gives is kept in its data and not in
            // item().
            if (type == T::CONTAINER) {
                add(r.dataItem(), r.dataItemIcon());
            } else if (!r.item().isEmpty()) {
                add(r.item(), r.foreground());
            } else if (type == T::RANDOM) {
                // A random field without an item of its own adds a row for each candidate that can
                // be gathered; the other candidates are passed over.
                for (const FieldRecord &candidate : r.dataFields()) {
                    if (candidate.type() == T::GATHER)
                        add(candidate.item(), candidate.foreground());
                }
            }
            // A fish obstacle carries its item, so the branch above gives it its row.
        }
    }
    changed();
}

void EquipmentModel::clear()
{
    m_rows.clear();
    changed();
}

// A taken item adds one to its row, while an equipment update carries final counts. Applying the
// same update twice changes nothing more, but applying the same taken record twice counts the item
// twice. Items without a row are ignored in both cases.
void EquipmentModel::equipmentMiddleware(const QVariantMap &result)
{
    const QString type = result.value(u"type"_s).toString();
    if (type == recordTypeName(RecordType::ItemTaken)) {
        const QString item = result.value(u"data"_s).toString();
        if (item != u"COIN"_s)
            increment(item);
    } else if (type == recordTypeName(RecordType::EquipmentUpdated)) {
        for (const QVariant &entry : result.value(u"data"_s).toList()) {
            const QVariantMap e = entry.toMap();
            updateVar(e.value(u"item"_s).toString(), e.value(u"count"_s).toInt());
        }
    }
}

int EquipmentModel::coins() const
{
    const int i = indexOfItem(u"PLANT"_s);
    return i >= 0 ? m_rows.at(i).count : 0;
}

void EquipmentModel::registerVariable(const QString &modelData, const QString &image, int count)
{
    m_rows.append({modelData, image, count});
    changed();
}

void EquipmentModel::increment(const QString &modelData)
{
    const int i = indexOfItem(modelData);
    if (i < 0)
        return;
    // The change is made on a copy, since the row may have to leave the list and come back at
    // another place.
    Row row = m_rows.at(i);
    ++row.count;
    if (row.count != 1) {
        m_rows[i] = row;
        changed();
        return;
    }
    // A newly gained item is shown at the end of the bar: behind the last shown row.
    m_rows.removeAt(i);
    // `place` ends just behind the last row with a count above 0, or at 0 when there is none. With
    // counts 2, 0, 0 and the last item gained, removal leaves 2, 0, `place` is 1 and the list
    // becomes 2, 1, 0.
    int place = 0;
    for (int k = 0; k < m_rows.size(); ++k) {
        if (m_rows.at(k).count > 0)
            place = k + 1;
    }
    m_rows.insert(place, row);
    changed();
}

void EquipmentModel::updateVar(const QString &modelData, int value)
{
    const int i = indexOfItem(modelData);
    if (i < 0)
        return;
    // A value of 0 or less takes the item off the bar but keeps its row, so a later gain finds it
    // again.
    m_rows[i].count = value;
    changed();
}

QVariantMap EquipmentModel::get(int index) const
{
    return index >= 0 && index < m_rows.size() ? toMap(m_rows.at(index)) : QVariantMap();
}

void EquipmentModel::set(int index, const QVariantMap &data)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Keys missing from `data` keep their values. A shown row with a new id or picture counts as
    // another item in changed(), so the views see a removal and an insertion, not changed data.
    Row &r = m_rows[index];
    if (data.contains(u"modelData"_s))
        r.modelData = data.value(u"modelData"_s).toString();
    if (data.contains(u"image"_s))
        r.image = data.value(u"image"_s).toString();
    if (data.contains(u"count"_s))
        r.count = data.value(u"count"_s).toInt();
    changed();
}

void EquipmentModel::move(int from, int to, int count)
{
    // `to` is where the block starts once it has been taken out: moving one row from 0 to 2 turns
    // A B C into B C A. A block that does not fit at either end moves nothing.
    const int n = int(m_rows.size());
    if (count <= 0 || from < 0 || to < 0 || from + count > n || to + count > n)
        return;
    const QList<Row> block = m_rows.mid(from, count);
    m_rows.remove(from, count);
    for (int k = 0; k < count; ++k)
        m_rows.insert(to + k, block.at(k));
    changed();
}

int EquipmentModel::indexOfItem(const QString &modelData) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).modelData == modelData)
            return i;
    }
    return -1;
}

int EquipmentModel::indexOf(const std::function<bool(const QVariantMap &row)> &predicate) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (predicate(toMap(m_rows.at(i))))
            return i;
    }
    return -1;
}

void EquipmentModel::forEach(const std::function<void(const QVariantMap &row, int index)> &callback) const
{
    // The callback gets a copy of the row; the index lets it write back through set().
    for (int i = 0; i < m_rows.size(); ++i)
        callback(toMap(m_rows.at(i)), i);
}

} // namespace plunio
