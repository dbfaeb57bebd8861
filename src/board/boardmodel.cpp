/*
 * Holds the board as a flat list of cell records, row after row, and offers it to views as a list
 * model. Changes to one cell go through merge or replaceRecord and changes of the whole list
 * through resetRecords; these send the model signals that keep views in step, so new code should
 * write through them too. Levels are checked by deserialize before they replace anything. The
 * queries scan the records afresh on each call, and the level editor's edits go to BoardEditing,
 * which writes back through the same methods.
 */
#include "board/boardmodel.h"

#include "board/boardediting.h"
#include "board/boardlookups.h"
#include "board/boardvalidation.h"
#include "board/equipment.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"
#include "board/randomsource.h"
#include "board/randomfields.h"
#include "board/toolsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>

using namespace Qt::StringLiterals;

namespace plunio {

Q_LOGGING_CATEGORY(lcBoard, "plunio.board")

namespace K = FieldKeys;
namespace T = FieldTypes;

namespace {

QVariantMap entry(const QString &item, const QString &image)
{
    return {{u"item"_s, item}, {u"image"_s, image}};
}

// A map that keeps the place of a key when a later entry replaces its value.
class OrderedItems
{
public:
    void put(const QString &key, const QVariantMap &value)
    {
        // Must be asked before the insert below, or a new key would never get its place in the
        // order.
        if (!m_values.contains(key))
            m_order.append(key);
        m_values.insert(key, value);
    }
    bool contains(const QString &key) const { return m_values.contains(key); }
    QVariantList values() const
    {
        QVariantList out;
        for (const QString &key : m_order)
            out.append(m_values.value(key));
        return out;
    }

private:
    // Each key once, in the order of its first put.
    QStringList m_order;
    QHash<QString, QVariantMap> m_values;
};

} // namespace

BoardModel::BoardModel(const ToolsModel *tools, RandomSource *random, QObject *parent)
    : QAbstractListModel(parent), m_tools(tools), m_random(random)
{
    // The order of these keys fixes the role numbers: data and roleNames both count from it, so it
    // must not change while a view uses the model.
    m_roleKeys = K::all();
    // The delegate's own `index` must not be shadowed by the run-time key of that name.
    m_roleKeys.removeAll(K::index);
}

BoardModel::~BoardModel() = default;

void BoardModel::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    emit columnsChanged();
}

void BoardModel::setRows(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit rowsChanged();
}

// An index outside the board gives an empty record.
FieldRecord BoardModel::at(int index) const
{
    return contains(index) ? m_records.at(index) : FieldRecord();
}

// Overlays the given keys on one cell. An index equal to the count appends a new cell instead, so
// on a board of 20 cells index 20 adds one, while 21 or -1 is refused with a warning. Appending
// doesn't touch columns or rows.
bool BoardModel::merge(int index, const QVariantMap &partial)
{
    if (index == count()) {
        beginInsertRows({}, index, index);
        m_records.append(FieldRecord(partial));
        endInsertRows();
        emit countChanged();
        emit fieldChanged(index);
        return true;
    }
    if (!contains(index)) {
        qCWarning(lcBoard) << "refused a write to cell" << index << "of" << count();
        return false;
    }
    m_records[index].merge(partial);
    // Sent without a list of roles, which tells views that any of the cell's roles may have
    // changed.
    const QModelIndex mi = createIndex(index, 0);
    emit dataChanged(mi, mi);
    emit fieldChanged(index);
    return true;
}

// Swaps the whole record, so keys missing from the new one are gone, unlike with merge. It doesn't
// append: an index equal to the count is refused.
bool BoardModel::replaceRecord(int index, const FieldRecord &record)
{
    if (!contains(index)) {
        qCWarning(lcBoard) << "refused to replace cell" << index << "of" << count();
        return false;
    }
    m_records[index] = record;
    const QModelIndex mi = createIndex(index, 0);
    emit dataChanged(mi, mi);
    emit fieldChanged(index);
    return true;
}

// Views get one model reset rather than a signal per cell, and fieldChanged is not sent, so
// listeners that follow single cells need boardChanged from the callers.
void BoardModel::resetRecords(QList<FieldRecord> records)
{
    const int before = count();
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    if (before != count())
        emit countChanged();
}

// The records change before columns and rows, so a listener to countChanged or columnsChanged can
// still meet the old measures. boardChanged comes last, when all three fit together.
void BoardModel::resetBoard(int columns, int rows, const QList<FieldRecord> &records)
{
    resetRecords(records);
    setColumns(columns);
    setRows(rows);
    emit boardChanged();
}

// Columns and rows keep their values, so afterwards the count no longer matches them until a new
// board is set.
void BoardModel::clear()
{
    resetRecords({});
    emit boardChanged();
}

// The model is a flat list, so a cell has no children.
int BoardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BoardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.row()))
        return {};
    const FieldRecord &record = m_records.at(index.row());
    if (role == RecordRole)
        return record.values();
    // Key roles follow directly after RecordRole: RecordRole + 1 is key 0 and RecordRole + 3 is
    // key 2. Roles below RecordRole give a negative number and so an invalid value.
    const int k = role - RecordRole - 1;
    if (k >= 0 && k < m_roleKeys.size())
        return record.value(m_roleKeys.at(k));
    return {};
}

QHash<int, QByteArray> BoardModel::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(RecordRole, "record");
    // The offset must match the one data subtracts.
    for (int k = 0; k < m_roleKeys.size(); ++k)
        names.insert(RecordRole + 1 + k, m_roleKeys.at(k).toUtf8());
    return names;
}

// --- level key -------------------------------------------------------------------------

QString BoardModel::validateBoard(const QJsonValue &board)
{
    return BoardValidation::validateBoard(board);
}

// Does no checking itself: a missing number reads as 0 and missing fields as an empty list.
// Callers must have validated the value, as deserialize does.
void BoardModel::deserializeLevelValue(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    QList<FieldRecord> records;
    const QJsonArray fields = object.value(u"fields"_s).toArray();
    records.reserve(fields.size());
    for (const QJsonValue &v : fields)
        records.append(FieldRecord::fromJson(v.toObject()));
    resetBoard(object.value(u"columns"_s).toInt(), object.value(u"rows"_s).toInt(), records);
}

QJsonValue BoardModel::serializeLevelValue() const
{
    QJsonArray fields;
    for (const FieldRecord &record : m_records)
        fields.append(record.toJson());
    return QJsonObject{{u"columns"_s, m_columns}, {u"rows"_s, m_rows}, {u"fields"_s, fields}};
}

// A board that fails validation is reported and refused before anything is written, so the current
// one stays as it was.
bool BoardModel::deserialize(const QVariantMap &board)
{
    const QJsonValue value = QJsonObject::fromVariantMap(board);
    const QString error = validateBoard(value);
    if (!error.isEmpty()) {
        qCWarning(lcBoard) << "board not loaded:" << error;
        return false;
    }
    deserializeLevelValue(value);
    return true;
}

QVariantMap BoardModel::serialize() const
{
    return serializeLevelValue().toObject().toVariantMap();
}

// --- QML access ------------------------------------------------------------------------

QVariantMap BoardModel::get(int index) const
{
    return contains(index) ? m_records.at(index).values() : QVariantMap();
}

bool BoardModel::replace(int index, const QVariantMap &field)
{
    return replaceRecord(index, FieldRecord(field));
}

// Each index follows the rules of merge, so one that equals the count appends a cell.
void BoardModel::setMany(const QVariantList &indexes, const QVariantMap &partial)
{
    for (int i : Helpers::indexList(indexes))
        merge(i, partial);
}

// Flips a two-state cell, for instance a trap on its tick. From state false it shows the open
// image and stores true; the next call shows the close image and stores false.
void BoardModel::switchField(int index)
{
    if (!contains(index))
        return;
    const FieldRecord &r = m_records.at(index);
    const bool state = r.dataToggleState();
    // r refers to the very record being merged into; that works because the map is complete before
    // merge starts to write.
    merge(index, {{K::foreground, state ? r.dataCloseImage() : r.dataOpenImage()},
                  {K::data_toggle_state, !state}});
}

// --- queries ---------------------------------------------------------------------------

QStringList BoardModel::getCharacters() const
{
    QStringList out;
    for (const FieldRecord &r : m_records) {
        if (r.type() == T::START)
            out.append(r.dataCharacter());
    }
    return out;
}

// Drops each start cell with that name, should there be several.
QStringList BoardModel::getOtherCharacters(const QString &accCharacter) const
{
    QStringList out = getCharacters();
    out.removeAll(accCharacter);
    return out;
}

int BoardModel::startIndex(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const FieldRecord &r = m_records.at(i);
        if (r.type() == T::START && r.dataCharacter() == name)
            return i;
    }
    return -1;
}

// Gives script code null for a name without a start cell, where startIndex gives -1.
QVariant BoardModel::getStartIndex(const QString &name) const
{
    const int i = startIndex(name);
    return i < 0 ? QVariant::fromValue(nullptr) : QVariant(i);
}

// The smallest rectangle, in cells, around everything that isn't INVISIBLE. With 5 columns, cell 7
// lies at column 2, row 1. If nothing is drawn the rectangle is null.
QRect BoardModel::drawnCells() const
{
    QRect cells;
    // Testing the columns here keeps the remainder and division below from dividing by zero.
    for (int i = 0; i < count() && m_columns > 0; ++i) {
        if (m_records.at(i).type() != FieldTypes::INVISIBLE)
            cells |= QRect(i % m_columns, i / m_columns, 1, 1);
    }
    return cells;
}

// The first match in row order, as a rectangle of one cell; a null rectangle if there is none.
QRect BoardModel::firstCellOfType(const QString &type) const
{
    for (int i = 0; i < count() && m_columns > 0; ++i) {
        if (m_records.at(i).type() == type)
            return QRect(i % m_columns, i / m_columns, 1, 1);
    }
    return {};
}

// The cell number is written into the copies, not into the board. AnimatedFields and AnimatedTraps
// read it from there to know which cell a record came from.
QList<FieldRecord> BoardModel::recordsOfType(const QString &type) const
{
    QList<FieldRecord> out;
    for (int i = 0; i < count(); ++i) {
        if (m_records.at(i).type() == type) {
            FieldRecord copy = m_records.at(i);
            copy.set(K::index, i);
            out.append(copy);
        }
    }
    return out;
}

// Each type asked for gets a key, with an empty list when no cell has it, so callers needn't test
// for the key.
QVariantMap BoardModel::getItemsByTypes(const QStringList &types) const
{
    QVariantMap out;
    for (const QString &type : types) {
        QVariantList list;
        for (const FieldRecord &r : recordsOfType(type))
            list.append(r.values());
        out.insert(type, list);
    }
    return out;
}

QVariantMap BoardModel::getFieldsByItems(const QStringList &items) const
{
    QVariantMap out;
    for (const QString &item : items) {
        QVariantList list;
        for (int i = 0; i < count(); ++i) {
            if (m_records.at(i).item() == item) {
                QVariantMap copy = m_records.at(i).values();
                copy.insert(K::index, i);
                list.append(copy);
            }
        }
        out.insert(item, list);
    }
    return out;
}

// Lists each item once, at the place where it was first met but with the picture met last. Things
// to gather that stand in the open are taken whatever their item type; those in containers and
// among random candidates are left out when they must be collected.
QVariantList BoardModel::usefulTools() const
{
    OrderedItems items;
    for (const FieldRecord &r : m_records) {
        const QString type = r.type();
        // A darkened cell has type DARKNESS and its former type in prevType, so its item is still
        // found.
        if (type == T::GATHER || r.prevType() == T::GATHER) {
            items.put(r.item(), entry(r.item(), r.foreground()));
        } else if (type == T::CONTAINER) {
            if (r.dataItemType() != T::MUST_BE_COLLECTED)
                items.put(r.dataItem(), entry(r.dataItem(), r.dataItemIcon()));
        } else if (type == T::RANDOM) {
            for (const FieldRecord &c : r.dataFields()) {
                if (c.type() == T::GATHER && c.itemType() != T::MUST_BE_COLLECTED)
                    items.put(c.item(), entry(c.item(), c.foreground()));
            }
        }
    }
    // An available bomb offers the pick even where the board has none. If a pick is already listed
    // it keeps its place and takes this picture.
    if (m_tools && m_tools->isBombAvailable())
        items.put(Equipment::PICK, entry(Equipment::PICK, u"traps/action-use-object-4a.png"_s));
    return items.values();
}

// Collects what a condition can refer to, one entry per key. Unlike usefulTools it keeps items
// that must be collected and lists a container beside its content. Keys share one space, so a cell
// type and an item of the same name would become one entry.
QVariantList BoardModel::conditionItems() const
{
    OrderedItems items;
    // put would replace the picture with each further water cell; this keeps the one from the
    // first.
    bool waterListed = false;
    const auto obstacle = [&items](const FieldRecord &r) {
        // The fish has no obstacle name of its own: it is offered as what it is, the fish.
        QString name = BoardLookups::mapObstacleByDataKey(r.dataKey());
        if (name.isEmpty())
            name = r.item();
        if (!name.isEmpty())
            items.put(name, entry(name, r.foreground()));
    };
    for (const FieldRecord &r : m_records) {
        const QString type = r.type();
        if (type == T::GATHER || r.prevType() == T::GATHER) {
            items.put(r.item(), entry(r.item(), r.foreground()));
        } else if (type == T::CONTAINER) {
            items.put(r.item(), entry(r.item(), r.foreground()));
            items.put(r.dataItem(), entry(r.dataItem(), r.dataItemIcon()));
        } else if (type == T::RANDOM) {
            for (const FieldRecord &c : r.dataFields()) {
                if (c.type() == T::GATHER)
                    items.put(c.item(), entry(c.item(), c.foreground()));
                else if (c.type() == T::OBSTACLE)
                    obstacle(c);
            }
        } else if (type == T::OBSTACLE) {
            obstacle(r);
        } else if (type == T::TELEPORT) {
            items.put(type, entry(type, r.image()));
        } else if (type == T::TELEPORT_BUTTON || type == T::LIGHTS_BUTTON || type == T::FUSE) {
            items.put(type, entry(type, r.dataOpenImage()));
        } else if (type == T::DOOR_BUTTON) {
            items.put(type, entry(type, r.dataOpenImage()));
            // Both states of the door are offered along with its button, whether or not a door
            // cell has been met.
            items.put(T::SWITCH_DOOR, entry(T::SWITCH_DOOR, QString()));
            items.put(T::SWITCH_DOOR_OPEN, entry(T::SWITCH_DOOR_OPEN, QString()));
        } else if (type == T::PUSH) {
            items.put(r.item(), entry(r.item(), r.image()));
        } else if (type == T::DEATH && r.dataDeathType() == u"WATER"_s) {
            if (!waterListed)
                items.put(u"WATER"_s, entry(u"WATER"_s, r.image()));
            waterListed = true;
        } else if (type == T::NPC_1 || type == T::NPC_2) {
            // The key is the cell's type but the item comes from its note: an NPC_1 cell whose
            // data key is NOTE_2 is listed with the item NPC_2.
            items.put(type, entry(BoardLookups::mapNpcByNote(r.dataKey()), r.image()));
        }
    }
    // Offered for any board, even one without cells.
    items.put(T::END, entry(T::END, QString()));
    items.put(T::EMPTY, entry(T::EMPTY, QString()));
    return items.values();
}

// One entry per matching cell, so the same item can appear several times.
QVariantList BoardModel::getCollidableTypes() const
{
    QVariantList out;
    for (const FieldRecord &r : m_records) {
        if (r.type() == T::GATHER || r.type() == T::OPPONENT)
            out.append(QVariantMap{{u"type"_s, r.type()}, {u"item"_s, r.item()},
                                   {u"image"_s, r.foreground()}});
    }
    return out;
}

QString BoardModel::mapObstacleByDataKey(const QString &key) const
{
    return BoardLookups::mapObstacleByDataKey(key);
}

QString BoardModel::mapNpcByNote(const QString &note) const
{
    return BoardLookups::mapNpcByNote(note);
}

// With an empty item, asks whether nothing that must be gathered is left, in the open or in a
// container that still has some. With the fish, asks whether its obstacle is gone. A board without
// cells counts as resolved.
bool BoardModel::isResolved(const QString &item) const
{
    const auto mustGather = [](const QString &name, const QString &itemType) {
        // A plant has to be gathered whatever its item type says.
        return itemType == T::MUST_BE_COLLECTED || name == Equipment::PLANT;
    };
    for (const FieldRecord &r : m_records) {
        if (item.isEmpty()) {
            if (r.type() == T::GATHER && mustGather(r.item(), r.itemType()))
                return false;
            if (r.type() == T::CONTAINER && mustGather(r.dataItem(), r.dataItemType())
                && r.dataItemCount() > 0)
                return false;
        } else if (item == Equipment::FISH) {
            if (r.type() == T::OBSTACLE && r.item() == Equipment::FISH)
                return false;
        } else {
            // Other items are not tracked here, so the first record already settles the answer.
            return true;
        }
    }
    return true;
}

// --- random fields and the level editor's edits -------------------------------------------

QVariantList BoardModel::randomPreview(const QString &candidates) const { return RandomFields::preview(candidates); }

bool BoardModel::prepareRandomFields()
{
    // Used when the board was given no random source; it lives for this one call.
    RandomSource fallback;
    return RandomFields::deal(*this, m_random ? *m_random : fallback);
}

FieldRecord BoardModel::invisibleTemplate() { return BoardEditing::invisibleCell(); }
void BoardModel::initBoard(int columns, int rows, const QVariant &fieldsModel) { BoardEditing::initBoard(*this, columns, rows, fieldsModel); }
// A side other than "left" counts as right, and for rows one other than "above" counts as below.
void BoardModel::insertColumn(const QString &side) { BoardEditing::insertColumn(*this, side == u"left"_s); }
void BoardModel::insertRow(const QString &side) { BoardEditing::insertRow(*this, side == u"above"_s); }
void BoardModel::removeColumn(const QString &side) { BoardEditing::removeColumn(*this, side == u"left"_s); }
void BoardModel::removeRow(const QString &side) { BoardEditing::removeRow(*this, side == u"above"_s); }
void BoardModel::setBulbs(const QVariantList &indexes, const QVariantMap &modificator) { BoardEditing::setBulbs(*this, indexes, modificator); }
void BoardModel::setTorches(const QVariantList &indexes, const QVariantMap &modificator) { BoardEditing::setTorches(*this, indexes, modificator); }
void BoardModel::setLightButton(int index, const QVariantMap &field) { BoardEditing::setLightButton(*this, index, field); }
void BoardModel::setFuse(int index, const QVariantMap &field) { BoardEditing::setFuse(*this, index, field); }

// One map per cell in board order. removeGhostPath pairs the entries with cells by position, so a
// backup fits as long as no cells have been added or removed in between.
QVariantList BoardModel::getBackupModel() const
{
    QVariantList out;
    out.reserve(count());
    for (const FieldRecord &r : m_records)
        out.append(r.values());
    return out;
}

// Merges the backup into those cells whose type is now the given name and leaves the rest alone,
// so changes made elsewhere since the backup survive.
void BoardModel::removeGhostPath(const QString &name, const QVariantList &backup)
{
    // Stops at the shorter of the two; staying below the count also keeps merge from appending
    // cells.
    for (int i = 0; i < backup.size() && i < count(); ++i) {
        if (m_records.at(i).type() == name)
            merge(i, backup.at(i).toMap());
    }
}

// Empties the board as well as copying it, so the caller must hold on to the result. The copy has
// to come before clear.
QVariantList BoardModel::getModelCopy()
{
    const QVariantList copy = getBackupModel();
    clear();
    return copy;
}

} // namespace plunio
