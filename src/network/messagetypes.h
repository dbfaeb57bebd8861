#pragma once

#include <QtCore/QString>

namespace plunio {

// The `type` of a two-player message, spelled on the wire as peers read it.
enum class MessageType {
    Unknown,
    Start,                // "start" {data {levelIndex, categoryName}}
    Code,                 // "code" {clientId, character, data}
    SwitchToGameplay,     // "SWITCH_TO_GAMEPLAY"
    // A hero's run went wrong and goes on; the hero's own client shows a notice of this type.
    Trap,                 // "TRAP" {hero}
    Explosion,            // "EXPLOSION" {hero}
    ExplosionSelf,        // "EXPLOSION_SELF" {hero}
    NoEnergy,             // "NO_ENERGY" {hero}
    NoItemToCollect,      // "NO_ITEM_TO_COLLECT" {hero}
    NoFieldToMove,        // "NO_FIELD_TO_MOVE" {hero}
    NoItemToClick,        // "NO_ITEM_TO_CLICK" {hero}
    NoObstacleToRemove,   // "NO_OBSTACLE_TO_REMOVE" {hero}
    WrongActionClient,    // "WRONG_ACTION_CLIENT" {hero}
    // The host's run ended.
    Error,                // "ERROR" {hero}
    Unfinished,           // "UNFINISHED" {hero}
    Win,                  // "WIN" {winner}
    WinGhost,             // "WIN_GHOST" {percent}
    Draw,                 // "DRAW"
    Lose,                 // "LOSE"
    LoseCollect,          // "LOSE_COLLECT"
    LoseGhost,            // "LOSE_GHOST" {percent}
    CloseEndPopup,        // "CLOSE_END_POPUP"
    ExitToMenu,           // "EXIT_TO_MENU"
    MainAppClosed,        // "MAIN_APP_CLOSED"
    // The access handshake.
    AccessRequest,        // "ACCESS_TO_EFFECT_REQUEST" {data: JSON text of {descSerialId: [ids]}}
    AccessAllowed,        // "ACCESS_TO_EFFECT_ALLOWED" {descSerialId}
    AccessDenied,         // "ACCESS_TO_EFFECT_DENIED"
    // Hero slots and the hero choice.
    ModelUpdate,          // "modelUpdate" {clientId, data: slot snapshot}
    Character,            // "character" {clientId, data {name}}
    HeroInaccessible,     // "HERO_INACCESSIBLE" {hero, data: slot snapshot}
    CharConfirmed,        // "CHAR_CONFIRMED" {clientId, data {name}}
    AllClients,           // "allClients"
    HeroChooseActive,     // "HERO_CHOOSE_ACTIVE"
    SwitchToLevels,       // "SWITCH_TO_LEVELS"
    CodeRequest,          // "CODE_REQUEST"
    // {character, code, levelIndex, clientId, descSerialId, data: slot snapshot}
    Reconnect,            // "RECONNECT"
};

// The wire spelling; "" for Unknown.
QString messageTypeName(MessageType type);
// The type a wire name spells; Unknown for any other text.
MessageType messageTypeFromName(QStringView name);

} // namespace plunio
