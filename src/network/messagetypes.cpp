/*
 * Translates between MessageType and its wire name, using one table for both directions so that
 * the name sent and the name recognised stay the same. The spellings mix several styles and are
 * shared with peers, so changing one here breaks the exchange with a peer that still uses the old
 * one.
 */
#include "network/messagetypes.h"

#include "engine/nametable.h"

namespace plunio {

namespace {

using T = MessageType;

// The one table of the message types' wire names.
const NameTable<MessageType> &names()
{
    // Built on the first call and then reused; C++ makes this initialisation thread-safe. A new
    // enumerator needs its own row, or it has no spelling to send and its incoming name reads as
    // Unknown. Unknown has no row and is passed separately as the fallback.
    static const NameTable<MessageType> table({
        {T::Start, u"start"},
        {T::Code, u"code"},
        {T::SwitchToGameplay, u"SWITCH_TO_GAMEPLAY"},
        {T::Trap, u"TRAP"},
        {T::Explosion, u"EXPLOSION"},
        {T::ExplosionSelf, u"EXPLOSION_SELF"},
        {T::NoEnergy, u"NO_ENERGY"},
        {T::NoItemToCollect, u"NO_ITEM_TO_COLLECT"},
        {T::NoFieldToMove, u"NO_FIELD_TO_MOVE"},
        {T::NoItemToClick, u"NO_ITEM_TO_CLICK"},
        {T::NoObstacleToRemove, u"NO_OBSTACLE_TO_REMOVE"},
        {T::WrongActionClient, u"WRONG_ACTION_CLIENT"},
        {T::Error, u"ERROR"},
        {T::Unfinished, u"UNFINISHED"},
        {T::Win, u"WIN"},
        {T::WinGhost, u"WIN_GHOST"},
        {T::Draw, u"DRAW"},
        {T::Lose, u"LOSE"},
        {T::LoseCollect, u"LOSE_COLLECT"},
        {T::LoseGhost, u"LOSE_GHOST"},
        {T::CloseEndPopup, u"CLOSE_END_POPUP"},
        {T::ExitToMenu, u"EXIT_TO_MENU"},
        {T::MainAppClosed, u"MAIN_APP_CLOSED"},
        {T::AccessRequest, u"ACCESS_TO_EFFECT_REQUEST"},
        {T::AccessAllowed, u"ACCESS_TO_EFFECT_ALLOWED"},
        {T::AccessDenied, u"ACCESS_TO_EFFECT_DENIED"},
        {T::ModelUpdate, u"modelUpdate"},
        {T::Character, u"character"},
        {T::HeroInaccessible, u"HERO_INACCESSIBLE"},
        {T::CharConfirmed, u"CHAR_CONFIRMED"},
        {T::AllClients, u"allClients"},
        {T::HeroChooseActive, u"HERO_CHOOSE_ACTIVE"},
        {T::SwitchToLevels, u"SWITCH_TO_LEVELS"},
        {T::CodeRequest, u"CODE_REQUEST"},
        {T::Reconnect, u"RECONNECT"},
    }, MessageType::Unknown);
    return table;
}

} // namespace

QString messageTypeName(MessageType type)
{
    return names().format(type);
}

MessageType messageTypeFromName(QStringView name)
{
    return names().parse(name);
}

} // namespace plunio
