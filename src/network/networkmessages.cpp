/*
 * Turns the arguments of each two-player message into one piece of JSON text. Most builders
 * collect their own keys and hand them to typed(), which adds the type name and serializes through
 * text(); withHero() is the short way for messages whose one extra key is the hero. The builders
 * keep no state and send nothing, so they can be called in any order, and delivering the text is
 * up to the caller.
 */
#include "network/networkmessages.h"

#include "network/messagetypes.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio::messages {

namespace {

// QJsonObject keeps its keys sorted, so the text lists them alphabetically and not in the order a
// builder gives them: `hero` comes out before `type`.
QString text(const QJsonObject &message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// A message of that type with the given keys besides `type`.
QString typed(MessageType type, QJsonObject keys = {})
{
    // Inserted last, so a `type` already among the keys is replaced and cannot change which
    // message goes out.
    keys.insert(u"type"_s, messageTypeName(type));
    return text(keys);
}

// The hero goes out as given: an empty name still writes the key, with an empty string.
QString withHero(MessageType type, const QString &hero)
{
    return typed(type, {{u"hero"_s, hero}});
}

} // namespace

QString switchToGameplayScreen() { return typed(MessageType::SwitchToGameplay); }
QString trap(const QString &hero) { return withHero(MessageType::Trap, hero); }
// The type is the caller's own text and no MessageType, so this builder goes around typed() and
// writes the string as it was given.
QString explosion(const QString &type, const QString &hero) { return text({{u"type"_s, type}, {u"hero"_s, hero}}); }
QString noEnergy(const QString &hero) { return withHero(MessageType::NoEnergy, hero); }
QString collectError(const QString &hero) { return withHero(MessageType::NoItemToCollect, hero); }
QString moveError(const QString &hero) { return withHero(MessageType::NoFieldToMove, hero); }
QString clickError(const QString &hero) { return withHero(MessageType::NoItemToClick, hero); }
QString useError(const QString &hero) { return withHero(MessageType::NoObstacleToRemove, hero); }
QString actionError(const QString &hero) { return withHero(MessageType::WrongActionClient, hero); }
QString error(const QString &hero) { return withHero(MessageType::Error, hero); }
QString unfinishedLevel(const QString &hero) { return withHero(MessageType::Unfinished, hero); }
QString win(const QString &winner) { return typed(MessageType::Win, {{u"winner"_s, winner}}); }

QString winGhost(const QVariant &percent)
{
    // fromVariant keeps the kind of the value: a number stays a JSON number, a string stays a
    // string, and an invalid variant becomes null.
    return typed(MessageType::WinGhost, {{u"percent"_s, QJsonValue::fromVariant(percent)}});
}

QString draw() { return typed(MessageType::Draw); }
QString lose() { return typed(MessageType::Lose); }
QString loseCollect() { return typed(MessageType::LoseCollect); }

QString loseGhost(const QVariant &percent)
{
    return typed(MessageType::LoseGhost, {{u"percent"_s, QJsonValue::fromVariant(percent)}});
}

QString start(int levelIndex, const QString &categoryName)
{
    // Both values sit one level down: level 3 of category "a" gives
    // "data":{"categoryName":"a","levelIndex":3} beside the type.
    return typed(MessageType::Start,
                 {{u"data"_s, QJsonObject{{u"levelIndex"_s, levelIndex}, {u"categoryName"_s, categoryName}}}});
}

QString closeEndPopup() { return typed(MessageType::CloseEndPopup); }
QString exitToMenu() { return typed(MessageType::ExitToMenu); }
QString mainAppClosed() { return typed(MessageType::MainAppClosed); }

QString code(const QVariant &code, const QString &character, int clientId)
{
    // A variant map becomes a nested JSON object and a string stays a string, so `data` can have
    // either form on the wire.
    return typed(MessageType::Code,
                 {{u"clientId"_s, clientId}, {u"character"_s, character}, {u"data"_s, QJsonValue::fromVariant(code)}});
}

QString accessRequest(const QStringList &editionIds, const QString &rejoinToken)
{
    // The ids are serialized on their own first, so the outer message carries them as an escaped
    // string: for the one id "a" that is "data":"{\"descSerialId\":[\"a\"]}".
    const QJsonObject ids{{u"descSerialId"_s, QJsonArray::fromStringList(editionIds)}};
    QJsonObject keys{{u"data"_s, text(ids)}};
    // Without a token the key is absent and not empty, so a first request differs from a return by
    // whether the key is there.
    if (!rejoinToken.isEmpty())
        keys.insert(rejoinTokenKey.toString(), rejoinToken);
    return typed(MessageType::AccessRequest, keys);
}

QString accessAllowed(const QString &editionId)
{
    return typed(MessageType::AccessAllowed, {{u"descSerialId"_s, editionId}});
}

QString accessDenied() { return typed(MessageType::AccessDenied); }

QString modelUpdate(int clientId, const QJsonObject &slotData, const QString &rejoinToken)
{
    QJsonObject keys{{u"clientId"_s, clientId}, {u"data"_s, slotData}};
    if (!rejoinToken.isEmpty())
        keys.insert(rejoinTokenKey.toString(), rejoinToken);
    return typed(MessageType::ModelUpdate, keys);
}

QString character(const QString &name, int clientId)
{
    return typed(MessageType::Character, {{u"clientId"_s, clientId}, {u"data"_s, QJsonObject{{u"name"_s, name}}}});
}

QString characterInaccessible(const QString &hero, const QJsonObject &slotData)
{
    return typed(MessageType::HeroInaccessible, {{u"hero"_s, hero}, {u"data"_s, slotData}});
}

QString charConfirmed(const QString &name, int clientId)
{
    return typed(MessageType::CharConfirmed,
                 {{u"clientId"_s, clientId}, {u"data"_s, QJsonObject{{u"name"_s, name}}}});
}

QString allClients() { return typed(MessageType::AllClients); }
QString heroChooseActive() { return typed(MessageType::HeroChooseActive); }
QString switchToLevels() { return typed(MessageType::SwitchToLevels); }
QString codeRequest() { return typed(MessageType::CodeRequest); }

QString reconnect(int clientId, const QString &character, const QString &code, int levelIndex,
                  const QString &editionId, const QJsonObject &slotData, const QString &rejoinToken)
{
    // `code` is a plain string here, so a program has to be text already, unlike in code(), which
    // takes a variant. `data` holds the slots, not the program.
    QJsonObject keys{{u"character"_s, character}, {u"code"_s, code},           {u"levelIndex"_s, levelIndex},
                     {u"clientId"_s, clientId},   {u"descSerialId"_s, editionId}, {u"data"_s, slotData}};
    if (!rejoinToken.isEmpty())
        keys.insert(rejoinTokenKey.toString(), rejoinToken);
    return typed(MessageType::Reconnect, keys);
}

} // namespace plunio::messages
