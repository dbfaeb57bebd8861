#pragma once

// The board of the current level: `columns` x `rows` field records, row-major (record i is
// column i % columns, row i / columns, row 0 at the top).
//
// Reading cells
//   C++:  model.at(i) gives a copy of record i as a FieldRecord (typed readers, empty when i is
//         outside the board); model.records() gives them all; contains(i) checks an index.
//   QML:  boardModel.get(i) gives the record as a plain object (a copy: writing to it changes
//         nothing); delegates read one role per record key (model.type, model.foreground ...).
// Changing cells
//   merge(i, {key: value, ...}) / QML set(i, partial): changes only the keys named; every other
//         key of record i stays (that is how records collect unused keys). An index equal to
//         count() appends a record; any other index outside the board is refused (false,
//         logged warning) and nothing changes.
//   replaceRecord(i, record) / QML replace(i, field): the one way to give a cell a fresh record.
//   setMany(indexes, partial): merge into several cells.
//   switchField(i): the one switching rule of every switchable cell (overlay and state).
// Every change emits dataChanged for that row and fieldChanged(i); a whole new board (load,
// initBoard, row and column edits) resets the model and emits boardChanged().

#include "board/fieldrecord.h"
#include "board/levelserializable.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QRect>
#include <QtCore/QJsonObject>
#include <QtCore/QVariantList>

namespace plunio {

class RandomSource;
class ToolsModel;

class BoardModel : public QAbstractListModel, public LevelSerializable
{
    Q_OBJECT
    // Board width in cells (0 before the first level).
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    // Board height in cells (0 before the first level).
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    // Number of records, normally columns x rows.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `tools` answers whether the level enables the drop block (usefulTools() then offers the
    // pick); `random` drives prepareRandomFields(). Both may be null (no drop block; the
    // system's generator). Neither is owned.
    explicit BoardModel(const ToolsModel *tools = nullptr, RandomSource *random = nullptr,
                        QObject *parent = nullptr);
    ~BoardModel() override;

    void setToolsModel(const ToolsModel *tools) { m_tools = tools; }
    void setRandomSource(RandomSource *random) { m_random = random; }

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int count() const { return int(m_records.size()); }
    void setColumns(int columns);
    void setRows(int rows);

    // --- C++ access ---------------------------------------------------------------------
    bool contains(int index) const { return index >= 0 && index < count(); }
    FieldRecord at(int index) const;
    const QList<FieldRecord> &records() const { return m_records; }
    bool merge(int index, const QVariantMap &partial);
    bool replaceRecord(int index, const FieldRecord &record);
    // Replaces the whole board at once (one model reset).
    void resetBoard(int columns, int rows, const QList<FieldRecord> &records);
    void clear();

    // --- list model ----------------------------------------------------------------------
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The whole record as a plain object.
    static constexpr int RecordRole = Qt::UserRole;

    // --- level key "board" ---------------------------------------------------------------
    // Checks {columns, rows, fields}: integer sizes, exactly columns x rows object records of
    // known types, and every stored cell index (data_out_index, data_in_index,
    // data_out_indexes, data_related_fields, data_positions, data_sections, the RANDOM
    // candidates) inside the board. Returns the error text or empty.
    static QString validateBoard(const QJsonValue &board);
    QString validateLevelValue(const QJsonValue &value) const override { return validateBoard(value); }
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

    // --- QML interface -------------------------------------------------------------------
    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE bool set(int index, const QVariantMap &partial) { return merge(index, partial); }
    Q_INVOKABLE bool replace(int index, const QVariantMap &field);
    Q_INVOKABLE void setMany(const QVariantList &indexes, const QVariantMap &partial);
    // Switching: overlay data_open_image when the state was false, data_close_image when it
    // was true; the state is negated.
    Q_INVOKABLE void switchField(int index);

    // Loads {columns, rows, fields} without checks beyond the value types; prefer the
    // serializer, which validates first. Returns false (and changes nothing) when invalid.
    Q_INVOKABLE bool deserialize(const QVariantMap &board);
    Q_INVOKABLE QVariantMap serialize() const;

    Q_INVOKABLE QStringList getCharacters() const;
    Q_INVOKABLE QStringList getOtherCharacters(const QString &accCharacter = QStringLiteral("main")) const;
    // The index of the first START of `name`, or -1 (QML: null) when none.
    Q_INVOKABLE QVariant getStartIndex(const QString &name) const;
    int startIndex(const QString &name) const;
    // {type: [copies with "index"]} for every type asked.
    Q_INVOKABLE QVariantMap getItemsByTypes(const QStringList &types) const;
    Q_INVOKABLE QVariantMap getFieldsByItems(const QStringList &items) const;
    // Copies of every record of one type, with "index" added.
    QList<FieldRecord> recordsOfType(const QString &type) const;
    // The cells (column, row, columns, rows) of the smallest rectangle that holds every field
    // drawn on the board (all but INVISIBLE ones), and the cell of the first field of `type`;
    // an empty rectangle when there is none.
    Q_INVOKABLE QRect drawnCells() const;
    Q_INVOKABLE QRect firstCellOfType(const QString &type) const;

    // [{item, image}] the "use" block offers; [{item, image}] the conditions offer.
    Q_INVOKABLE QVariantList usefulTools() const;
    Q_INVOKABLE QVariantList conditionItems() const;
    Q_INVOKABLE QVariantList getCollidableTypes() const;
    Q_INVOKABLE QString mapObstacleByDataKey(const QString &key) const;
    Q_INVOKABLE QString mapNpcByNote(const QString &note) const;
    // The win check: with the empty text, true when no coin or must-be-collected item is left
    // on a GATHER or in a CONTAINER; with "FISH", true when no fish obstacle is left.
    Q_INVOKABLE bool isResolved(const QString &item = QString()) const;

    // What the preview of a RANDOM cell shows in turn, one row {name, candidate} per candidate
    // of its data_fields text: the picture name is IF-EMPTY for an empty candidate, the item of
    // a GATHER, the obstacle an OBSTACLE is (by the tool that removes it), else empty. Empty
    // for blank or malformed text.
    Q_INVOKABLE QVariantList randomPreview(const QString &candidates) const;
    // Resolves every RANDOM field (and DARKNESS over RANDOM). Returns false and stops at a
    // record whose candidate or group text is malformed; the records before it are resolved.
    Q_INVOKABLE bool prepareRandomFields();

    // --- level editor --------------------------------------------------------------------
    // `fieldsModel`: a list model (its first row), a list (its first entry) or one record.
    Q_INVOKABLE void initBoard(int columns, int rows, const QVariant &fieldsModel);
    Q_INVOKABLE void insertColumnLeft() { insertColumn(QStringLiteral("left")); }
    Q_INVOKABLE void insertColumnRight() { insertColumn(QStringLiteral("right")); }
    Q_INVOKABLE void removeColumnLeft() { removeColumn(QStringLiteral("left")); }
    Q_INVOKABLE void removeColumnRight() { removeColumn(QStringLiteral("right")); }
    Q_INVOKABLE void insertRowAbove() { insertRow(QStringLiteral("above")); }
    Q_INVOKABLE void insertRowBelow() { insertRow(QStringLiteral("below")); }
    Q_INVOKABLE void removeRowAbove() { removeRow(QStringLiteral("above")); }
    Q_INVOKABLE void removeRowBelow() { removeRow(QStringLiteral("below")); }
    Q_INVOKABLE void insertColumn(const QString &side);
    Q_INVOKABLE void insertRow(const QString &side);
    Q_INVOKABLE void removeColumn(const QString &side);
    Q_INVOKABLE void removeRow(const QString &side);
    Q_INVOKABLE void setBulbs(const QVariantList &indexes, const QVariantMap &modificator);
    Q_INVOKABLE void setTorches(const QVariantList &indexes, const QVariantMap &modificator);
    Q_INVOKABLE void setLightButton(int index, const QVariantMap &field);
    Q_INVOKABLE void setFuse(int index, const QVariantMap &field);
    Q_INVOKABLE QVariantList getBackupModel() const;
    Q_INVOKABLE void removeGhostPath(const QString &name, const QVariantList &backup);
    // A deep copy of all records; the model is left empty.
    Q_INVOKABLE QVariantList getModelCopy();

    // The empty cell the editor's row and column operations insert.
    static FieldRecord invisibleTemplate();

signals:
    void columnsChanged();
    void rowsChanged();
    void countChanged();
    // Record `index` changed (merge, replace or switch).
    void fieldChanged(int index);
    // The whole board was replaced.
    void boardChanged();

private:
    void resetRecords(QList<FieldRecord> records);

    QList<FieldRecord> m_records;
    int m_columns = 0;
    int m_rows = 0;
    const ToolsModel *m_tools = nullptr;
    RandomSource *m_random = nullptr;
    QStringList m_roleKeys;
};

} // namespace plunio
