// Outcome rules: the middleware chain that judges every result record and the program's end.
#include "game/game.h"

#include "board/boardmodel.h"
#include "board/cellanimations.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/levelserializable.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "screens/navigation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

void Game::normalGameMiddleware(const QVariant &value)
{
    const QVariantMap record = value.toMap();
    communicatsMiddleware(record);
    normalGameComunicationsMiddleware(record);
    normalMovingMiddleware(record);
    if (m_parts.blocks.gameRunning() && m_parts.blockPath)
        m_parts.blockPath(record);
    inventoriesMiddleware(record);
}

bool Game::isServer() const { return m_parts.network && m_parts.network->isServer(); }
bool Game::isClient() const { return m_parts.network && m_parts.network->isClient(); }
bool Game::multiMode() const { return m_parts.network && m_parts.network->multiMode(); }

void Game::sendToClients(const QString &message)
{
    if (!isServer())
        return;
    m_parts.network->sendMessageToAllClients(message);
}

int Game::modeNumber() const { return m_parts.settings.getModeNumber(); }

bool Game::onFinish(const Hero *h) const
{
    return h && m_parts.field.panel->grid()->isEndFieldByIndex(h->currentPosition());
}

bool Game::takeOutcome(const QString &outcome)
{
    if (!m_runActive)
        return false;
    m_runActive = false;
    setRunning(false);
    m_lastOutcome = outcome;
    emit outcomeDecided(outcome);
    return true;
}

bool Game::isAnyChanceToFinishGame(const QString &robot, const QString &action)
{
    const QList<Hero *> heroes = m_parts.field.panel->getRobots();
    if (heroes.size() <= 1)
        return false;
    const QVariantMap end = m_parts.settings.getEndCondition();
    const QString state = end.value(u"state"_s).toString();
    const bool hero1 = end.value(u"hero1"_s).toBool();
    const bool hero2 = end.value(u"hero2"_s).toBool();
    const int mode = m_parts.settings.getModeNumber();
    const bool teamMode = mode == 3 || mode == 4 || mode == 6;
    const bool all = state == u"all"_s || state == u"all-same-time"_s;
    const bool specific = state == u"specific"_s;
    if ((all && !teamMode) || (specific && hero1 && robot == u"main"_s) || (specific && hero2 && robot == u"b1"_s))
        return false;
    const bool dies = state == u"any"_s || (state == u"all"_s && teamMode)
                      || (specific && ((robot == u"main"_s && hero2) || (robot == u"b1"_s && hero1)
                                       || (robot == u"b2"_s && (hero1 || hero2))));
    if (!dies)
        return true;
    if (action == u"collect"_s || action == u"use"_s || action == u"click"_s)
        return true;
    m_parts.field.panel->killRobot(robot, action);
    for (Hero *h : heroes) {
        if (!h->death())
            return true;
    }
    return false;
}

void Game::communicatsMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    const QVariantMap data = record.value(u"data"_s).toMap();
    if (type == u"IN_TRAP"_s) {
        const QString robot = robotOf(record);
        const QString cause = data.value(u"trap"_s).toString();
        accident(robot, cause, cause, cause == u"WATER"_s);
    } else if (type == u"EXPLOSION"_s || type == u"EXPLOSION_SELF"_s) {
        accident(robotOf(record), u"bomb"_s, type, false);
    } else if (type == u"NO_ENERGY"_s) {
        accident(robotOf(record), u"energy"_s, u"NO_ENERGY"_s, false);
    } else if (type == u"IN_DARKNESS"_s) {
        if (takeOutcome(u"unfinished:DARKENSS"_s))
            darkness();
    } else if (type == u"WIN"_s) {
        if (takeOutcome(u"win"_s))
            win(data.value(u"winner"_s).toString());
    } else if (type == u"FORCED_ERROR"_s) {
        const QString description = textOf(record.value(u"data"_s));
        if (takeOutcome(u"wrong-code:FORCED_ERROR"_s))
            descriptedError(description, u"main"_s);
    } else if (type == u"WIN_GHOST"_s) {
        if (takeOutcome(u"win-ghost"_s))
            winGhost(percentOf(record));
    } else if (type == u"DRAW"_s) {
        // Only while the run is on; a second draw finds the outcome taken.
        if (m_parts.runner.running() && takeOutcome(u"draw"_s))
            draw();
    } else if (type == u"LOSE_NO_SYNCHRO"_s || type == u"LOSE_COLLECT"_s) {
        if (takeOutcome(u"lose"_s))
            lose(m_parts.dialogs.showLose());
    } else if (type == u"LOSE_NO_MONEY"_s) {
        if (takeOutcome(u"lose-collect"_s))
            lose(m_parts.dialogs.showLoseCollectMode());
    } else if (type == u"LOSE_GHOST"_s) {
        const int percent = percentOf(record);
        if (takeOutcome(u"lose-ghost"_s))
            lose(m_parts.dialogs.showLoseGhost(percent));
    }
}

void Game::accident(const QString &robot, const QString &cause, const QString &description, bool water)
{
    if (!m_runActive)
        return;
    if (isAnyChanceToFinishGame(robot, cause)) {
        announceAccident(robot, cause, description, water);
        return;
    }
    if (!takeOutcome(u"wrong-code:"_s + description))
        return;
    Hero *h = hero(robot);
    if (water && h) {
        setGameRunning(true);
        const quint64 run = m_runId;
        m_parts.field.animations->waterFieldAnimation(h->currentPosition(), robot).then([this, run, description, robot](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            setGameRunning(false);
            descriptedError(description, robot);
            return QVariant();
        });
        return;
    }
    descriptedError(description, robot);
}

void Game::announceAccident(const QString &robot, const QString &cause, const QString &type, bool water)
{
    if (!isServer())
        return;
    WebSocketController *network = m_parts.network;
    if (cause == u"energy"_s) {
        if (modeNumber() == 3) {
            // Resources: the other hero standing on the finish wins when one runs dry.
            if (robot == u"b1"_s && onFinish(hero(u"main"_s))) {
                if (takeOutcome(u"win"_s))
                    win(u"main"_s);
                return;
            }
            if (robot == u"main"_s && onFinish(hero(u"b1"_s))) {
                if (takeOutcome(u"win"_s))
                    win(u"b1"_s);
                return;
            }
        }
        sendToClients(network->getNoEnergyMessage(robot));
    } else if (cause == u"bomb"_s) {
        sendToClients(network->getExplosionMessage(type, robot));
    } else {
        const QString message = network->getTrapMessage(robot);
        Hero *h = hero(robot);
        if (water && h) {
            const quint64 run = m_runId;
            m_parts.field.animations->waterFieldAnimation(h->currentPosition(), robot).then([this, run, message](const QVariant &) {
                if (run == m_runId)
                    sendToClients(message);
                return QVariant();
            });
            return;
        }
        sendToClients(message);
    }
}

void Game::failedHostAction(const QString &type, const QString &robot)
{
    WebSocketController *network = m_parts.network;
    const bool move = type == u"MOVE_ERROR"_s;
    const QString cause = type == u"WRONG_COLLECT"_s ? u"collect"_s
                          : type == u"WRONG_USE"_s   ? u"use"_s
                          : type == u"WRONG_CLICK"_s ? u"click"_s
                                                     : QString();
    sendToClients(move                     ? network->getMoveErrorMessage(robot)
                  : cause == u"collect"_s ? network->getCollectErrorMessage(robot)
                  : cause == u"use"_s     ? network->getUseErrorMessage(robot)
                                          : network->getClickErrorMessage(robot));
    if (!m_runActive || isAnyChanceToFinishGame(robot, cause))
        return;
    if (move)
        normalMovingMiddleware({{u"type"_s, u"UNVALID_MOVE"_s}, {u"robot"_s, robot}});
    else
        normalMovingMiddleware({{u"type"_s, u"CODE_ENDED"_s}});
}

void Game::normalGameComunicationsMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    if (type == u"WRONG_ACTION"_s) {
        if (takeOutcome(u"wrong-code:WRONG_ACTION"_s))
            descriptedError(u"WRONG_ACTION"_s, robotOf(record));
    } else if (type == u"TOO_LONG_CODE"_s) {
        if (takeOutcome(u"too-long-code"_s))
            tooLongCode();
    } else if (type == u"NO_HP"_s) {
        const QString description = textOf(record.value(u"data"_s));
        if (takeOutcome(u"wrong-code:NO_HP"_s))
            descriptedError(description.isEmpty() ? u"NO_HP"_s : description, robotOf(record));
    } else if (isServer() && (type == u"WRONG_COLLECT"_s || type == u"WRONG_USE"_s || type == u"WRONG_CLICK"_s
                              || type == u"MOVE_ERROR"_s)) {
        failedHostAction(type, robotOf(record));
    }
}

void Game::normalMovingMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    if (type == u"UNVALID_MOVE"_s) {
        if (!takeOutcome(u"wrong-code:UNVALID_MOVE"_s))
            return;
        resetInv();
        descriptedError(type, robotOf(record));
    } else if (type == u"CODE_ENDED"_s) {
        if (modeNumber() > 0 && checkResult())
            return;
        codeEnd();
    }
}

bool Game::checkResult()
{
    const int mode = modeNumber();
    if (mode != 3 && mode != 4 && mode != 6)
        return false;
    for (const QString &id : {u"main"_s, u"b1"_s}) {
        Hero *h = hero(id);
        if (h && !h->death() && onFinish(h)) {
            if (takeOutcome(u"win"_s))
                win(id);
            return true;
        }
    }
    return false;
}

void Game::inventoriesMiddleware(const QVariantMap &record)
{
    const QString type = typeOf(record);
    const auto inventoryOf = [this](const QString &id) { return inventory(int(kHeroIds.indexOf(id))); };
    if (type == u"EQUIPMENT_UPDATED"_s || type == u"ITEM_TAKEN"_s) {
        if (EquipmentModel *inventory = inventoryOf(record.value(u"robot"_s).toString()))
            inventory->equipmentMiddleware(record);
    } else if (type == u"EQUIPMENT_TRANSFER"_s) {
        const QString item = record.value(u"item"_s).toString();
        if (EquipmentModel *from = inventoryOf(record.value(u"robotFrom"_s).toString()))
            from->equipmentMiddleware({{u"type"_s, u"EQUIPMENT_UPDATED"_s},
                                       {u"data"_s, QVariantList{QVariantMap{{u"item"_s, item}, {u"count"_s, 0}}}}});
        if (EquipmentModel *to = inventoryOf(record.value(u"robotTo"_s).toString()))
            to->equipmentMiddleware({{u"type"_s, u"EQUIPMENT_UPDATED"_s},
                                     {u"data"_s, QVariantList{QVariantMap{{u"item"_s, item},
                                                                          {u"count"_s, record.value(u"count"_s)}}}}});
    }
}

QString Game::finishingHero() const
{
    // The end condition names the hero whose finish the program's end judges: b1 when only
    // the second hero must finish, else Plunio.
    const QVariantMap end = m_parts.settings.getEndCondition();
    const bool secondOnly = end.value(u"state"_s).toString() == u"specific"_s && !end.value(u"hero1"_s).toBool()
                            && end.value(u"hero2"_s).toBool();
    return secondOnly ? u"b1"_s : u"main"_s;
}

void Game::codeEnd()
{
    const QString finishing = finishingHero();
    Hero *finisher = hero(finishing);
    const bool onEnd = onFinish(finisher);
    if (onEnd && finisher->isAtEndField()) {
        if (!takeOutcome(u"win"_s))
            return;
        addCoins();
        resetInv();
        finisher->setIsAtEndField(false);
        if (!multiMode() && modeNumber() == 0) {
            setGameRunning(true);
            const quint64 run = m_runId;
            m_parts.field.animations->metaFieldAnimation(finisher->currentPosition()).then([this, run](const QVariant &) {
                if (run != m_runId)
                    return QVariant();
                setGameRunning(false);
                win(QString());
                return QVariant();
            });
        } else {
            win(QString());
        }
    } else if (onEnd && finisher->notCollectAll()) {
        if (takeOutcome(u"unfinished:NOT COLLECT COIN"_s))
            unfinished(u"NOT COLLECT COIN"_s, finishing);
    } else if (takeOutcome(u"unfinished:CODE END"_s)) {
        unfinished(u"CODE END"_s, QString());
    }
}

} // namespace plunio
