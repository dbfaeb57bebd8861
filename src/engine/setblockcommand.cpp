/*
 * Stores a block's record under its own id, keeping what was there before.
 */
#include "engine/setblockcommand.h"

#include "engine/programstore.h"

namespace plunio {

QString SetBlockCommand::make(ProgramStore &store)
{
    // Refused before the store is touched.
    if (m_block.id < 0)
        return QStringLiteral("a block without an id cannot be stored");
    using Kind = EngineBlock::Kind;
    EngineBlock b = m_block;
    const EngineBlock *old = store.block(b.id);
    // Both the stored and the new block must be calls; otherwise the new record goes in unaltered.
    if (old && old->kind == Kind::Call && b.kind == Kind::Call && old->orginalFunctionId >= 0) {
        // A call in progress keeps its working copy.
        b.copyOfFunction = old->copyOfFunction;
        b.orginalFunctionId = old->orginalFunctionId;
        b.queue = old->queue;
    }
    keep(store, b.id);
    store.put(std::move(b));
    return {};
}

} // namespace plunio
