#include "board/boardmodel.h"

#include "board/boardlookups.h"
#include "board/equipment.h"
#include "board/fieldtypes.h"
#include "board/randomsource.h"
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
    QStringList m_order;
    QHash<QString, QVariantMap> m_values;
};

QList<int> toIndexList(const QVariantList &indexes)
{
    QList<int> out;
    for (const QVariant &v : indexes) {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (ok)
            out.append(i);
    }
    return out;
}

// Checks one record (a board cell or a RANDOM candidate); `where` names it in the error.
QString validateRecord(const QJsonValue &value, qsizetype cells, const QString &where,
                       bool candidate)
{
    if (!value.isObject())
        return u"%1 is not an object"_s.arg(where);
    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(K::type);
    if (!type.isString())
        return u"%1 has no field type"_s.arg(where);
    if (!T::isKnown(type.toString()))
        return u"%1 has the unknown field type \"%2\""_s.arg(where, type.toString());

    const auto inBoard = [cells](qint64 i) { return i >= 0 && i < cells; };
    // The editor writes -1 for a link it has not made yet.
    for (const QString &key : {K::data_out_index, K::data_in_index}) {
        const QJsonValue v = object.value(key);
        if (v.isUndefined() || v.isNull())
            continue;
        if (!FieldRecord::isWholeNumber(v))
            return u"%1: %2 is not a whole number"_s.arg(where, key);
        const qint64 i = qint64(v.toDouble());
        if (i != -1 && !inBoard(i))
            return u"%1: %2 %3 is outside the board"_s.arg(where, key).arg(i);
    }

    const FieldRecord record = FieldRecord::fromJson(object);
    const auto checkText = [&](const QString &key) -> QString {
        const QJsonValue v = object.value(key);
        if (!v.isUndefined() && !v.isNull() && !v.isString())
            return u"%1: %2 is not a text"_s.arg(where, key);
        return {};
    };
    const auto checkList = [&](const QString &key, const QList<int> &list, bool ok) -> QString {
        if (QString e = checkText(key); !e.isEmpty())
            return e;
        if (!ok)
            return u"%1: %2 is malformed"_s.arg(where, key);
        for (int i : list) {
            if (!inBoard(i))
                return u"%1: %2 names cell %3, outside the board"_s.arg(where, key).arg(i);
        }
        return {};
    };
    bool ok = true;
    QList<int> list = record.dataOutIndexes(&ok);
    if (QString e = checkList(K::data_out_indexes, list, ok); !e.isEmpty())
        return e;
    list = record.dataRelatedFields(&ok);
    if (QString e = checkList(K::data_related_fields, list, ok); !e.isEmpty())
        return e;
    list = record.dataPositions(&ok);
    if (QString e = checkList(K::data_positions, list, ok); !e.isEmpty())
        return e;
    const QList<QList<int>> sections = record.dataSections(&ok);
    QList<int> flat;
    for (const QList<int> &s : sections)
        flat += s;
    if (QString e = checkList(K::data_sections, flat, ok); !e.isEmpty())
        return e;

    if (QString e = checkText(K::data_fields); !e.isEmpty())
        return e;
    if (candidate)
        return {};
    const QString fieldsText = record.text(K::data_fields);
    if (!fieldsText.trimmed().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(fieldsText.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            return u"%1: data_fields is malformed"_s.arg(where);
        const QJsonArray candidates = doc.array();
        for (qsizetype c = 0; c < candidates.size(); ++c) {
            const QString e = validateRecord(candidates.at(c), cells,
                                             u"%1, candidate %2"_s.arg(where).arg(c), true);
            if (!e.isEmpty())
                return e;
        }
    }
    return {};
}

} // namespace

BoardModel::BoardModel(const ToolsModel *tools, RandomSource *random, QObject *parent)
    : QAbstractListModel(parent), m_tools(tools), m_random(random)
{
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

FieldRecord BoardModel::at(int index) const
{
    return contains(index) ? m_records.at(index) : FieldRecord();
}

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
    const QModelIndex mi = createIndex(index, 0);
    emit dataChanged(mi, mi);
    emit fieldChanged(index);
    return true;
}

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

void BoardModel::resetRecords(QList<FieldRecord> records)
{
    const int before = count();
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    if (before != count())
        emit countChanged();
}

void BoardModel::resetBoard(int columns, int rows, const QList<FieldRecord> &records)
{
    resetRecords(records);
    setColumns(columns);
    setRows(rows);
    emit boardChanged();
}

void BoardModel::clear()
{
    resetRecords({});
    emit boardChanged();
}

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
    const int k = role - RecordRole - 1;
    if (k >= 0 && k < m_roleKeys.size())
        return record.value(m_roleKeys.at(k));
    return {};
}

QHash<int, QByteArray> BoardModel::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(RecordRole, "record");
    for (int k = 0; k < m_roleKeys.size(); ++k)
        names.insert(RecordRole + 1 + k, m_roleKeys.at(k).toUtf8());
    return names;
}

// --- level key -------------------------------------------------------------------------

QString BoardModel::validateBoard(const QJsonValue &board)
{
    if (!board.isObject())
        return u"the board is not an object"_s;
    const QJsonObject object = board.toObject();
    const QJsonValue columns = object.value(u"columns"_s);
    const QJsonValue rows = object.value(u"rows"_s);
    if (!FieldRecord::isWholeNumber(columns) || !FieldRecord::isWholeNumber(rows))
        return u"the board's columns and rows must be whole numbers"_s;
    const qint64 c = qint64(columns.toDouble());
    const qint64 r = qint64(rows.toDouble());
    if (c <= 0 || r <= 0 || c > 1000 || r > 1000)
        return u"the board size %1 x %2 is not allowed"_s.arg(c).arg(r);
    const QJsonValue fields = object.value(u"fields"_s);
    if (!fields.isArray())
        return u"the board has no list of fields"_s;
    const QJsonArray list = fields.toArray();
    if (list.size() != c * r)
        return u"the board has %1 fields, but %2 x %3 needs %4"_s.arg(list.size()).arg(c).arg(r).arg(c * r);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString e = validateRecord(list.at(i), list.size(), u"field %1"_s.arg(i), false);
        if (!e.isEmpty())
            return e;
    }
    return {};
}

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

void BoardModel::setMany(const QVariantList &indexes, const QVariantMap &partial)
{
    for (int i : toIndexList(indexes))
        merge(i, partial);
}

void BoardModel::switchField(int index)
{
    if (!contains(index))
        return;
    const FieldRecord &r = m_records.at(index);
    const bool state = r.dataToggleState();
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

QVariant BoardModel::getStartIndex(const QString &name) const
{
    const int i = startIndex(name);
    return i < 0 ? QVariant::fromValue(nullptr) : QVariant(i);
}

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

QVariantList BoardModel::usefulTools() const
{
    OrderedItems items;
    for (const FieldRecord &r : m_records) {
        const QString type = r.type();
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
    if (m_tools && m_tools->isBombAvailable())
        items.put(Equipment::PICK, entry(Equipment::PICK, u"traps/action-use-object-4a.png"_s));
    return items.values();
}

QVariantList BoardModel::conditionItems() const
{
    OrderedItems items;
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
            items.put(T::SWITCH_DOOR, entry(T::SWITCH_DOOR, QString()));
            items.put(T::SWITCH_DOOR_OPEN, entry(T::SWITCH_DOOR_OPEN, QString()));
        } else if (type == T::PUSH) {
            items.put(r.item(), entry(r.item(), r.image()));
        } else if (type == T::DEATH && r.dataDeathType() == u"WATER"_s) {
            if (!waterListed)
                items.put(u"WATER"_s, entry(u"WATER"_s, r.image()));
            waterListed = true;
        } else if (type == T::NPC_1 || type == T::NPC_2) {
            items.put(type, entry(BoardLookups::mapNpcByNote(r.dataKey()), r.image()));
        }
    }
    items.put(T::END, entry(T::END, QString()));
    items.put(T::EMPTY, entry(T::EMPTY, QString()));
    return items.values();
}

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

bool BoardModel::isResolved(const QString &item) const
{
    const auto mustGather = [](const QString &name, const QString &itemType) {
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
            return true;
        }
    }
    return true;
}

// --- random fields ---------------------------------------------------------------------

QVariantList BoardModel::randomPreview(const QString &candidates) const
{
    bool ok = true;
    const QList<FieldRecord> list = FieldRecord({{K::data_fields, candidates}}).dataFields(&ok);
    QVariantList out;
    if (!ok)
        return out;
    for (const FieldRecord &c : list) {
        QString name;
        if (c.type() == T::EMPTY)
            name = u"IF-EMPTY"_s;
        else if (c.type() == T::GATHER)
            name = c.item();
        else if (c.type() == T::OBSTACLE)
            name = BoardLookups::mapObstacleByDataKey(c.dataKey());
        out.append(QVariantMap{{u"name"_s, name}, {u"candidate"_s, c.values()}});
    }
    return out;
}

bool BoardModel::prepareRandomFields()
{
    RandomSource fallback;
    RandomSource &random = m_random ? *m_random : fallback;
    // Members of a shuffle group that had no candidate left stay RANDOM; they must not make
    // the group be dealt again.
    QSet<int> dealt;
    for (int i = 0; i < count(); ++i) {
        const FieldRecord r = m_records.at(i);
        const bool isRandom = r.type() == T::RANDOM
            || (r.type() == T::DARKNESS && r.prevType() == T::RANDOM);
        if (!isRandom || dealt.contains(i))
            continue;
        bool ok = true;
        const QList<FieldRecord> candidates = r.dataFields(&ok);
        if (!ok) {
            qCWarning(lcBoard) << "random field" << i << "has malformed candidates";
            return false;
        }
        const auto place = [this](int at, FieldRecord candidate) {
            if (m_records.at(at).type() == T::DARKNESS) {
                candidate.set(K::prevType, candidate.type());
                candidate.set(K::type, T::DARKNESS);
            }
            replaceRecord(at, candidate);
        };
        if (r.dataMode() == u"SHUFFLE"_s) {
            QList<int> group = r.dataRelatedFields(&ok);
            if (!ok) {
                qCWarning(lcBoard) << "random field" << i << "has a malformed group";
                return false;
            }
            for (qsizetype k = group.size() - 1; k >= 1; --k)
                group.swapItemsAt(k, random.bounded(int(k + 1)));
            for (qsizetype k = 0; k < group.size(); ++k) {
                if (!contains(group.at(k)))
                    continue;
                dealt.insert(group.at(k));
                if (k < candidates.size())
                    place(group.at(k), candidates.at(k));
            }
            dealt.insert(i);
        } else if (!candidates.isEmpty()) {
            place(i, candidates.at(random.bounded(int(candidates.size()))));
        }
    }
    return true;
}

// --- level editor ----------------------------------------------------------------------

FieldRecord BoardModel::invisibleTemplate()
{
    return FieldRecord({{K::type, T::INVISIBLE},
                        {K::data_character, QString()},
                        {K::image, QString()},
                        {K::foreground, QString()},
                        {K::item, QString()},
                        {K::orientation, 0}});
}

void BoardModel::initBoard(int columns, int rows, const QVariant &fieldsModel)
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
    const FieldRecord cell = first.isEmpty() ? invisibleTemplate() : FieldRecord(first);
    const int n = qMax(0, columns) * qMax(0, rows);
    resetBoard(qMax(0, columns), qMax(0, rows), QList<FieldRecord>(n, cell));
}

void BoardModel::insertColumn(const QString &side)
{
    if (m_columns <= 0 || count() != m_columns * m_rows)
        return;
    QList<FieldRecord> out;
    out.reserve(count() + m_rows);
    for (int r = 0; r < m_rows; ++r) {
        if (side == u"left"_s)
            out.append(invisibleTemplate());
        out.append(m_records.mid(r * m_columns, m_columns));
        if (side != u"left"_s)
            out.append(invisibleTemplate());
    }
    resetBoard(m_columns + 1, m_rows, out);
}

void BoardModel::insertRow(const QString &side)
{
    if (m_columns <= 0)
        return;
    const QList<FieldRecord> row(m_columns, invisibleTemplate());
    resetBoard(m_columns, m_rows + 1, side == u"above"_s ? row + m_records : m_records + row);
}

void BoardModel::removeColumn(const QString &side)
{
    if (m_columns <= 1 || count() != m_columns * m_rows)
        return;
    QList<FieldRecord> out;
    for (int r = 0; r < m_rows; ++r)
        out.append(m_records.mid(r * m_columns + (side == u"left"_s ? 1 : 0), m_columns - 1));
    resetBoard(m_columns - 1, m_rows, out);
}

void BoardModel::removeRow(const QString &side)
{
    if (m_rows <= 1 || count() < m_columns)
        return;
    resetBoard(m_columns, m_rows - 1,
               side == u"above"_s ? m_records.mid(m_columns) : m_records.first(count() - m_columns));
}

void BoardModel::setLamps(const QVariantList &indexes, const QVariantMap &modificator,
                          const QStringList &members, const QString &stem)
{
    const QList<int> list = toIndexList(indexes);
    for (int i : list)
        merge(i, modificator);
    const auto isMember = [&](int i) { return contains(i) && members.contains(m_records.at(i).type()); };
    for (int i : list) {
        if (!contains(i))
            continue;
        const int below = i + m_columns;
        if (m_columns > 0 && contains(below))
            merge(below, {{K::prevType, m_records.at(below).type()}, {K::type, T::DARKNESS}});
        const bool left = isMember(i - 1);
        const bool right = isMember(i + 1);
        const QString suffix = left == right ? QString() : (left ? u"-left"_s : u"-right"_s);
        const QString unlit = stem + u"a"_s + suffix + u".png"_s;
        const QString lit = stem + u"b"_s + suffix + u".png"_s;
        QVariantMap pictures = modificator;
        pictures.insert(K::foreground, unlit);
        pictures.insert(K::data_close_image, unlit);
        pictures.insert(K::data_open_image, lit);
        merge(i, pictures);
    }
}

void BoardModel::setBulbs(const QVariantList &indexes, const QVariantMap &modificator)
{
    setLamps(indexes, modificator, {T::BULB, T::DAMAGED_WIRE, T::TOGGLE_ELEMENT, T::LIGHTS_BUTTON},
             u"image-2"_s);
}

void BoardModel::setTorches(const QVariantList &indexes, const QVariantMap &modificator)
{
    setLamps(indexes, modificator, {T::TORCH, T::DAMAGED_FUSE_WIRE, T::FUSE_WIRE, T::FUSE},
             u"image-6"_s);
}

void BoardModel::setSwitchPictures(int index, const QVariantMap &field, const QStringList &members,
                                   const QString &stem, const QString &extension)
{
    const auto isMember = [&](int i) { return contains(i) && members.contains(m_records.at(i).type()); };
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
    merge(index, out);
}

void BoardModel::setLightButton(int index, const QVariantMap &field)
{
    setSwitchPictures(index, field, {T::BULB, T::DAMAGED_WIRE, T::TOGGLE_ELEMENT},
                      u"action-press-image-2"_s, u".png"_s);
}

void BoardModel::setFuse(int index, const QVariantMap &field)
{
    setSwitchPictures(index, field, {T::TORCH, T::DAMAGED_FUSE_WIRE, T::FUSE_WIRE},
                      u"action-use-object-15"_s, QString());
}

QVariantList BoardModel::getBackupModel() const
{
    QVariantList out;
    out.reserve(count());
    for (const FieldRecord &r : m_records)
        out.append(r.values());
    return out;
}

void BoardModel::removeGhostPath(const QString &name, const QVariantList &backup)
{
    for (int i = 0; i < backup.size() && i < count(); ++i) {
        if (m_records.at(i).type() == name)
            merge(i, backup.at(i).toMap());
    }
}

QVariantList BoardModel::getModelCopy()
{
    const QVariantList copy = getBackupModel();
    clear();
    return copy;
}

} // namespace plunio
