#include "network/networkmessages.h"

#include "network/messagetypes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio::messages {

namespace {

QString text(const QJsonObject &message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// A message of that type with the given keys besides `type`.
QString typed(MessageType type, QJsonObject keys = {})
{
    keys.insert(u"type"_s, messageTypeName(type));
    return text(keys);
}

QString withHero(MessageType type, const QString &hero)
{
    return typed(type, {{u"hero"_s, hero}});
}

} // namespace

QString switchToGameplayScreen() { return typed(MessageType::SwitchToGameplay); }
QString trap(const QString &hero) { return withHero(MessageType::Trap, hero); }
QString explosion(const QString &type, const QString &hero) { return text({{u"type"_s, type}, {u"hero"_s, hero}}); }
QString noEnergy(const QString &hero) { return withHero(MessageType::NoEnergy, hero); }
QString collectError(const QString &hero) { return withHero(MessageType::NoItemToCollect, hero); }
QString moveError(const QString &hero) { return withHero(MessageType::NoFieldToMove, hero); }
QString clickError(const QString &hero) { return withHero(MessageType::NoItemToClick, hero); }
QString useError(const QString &hero) { return withHero(MessageType::NoObstacleToRemove, hero); }
QString error(const QString &hero) { return withHero(MessageType::Error, hero); }
QString unfinishedLevel(const QString &hero) { return withHero(MessageType::Unfinished, hero); }
QString win(const QString &winner) { return typed(MessageType::Win, {{u"winner"_s, winner}}); }

QString winGhost(const QVariant &percent)
{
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
    return typed(MessageType::Start,
                 {{u"data"_s, QJsonObject{{u"levelIndex"_s, levelIndex}, {u"categoryName"_s, categoryName}}}});
}

QString closeEndPopup() { return typed(MessageType::CloseEndPopup); }
QString exitToMenu() { return typed(MessageType::ExitToMenu); }
QString mainAppClosed() { return typed(MessageType::MainAppClosed); }

QString code(const QVariant &code, const QString &character, int clientId)
{
    return typed(MessageType::Code,
                 {{u"clientId"_s, clientId}, {u"character"_s, character}, {u"data"_s, QJsonValue::fromVariant(code)}});
}

} // namespace plunio::messages
