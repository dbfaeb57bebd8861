#include "dialogs/finishstate.h"

#include <QtCore/QLatin1StringView>

namespace plunio {

namespace {

struct StateName {
    FinishState state;
    const char *name;
};

const StateName kNames[] = {
    {FinishState::MenuNext, "STATE_MENU_NEXT"},
    {FinishState::MenuNextGhost, "STATE_MENU_NEXT_GHOST"},
    {FinishState::OnlyReturn, "STATE_ONLY_RETURN"},
    {FinishState::Client, "STATE_CLIENT"},
    {FinishState::ClientGhost, "STATE_CLIENT_GHOST"},
    {FinishState::Draw, "STATE_DRAW"},
    {FinishState::DrawClient, "STATE_DRAW_CLIENT"},
    {FinishState::Lose, "STATE_LOSE"},
    {FinishState::LoseGhost, "STATE_LOSE_GHOST"},
    {FinishState::LoseCollect, "STATE_LOSE_COLLECT"},
    {FinishState::LoseGhostClient, "STATE_LOSE_GHOST_CLIENT"},
    {FinishState::LoseCollectClient, "STATE_LOSE_COLLECT_CLIENT"},
    {FinishState::LoseClient, "STATE_LOSE_CLIENT"},
};

} // namespace

QString finishStateName(FinishState state)
{
    for (const StateName &n : kNames) {
        if (n.state == state)
            return QString::fromLatin1(n.name);
    }
    return {};
}

FinishState finishStateOf(QStringView name)
{
    for (const StateName &n : kNames) {
        if (name == QLatin1StringView(n.name))
            return n.state;
    }
    return FinishState::None;
}

bool isLoss(FinishState state)
{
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
