/*
 * Hands the changed ids to keep before the build runs, then every id the counter gave out to
 * keepAbsent, even when the build is refused.
 */
#include "engine/insertblockscommand.h"

#include "engine/programstore.h"

namespace plunio {

QString InsertBlocksCommand::make(ProgramStore &store)
{
    for (int id : m_changed)
        keep(store, id);
    const int first = store.nextBlockId();
    const int made = m_build ? m_build(store) : -1;
    for (int id = first; id < store.nextBlockId(); ++id)
        keepAbsent(id);
    if (made < 0)
        return QStringLiteral("the block could not be made");
    m_made = made;
    return {};
}

} // namespace plunio
