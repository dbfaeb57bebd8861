#include "network/controllerpeer.h"

#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

namespace plunio {

ControllerPeer::ControllerPeer(WebSocketController &controller, WebCharactersModel &characters, QObject *parent)
    : NetworkPeer(parent)
    , m_controller(controller)
    , m_slots(characters)
{
    connect(&m_controller, &WebSocketController::typeChanged, this, &NetworkPeer::stateChanged);
    connect(&m_controller, &WebSocketController::clientIdChanged, this, &NetworkPeer::stateChanged);
    connect(&m_controller, &WebSocketController::accessDenied, this, &NetworkPeer::accessDenied);
    connect(&m_slots, &WebCharactersModel::changed, this, &NetworkPeer::slotsChanged);
}

bool ControllerPeer::isServer() const { return m_controller.isServer(); }
bool ControllerPeer::isClient() const { return m_controller.isClient(); }
bool ControllerPeer::isConnected() const { return false; }
bool ControllerPeer::connectedStatus() const { return false; }
int ControllerPeer::clientId() const { return m_controller.clientId(); }
bool ControllerPeer::player1Connected() const { return false; }
bool ControllerPeer::player2Connected() const { return false; }

NetworkPeer::Slot ControllerPeer::slot(int row) const
{
    Slot slot;
    if (row < 0 || row >= m_slots.rowCount())
        return slot;
    const QModelIndex index = m_slots.index(row);
    slot.character = m_slots.data(index, WebCharactersModel::CharacterRole).toString();
    slot.clientId = m_slots.data(index, WebCharactersModel::ClientIdRole).toInt();
    slot.connected = m_slots.data(index, WebCharactersModel::ConnectedRole).toBool();
    return slot;
}

void ControllerPeer::connectTo(const QString &address) { Q_UNUSED(address); }
void ControllerPeer::chooseHero(const QString &name) { Q_UNUSED(name); }
void ControllerPeer::sendHeroChooseActive() {}
void ControllerPeer::sendSwitchToLevels() {}

} // namespace plunio
