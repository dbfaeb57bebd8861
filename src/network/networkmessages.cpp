#include "network/networkmessages.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio::messages {

namespace {

QString text(const QJsonObject &message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QString typed(const QString &type)
{
    return text({{u"type"_s, type}});
}

QString withHero(const QString &type, const QString &hero)
{
    return text({{u"type"_s, type}, {u"hero"_s, hero}});
}

} // namespace

QString switchToGameplayScreen() { return typed(u"SWITCH_TO_GAMEPLAY"_s); }
QString trap(const QString &hero) { return withHero(u"TRAP"_s, hero); }
QString explosion(const QString &type, const QString &hero) { return withHero(type, hero); }
QString noEnergy(const QString &hero) { return withHero(u"NO_ENERGY"_s, hero); }
QString collectError(const QString &hero) { return withHero(u"NO_ITEM_TO_COLLECT"_s, hero); }
QString moveError(const QString &hero) { return withHero(u"NO_FIELD_TO_MOVE"_s, hero); }
QString clickError(const QString &hero) { return withHero(u"NO_ITEM_TO_CLICK"_s, hero); }
QString useError(const QString &hero) { return withHero(u"NO_OBSTACLE_TO_REMOVE"_s, hero); }
QString error(const QString &hero) { return withHero(u"ERROR"_s, hero); }
QString unfinishedLevel(const QString &hero) { return withHero(u"UNFINISHED"_s, hero); }
QString win(const QString &winner) { return text({{u"type"_s, u"WIN"_s}, {u"winner"_s, winner}}); }

QString winGhost(const QVariant &percent)
{
    return text({{u"type"_s, u"WIN_GHOST"_s}, {u"percent"_s, QJsonValue::fromVariant(percent)}});
}

QString draw() { return typed(u"DRAW"_s); }
QString lose() { return typed(u"LOSE"_s); }
QString loseCollect() { return typed(u"LOSE_COLLECT"_s); }

QString loseGhost(const QVariant &percent)
{
    return text({{u"type"_s, u"LOSE_GHOST"_s}, {u"percent"_s, QJsonValue::fromVariant(percent)}});
}

QString start(int levelIndex, const QString &categoryName)
{
    return text({{u"type"_s, u"start"_s},
                 {u"data"_s, QJsonObject{{u"levelIndex"_s, levelIndex}, {u"categoryName"_s, categoryName}}}});
}

QString closeEndPopup() { return typed(u"CLOSE_END_POPUP"_s); }
QString exitToMenu() { return typed(u"EXIT_TO_MENU"_s); }
QString mainAppClosed() { return typed(u"MAIN_APP_CLOSED"_s); }

QString code(const QVariant &code, const QString &character, int clientId)
{
    return text({{u"type"_s, u"code"_s},
                 {u"clientId"_s, clientId},
                 {u"character"_s, character},
                 {u"data"_s, QJsonValue::fromVariant(code)}});
}

} // namespace plunio::messages
