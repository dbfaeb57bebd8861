/*
 * Presents an ordered list of blocks to Qt views as a flat model with one role, the block object
 * itself. Blocks held here are QObject children of the list; take() releases one to the caller,
 * and clear() deletes them all. Row changes are bracketed by the begin and end calls, after which
 * the blocks whose index may have shifted signal it.
 */
#include "editor/blocklist.h"

#include "editor/blockitem.h"

namespace plunio {

BlockList::BlockList(QObject *parent)
    : QAbstractListModel(parent)
{
}

BlockList::~BlockList() = default;

void BlockList::setFunSubname(const QString &name)
{
    if (name == m_funSubname)
        return;
    m_funSubname = name;
    emit funSubnameChanged();
}

// Does not remove the item from a list that already holds it, so take it out there first.
void BlockList::insert(int index, BlockItem *item)
{
    if (!item)
        return;
    // Clamped before the rows are announced: in a list of three, 9 becomes 3 and -1 becomes 0.
    index = std::clamp(index, 0, count());
    beginInsertRows({}, index, index);
    item->setParent(this);
    m_items.insert(index, item);
    // Emits changed, so it follows the insertion: listeners can already find the block's index.
    item->setParentModel(this);
    endInsertRows();
    announcePlaces(index);
    emit countChanged();
}

void BlockList::append(const QList<BlockItem *> &items)
{
    if (items.isEmpty())
        return;
    const int first = count();
    // The last row is inclusive: two items added to three give rows 3 to 4.
    beginInsertRows({}, first, first + int(items.size()) - 1);
    m_items.reserve(first + items.size());
    for (BlockItem *item : items) {
        item->setParent(this);
        m_items.append(item);
        item->setParentModel(this);
    }
    endInsertRows();
    announcePlaces(first);
    emit countChanged();
}

BlockItem *BlockList::take(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    beginRemoveRows({}, index, index);
    BlockItem *item = m_items.takeAt(index);
    endRemoveRows();
    item->setParent(nullptr);
    item->setParentModel(nullptr);
    announcePlaces(index);
    emit countChanged();
    return item;
}

void BlockList::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    // Emptying the list first means views have let go of the rows before the blocks are deleted.
    const QList<BlockItem *> items = std::exchange(m_items, {});
    endResetModel();
    qDeleteAll(items);
    emit countChanged();
}

void BlockList::announcePlaces(int from)
{
    for (int i = from; i < count(); ++i)
        m_items.at(i)->announcePlace();
}

int BlockList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BlockList::data(const QModelIndex &index, int role) const
{
    if (role != BlockRole || index.row() < 0 || index.row() >= count())
        return {};
    return QVariant::fromValue(static_cast<QObject *>(m_items.at(index.row())));
}

QHash<int, QByteArray> BlockList::roleNames() const
{
    return {{BlockRole, "block"}};
}

} // namespace plunio
