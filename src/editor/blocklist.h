#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

namespace plunio {

class BlockItem;

// An ordered list of blocks in program order: one event's or one function's top-level blocks,
// or a container's branch. The list owns its blocks; a block taken out is handed to the caller.
// A view shows it through the role "block" (the BlockItem).
class BlockList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The name of the function whose body this is (empty for an event or a branch).
    Q_PROPERTY(QString funSubname READ funSubname NOTIFY funSubnameChanged)
public:
    enum Role { BlockRole = Qt::UserRole + 1 };

    explicit BlockList(QObject *parent = nullptr);
    ~BlockList() override;

    int count() const { return int(m_items.size()); }
    const QList<BlockItem *> &items() const { return m_items; }
    Q_INVOKABLE plunio::BlockItem *at(int index) const { return m_items.value(index); }
    int indexOf(BlockItem *item) const { return int(m_items.indexOf(item)); }
    QString funSubname() const { return m_funSubname; }
    void setFunSubname(const QString &name);

    // Takes ownership and puts the block at `index` (clamped to the list).
    void insert(int index, BlockItem *item);
    void append(BlockItem *item) { insert(count(), item); }
    // Takes ownership and puts the blocks at the end, in one change of the list.
    void append(const QList<BlockItem *> &items);
    // Takes the block out; the caller owns it. Null outside the list.
    BlockItem *take(int index);
    // Destroys every block of the list.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void funSubnameChanged();

private:
    void announcePlaces(int from);

    QList<BlockItem *> m_items;
    QString m_funSubname;
};

} // namespace plunio
