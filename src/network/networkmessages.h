#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

// Builders of the two-player messages: each returns one message as compact JSON text.
namespace plunio::messages {

QString switchToGameplayScreen();                       // {type "SWITCH_TO_GAMEPLAY"}
QString trap(const QString &hero);                      // {type "TRAP", hero}
QString explosion(const QString &type, const QString &hero); // {type, hero}
QString noEnergy(const QString &hero);                  // {type "NO_ENERGY", hero}
QString collectError(const QString &hero);              // {type "NO_ITEM_TO_COLLECT", hero}
QString moveError(const QString &hero);                 // {type "NO_FIELD_TO_MOVE", hero}
QString clickError(const QString &hero);                // {type "NO_ITEM_TO_CLICK", hero}
QString useError(const QString &hero);                  // {type "NO_OBSTACLE_TO_REMOVE", hero}
QString actionError(const QString &hero);               // {type "WRONG_ACTION_CLIENT", hero}
QString error(const QString &hero);                     // {type "ERROR", hero}
QString unfinishedLevel(const QString &hero);           // {type "UNFINISHED", hero}
QString win(const QString &winner);                     // {type "WIN", winner}
QString winGhost(const QVariant &percent);              // {type "WIN_GHOST", percent}
QString draw();                                         // {type "DRAW"}
QString lose();                                         // {type "LOSE"}
QString loseCollect();                                  // {type "LOSE_COLLECT"}
QString loseGhost(const QVariant &percent);             // {type "LOSE_GHOST", percent}
// {type "start", data {levelIndex, categoryName}}
QString start(int levelIndex, const QString &categoryName);
QString closeEndPopup();                                // {type "CLOSE_END_POPUP"}
QString exitToMenu();                                   // {type "EXIT_TO_MENU"}
QString mainAppClosed();                                // {type "MAIN_APP_CLOSED"}
// {type "code", clientId, character, data: code}; code is the program document (record or text).
QString code(const QVariant &code, const QString &character, int clientId);


// The access handshake. The request's `data` is the JSON *text* of {descSerialId: ids}, as the
// hosts read it. A player coming back adds the token its host gave it (`rejoinToken`).
QString accessRequest(const QStringList &editionIds, const QString &rejoinToken = {});
QString accessAllowed(const QString &editionId);        // {type, descSerialId}
QString accessDenied();                                 // {type "ACCESS_TO_EFFECT_DENIED"}

// Hero slots; `slotData` is the slot snapshot (hero1_*, hero2_*). The host gives a player its
// slot with the token that proves who it is when it comes back (`rejoinToken`, left out when
// empty).
QString modelUpdate(int clientId, const QJsonObject &slotData, const QString &rejoinToken = {}); // {type, clientId, data}
QString character(const QString &name, int clientId);               // {type, clientId, data {name}}
QString characterInaccessible(const QString &hero, const QJsonObject &slotData); // {type, hero, data}
QString charConfirmed(const QString &name, int clientId);           // {type, clientId, data {name}}
QString allClients();                                   // {type "allClients"}
QString heroChooseActive();                             // {type "HERO_CHOOSE_ACTIVE"}
QString switchToLevels();                               // {type "SWITCH_TO_LEVELS"}
QString codeRequest();                                  // {type "CODE_REQUEST"}
// {type "RECONNECT", character, code, levelIndex, clientId, descSerialId, data, rejoinToken}
QString reconnect(int clientId, const QString &character, const QString &code, int levelIndex,
                  const QString &editionId, const QJsonObject &slotData, const QString &rejoinToken = {});

// The key of the token in the access request, "modelUpdate" and "RECONNECT".
inline constexpr QStringView rejoinTokenKey = u"rejoinToken";

} // namespace plunio::messages
