#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BoardModel;
class GlobalVariables;
class ToolsModel;

// A hero's inventory bar: rows {modelData, image, count}, one per item id the level can give.
// The list model presents only the rows whose count is above 0, in list order; get/set/move/
// indexOf work on the whole list. It follows the hero's result records (equipmentMiddleware),
// not the engine's counts, so the two may differ (a message's note is shown to its receivers).
class EquipmentModel : public QAbstractListModel
{
    Q_OBJECT
    // The hero id whose records this bar follows ("main", "b1", "b2").
    Q_PROPERTY(QString character READ character WRITE setCharacter NOTIFY characterChanged)
    // Number of shown rows (count above 0).
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Number of rows in the whole list, shown or not.
    Q_PROPERTY(int size READ size NOTIFY countChanged)

public:
    enum Roles { ModelDataRole = Qt::UserRole + 1, ImageRole, CountRole };

    // None is owned; `tools` and `globals` may be null (no drop block; no starting bombs set).
    EquipmentModel(const BoardModel *board, const ToolsModel *tools, GlobalVariables *globals,
                   QObject *parent = nullptr);

    QString character() const { return m_character; }
    void setCharacter(const QString &character);
    int size() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Refills the rows for the loaded level: PICK 1 and BOMB 2 when the level enables the drop
    // block (setting PICK_<hero> and BOMB_<hero>), then every item the board can give, count 0.
    Q_INVOKABLE void init();
    Q_INVOKABLE void clear();
    // Applies one result record of this hero (ITEM_TAKEN, EQUIPMENT_UPDATED).
    Q_INVOKABLE void equipmentMiddleware(const QVariantMap &result);
    // The count of the PLANT row (the coins), 0 when there is none.
    Q_INVOKABLE int coins() const;
    Q_INVOKABLE void registerVariable(const QString &modelData, const QString &image, int count = 0);
    // +1 on the first row of the id; a row that has just become 1 moves behind the shown rows.
    Q_INVOKABLE void increment(const QString &modelData);
    // Sets the count of the first row of the id; the row stays where it is.
    Q_INVOKABLE void updateVar(const QString &modelData, int value);
    // Whole-list access.
    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE void set(int index, const QVariantMap &data);
    Q_INVOKABLE void move(int from, int to, int count = 1);
    Q_INVOKABLE int indexOfItem(const QString &modelData) const;
    int indexOf(const std::function<bool(const QVariantMap &row)> &predicate) const;
    void forEach(const std::function<void(const QVariantMap &row, int index)> &callback) const;

signals:
    void characterChanged();
    void countChanged();

private:
    struct Row
    {
        QString modelData;
        QString image;
        int count = 0;
        // The same cell: the same item with the same picture (the count may differ).
        bool sameItem(const Row &other) const;
    };
    static QVariantMap toMap(const Row &row);
    void changed();

    const BoardModel *m_board;
    const ToolsModel *m_tools;
    GlobalVariables *m_globals;
    QString m_character = QStringLiteral("main");
    QList<Row> m_rows;
    // The rows the views show (count above 0), brought up to date by changed().
    QList<Row> m_view;
    qsizetype m_notifiedSize = 0;
};

} // namespace plunio
