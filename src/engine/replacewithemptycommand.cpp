/*
 * Swaps a block for a fresh one of kind Empty under the same id. make() works out which blocks go,
 * keeps them, their holders and the block itself, then removes them and puts the placeholder last.
 */
#include "engine/replacewithemptycommand.h"

#include "engine/programstore.h"

#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

QString ReplaceWithEmptyCommand::make(ProgramStore &store)
{
    using Kind = EngineBlock::Kind;
    const EngineBlock *b = store.block(m_id);
    // Nothing has been kept or removed yet, so the store is unchanged on this way out.
    if (!b)
        return u"there is no block %1"_s.arg(m_id);
    QList<int> children;
    if (b->kind != Kind::Call && b->kind != Kind::Container)
        children = b->queue;
    // A branch goes with what it holds (taking out a bare container leaves its blocks behind).
    for (const int branch : {b->ifId, b->elseId}) {
        const EngineBlock *c = b->isCondition() ? store.block(branch) : nullptr;
        if (c)
            children << c->queue << branch;
    }
    // Copied now, because b points at the store's block and should not be relied on once blocks
    // are removed.
    const QJsonValue parent = b->parentId;
    QList<int> gone;
    for (int child : children) {
        if (child >= 0)
            gone.append(store.heldTree(child));
    }
    keep(store, m_id);
    for (int id : gone)
        keep(store, id);
    keepHolders(store, gone);
    for (int child : children) {
        if (child >= 0)
            store.deepRemove(child);
    }
    EngineBlock empty;
    empty.kind = Kind::Empty;
    // As a record read back would have it.
    empty.loadedContainer = true;
    empty.id = m_id;
    empty.parentId = parent;
    empty.action = QJsonObject{{u"name"_s, u"empty"_s}, {u"type"_s, u"EMPTY"_s}};
    store.takeBlockId();
    store.put(std::move(empty));
    return {};
}

} // namespace plunio
