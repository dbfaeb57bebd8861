#include "network/websocketcontroller.h"

#include "network/networkmessages.h"

namespace plunio {

WebSocketController::WebSocketController(QObject *parent)
    : QObject(parent)
{
}

void WebSocketController::setType(int type)
{
    if (type == m_type)
        return;
    const bool wasMulti = multiMode();
    m_type = type;
    emit typeChanged();
    if (wasMulti != multiMode())
        emit multiModeChanged();
}

void WebSocketController::setServerEditMode(bool on)
{
    if (on == m_serverEditMode)
        return;
    const bool wasMulti = multiMode();
    m_serverEditMode = on;
    if (wasMulti != multiMode())
        emit multiModeChanged();
}

bool WebSocketController::sendMessageToAllClients(const QString &message)
{
    // Delivery goes through the hosting root; no host role is set in this edition.
    if (!isServer())
        return false;
    emit messageSent(message);
    return true;
}

bool WebSocketController::sendMessageToServer(const QString &message)
{
    if (!isClient())
        return false;
    emit messageSentToServer(message);
    return true;
}

bool WebSocketController::sendMessageToClient(const QString &message, int clientId)
{
    Q_UNUSED(message);
    Q_UNUSED(clientId);
    return false;
}

void WebSocketController::messageFromClientReceived(const QString &message, int clientId)
{
    Q_UNUSED(message);
    Q_UNUSED(clientId);
}

void WebSocketController::messageFromServerReceived(const QString &message)
{
    Q_UNUSED(message);
}

QString WebSocketController::getSwitchToGameplayScreenMessage() const { return messages::switchToGameplayScreen(); }
QString WebSocketController::getTrapMessage(const QString &hero) const { return messages::trap(hero); }
QString WebSocketController::getExplosionMessage(const QString &type, const QString &hero) const
{
    return messages::explosion(type, hero);
}
QString WebSocketController::getNoEnergyMessage(const QString &hero) const { return messages::noEnergy(hero); }
QString WebSocketController::getCollectErrorMessage(const QString &hero) const { return messages::collectError(hero); }
QString WebSocketController::getMoveErrorMessage(const QString &hero) const { return messages::moveError(hero); }
QString WebSocketController::getClickErrorMessage(const QString &hero) const { return messages::clickError(hero); }
QString WebSocketController::getUseErrorMessage(const QString &hero) const { return messages::useError(hero); }
QString WebSocketController::getErrorMessage(const QString &hero) const { return messages::error(hero); }
QString WebSocketController::getUnfinishedLevelMessage(const QString &hero) const { return messages::unfinishedLevel(hero); }
QString WebSocketController::getWinMessage(const QString &hero) const { return messages::win(hero); }
QString WebSocketController::getWinGhostMessage(const QVariant &percent) const { return messages::winGhost(percent); }
QString WebSocketController::getDrawMessage() const { return messages::draw(); }
QString WebSocketController::getLoseMessage() const { return messages::lose(); }
QString WebSocketController::getLoseCollectMessage() const { return messages::loseCollect(); }
QString WebSocketController::getLoseGhostMessage(const QVariant &percent) const { return messages::loseGhost(percent); }
QString WebSocketController::getStartMessage(int levelIndex, const QString &categoryName) const
{
    return messages::start(levelIndex, categoryName);
}
QString WebSocketController::getCloseEndPopupMessage() const { return messages::closeEndPopup(); }
QString WebSocketController::getExitToMenuMessage() const { return messages::exitToMenu(); }
QString WebSocketController::appIsClosedSignal() const { return messages::mainAppClosed(); }
QString WebSocketController::getCodeMessage(const QVariant &code, const QString &character, int clientId) const
{
    return messages::code(code, character, clientId);
}

} // namespace plunio
