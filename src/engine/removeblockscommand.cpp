/*
 * Collects the ids that will go, keeps those blocks and their holders, and then removes them.
 */
#include "engine/removeblockscommand.h"

#include "engine/programstore.h"

namespace plunio {

QString RemoveBlocksCommand::make(ProgramStore &store)
{
    QList<int> gone;
    for (int id : m_ids) {
        if (m_depth == Depth::Alone)
            gone.append(id);
        else
            gone.append(store.heldTree(id));
    }
    // This has to come before the removal, while the store still has the blocks.
    for (int id : gone)
        keep(store, id);
    keepHolders(store, gone);
    for (int id : m_ids) {
        if (m_depth == Depth::Alone)
            store.remove(id);
        else
            store.deepRemove(id);
    }
    return {};
}

} // namespace plunio
