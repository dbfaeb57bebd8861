/*
 * Keeps one list of blocks per row, in row order. Ownership runs through the object tree: the set
 * parents each entry and the entry parents its list, so deleting an entry is enough to free its
 * whole list.
 */
#include "editor/blocklistset.h"

#include "editor/blocklist.h"

namespace plunio {

BlockListEntry::BlockListEntry(QObject *parent)
    : QObject(parent)
    , m_model(new BlockList(this))
{
}

BlockListSet::BlockListSet(QObject *parent)
    : QObject(parent)
{
}

BlockList *BlockListSet::list(int row) const
{
    // An index outside the list gives a null entry, so the caller gets null.
    BlockListEntry *entry = m_entries.value(row);
    return entry ? entry->model() : nullptr;
}

int BlockListSet::rowOf(const BlockList *list) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries.at(i)->model() == list)
            return i;
    }
    return -1;
}

BlockList *BlockListSet::append()
{
    auto *entry = new BlockListEntry(this);
    m_entries.append(entry);
    emit countChanged();
    return entry->model();
}

void BlockListSet::removeRow(int row)
{
    if (row < 0 || row >= count())
        return;
    // The list goes with its row, and every block in it.
    delete m_entries.takeAt(row);
    emit countChanged();
}

void BlockListSet::clear()
{
    if (m_entries.isEmpty())
        return;
    // The member is emptied before the first delete, so code reached from a destructor sees zero
    // rows.
    qDeleteAll(std::exchange(m_entries, {}));
    emit countChanged();
}

void BlockListSet::setFinishedEvents(const QVariantList &ids)
{
    if (ids == m_finished)
        return;
    m_finished = ids;
    emit finishedEventsChanged();
}

} // namespace plunio
