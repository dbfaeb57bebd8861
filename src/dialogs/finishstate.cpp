/*
 * Converts finish states to and from their text names through one shared table, and tells losses
 * from the other states. A new state needs a row in the table and, if it is a loss, a case in
 * isLoss(), whose default branch would otherwise count it as no loss.
 */
#include "dialogs/finishstate.h"

#include "engine/nametable.h"

namespace plunio {

namespace {

using S = FinishState;

const NameTable<FinishState> &names()
{
    // Created on first use and kept for the program's run. None has no row because it is the
    // fallback.
    static const NameTable<FinishState> table({
        {S::MenuNext, u"STATE_MENU_NEXT"},
        {S::MenuNextGhost, u"STATE_MENU_NEXT_GHOST"},
        {S::OnlyReturn, u"STATE_ONLY_RETURN"},
        {S::Client, u"STATE_CLIENT"},
        {S::ClientGhost, u"STATE_CLIENT_GHOST"},
        {S::Draw, u"STATE_DRAW"},
        {S::DrawClient, u"STATE_DRAW_CLIENT"},
        {S::Lose, u"STATE_LOSE"},
        {S::LoseGhost, u"STATE_LOSE_GHOST"},
        {S::LoseCollect, u"STATE_LOSE_COLLECT"},
        {S::LoseGhostClient, u"STATE_LOSE_GHOST_CLIENT"},
        {S::LoseCollectClient, u"STATE_LOSE_COLLECT_CLIENT"},
        {S::LoseClient, u"STATE_LOSE_CLIENT"},
    }, S::None);
    return table;
}

} // namespace

QString finishStateName(FinishState state)
{
    return names().format(state);
}

FinishState finishStateOf(QStringView name)
{
    return names().parse(name);
}

bool isLoss(FinishState state)
{
    // Draws are not losses, on the client's side either: DrawClient gives false, LoseClient true.
    switch (state) {
    case FinishState::Lose:
    case FinishState::LoseGhost:
    case FinishState::LoseCollect:
    case FinishState::LoseGhostClient:
    case FinishState::LoseCollectClient:
    case FinishState::LoseClient:
        return true;
    default:
        return false;
    }
}

} // namespace plunio
