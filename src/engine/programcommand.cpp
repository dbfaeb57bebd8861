/*
 * Makes an edit undoable by recording blocks before they change: apply calls the subclass's make,
 * which must keep each block before touching it, and restore rebuilds the store from those
 * records. A refused edit and a revert both go through restore, so make may stop halfway. The
 * records outlast a revert, so touched still answers then.
 */
#include "engine/programcommand.h"

#include "engine/programstore.h"

#include <QtCore/QSet>

#include <algorithm>

namespace plunio {

QString ProgramCommand::apply(ProgramStore &store)
{
    if (m_applied)
        return QStringLiteral("the edit is made already");
    m_before.clear();
    m_kept.clear();
    m_counter = store.nextBlockId();
    const QString why = make(store);
    if (!why.isEmpty()) {
        restore(store);
        m_before.clear();
        m_kept.clear();
        return why;
    }
    m_applied = true;
    return {};
}

void ProgramCommand::revert(ProgramStore &store)
{
    if (!m_applied)
        return;
    restore(store);
    m_applied = false;
}

void ProgramCommand::restore(ProgramStore &store)
{
    // The blocks that did not exist go first: taking one out also takes it out of the queues
    // of the kept blocks, which are put back whole afterwards.
    for (const auto &[id, before] : m_before) {
        if (!before)
            store.remove(id);
    }
    for (const auto &[id, before] : m_before) {
        if (before)
            store.put(*before);
    }
    // Comes last because put raises the counter when a block's id reaches it.
    store.setNextBlockId(m_counter);
}

QList<int> ProgramCommand::touched() const
{
    QList<int> ids;
    ids.reserve(m_before.size());
    for (const auto &entry : m_before)
        ids.append(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void ProgramCommand::keep(const ProgramStore &store, int id)
{
    // The first record wins; a second one taken after a change would save the edited block as the
    // old one.
    if (m_kept.contains(id))
        return;
    m_kept.insert(id);
    const EngineBlock *b = store.block(id);
    m_before.append({id, b ? std::optional<EngineBlock>(*b) : std::nullopt});
}

void ProgramCommand::keepAbsent(int id)
{
    if (m_kept.contains(id))
        return;
    m_kept.insert(id);
    m_before.append({id, std::nullopt});
}

void ProgramCommand::keepHolders(const ProgramStore &store, const QList<int> &ids)
{
    const QSet<int> wanted(ids.cbegin(), ids.cend());
    for (const auto &[id, b] : store.blocks()) {
        // Only queues are searched, so a condition that names an id as ifId or elseId is not kept
        // by this.
        if (std::any_of(b.queue.cbegin(), b.queue.cend(), [&](int q) { return wanted.contains(q); }))
            keep(store, id);
    }
}

} // namespace plunio
