/*
 * Adapts the controller and the slot model to the interface the two-player screens use. It keeps
 * no state of its own: queries read through to the two objects, their signals are passed on as the
 * peer's signals, and commands become controller messages or slot changes. A screen therefore
 * reads current values whenever it reacts to a signal.
 */
#include "network/controllerpeer.h"

#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

namespace plunio {

ControllerPeer::ControllerPeer(WebSocketController &controller, WebCharactersModel &characters, QObject *parent)
    : NetworkPeer(parent)
    , m_controller(controller)
    , m_slots(characters)
{
    using Change = void (WebSocketController::*)();
    // Six separate notifications become one stateChanged that does not say what changed, so a
    // listener has to read again whatever it shows.
    for (Change change : {Change(&WebSocketController::typeChanged), &WebSocketController::isConnectedChanged,
                        &WebSocketController::connectedStatusChanged, &WebSocketController::clientIdChanged,
                        &WebSocketController::player1ConnectedChanged, &WebSocketController::player2ConnectedChanged})
        connect(&m_controller, change, this, &NetworkPeer::stateChanged);
    connect(&m_controller, &WebSocketController::connected, this, &NetworkPeer::connected);
    connect(&m_controller, &WebSocketController::accessAllowed, this, &NetworkPeer::accessAllowed);
    connect(&m_controller, &WebSocketController::accessDenied, this, &NetworkPeer::accessDenied);
    connect(&m_slots, &WebCharactersModel::changed, this, &NetworkPeer::slotsChanged);
    connect(&m_slots, &WebCharactersModel::otherPlayerChose, this, &NetworkPeer::otherPlayerChose);
    // Passed on under another name, with its arguments unchanged.
    connect(&m_slots, &WebCharactersModel::reconnect, this, &NetworkPeer::reconnected);
}

bool ControllerPeer::isServer() const { return m_controller.isServer(); }
bool ControllerPeer::isClient() const { return m_controller.isClient(); }
bool ControllerPeer::isConnected() const { return m_controller.isConnected(); }
bool ControllerPeer::connectedStatus() const { return m_controller.connectedStatus(); }
int ControllerPeer::clientId() const { return m_controller.clientId(); }
bool ControllerPeer::player1Connected() const { return m_controller.player1Connected(); }
bool ControllerPeer::player2Connected() const { return m_controller.player2Connected(); }

NetworkPeer::Slot ControllerPeer::slot(int row) const
{
    // A row outside the model gives a default slot, so callers may ask for rows 0 and 1 without
    // checking the count.
    if (row < 0 || row >= m_slots.count())
        return {};
    return m_slots.slot(row);
}

void ControllerPeer::connectTo(const QString &address) { m_controller.connect(address); }

void ControllerPeer::chooseHero(const QString &name)
{
    // The hero is entered in the local slots before the host is told, and both steps use the same
    // client id.
    const int own = m_controller.clientId();
    m_slots.setNameByClientId(own, name);
    m_controller.sendMessageToServer(m_controller.getCharacterMessage(name, own));
}

void ControllerPeer::sendHeroChooseActive()
{
    m_controller.sendMessageToAllClients(m_controller.getHeroChooseActiveMessage());
}

void ControllerPeer::sendSwitchToLevels()
{
    m_controller.sendMessageToAllClients(m_controller.getSwitchToLevelsView());
}

void ControllerPeer::fillTestSlots()
{
    // Fills in both players locally, with main in row 0 and b1 in row 1, then marks both as
    // connected. No message is sent here.
    m_slots.setSlot(0, HeroSlot{QStringLiteral("main"), 0, true, true});
    m_slots.setSlot(1, HeroSlot{QStringLiteral("b1"), 1, true, true});
    m_controller.setPlayer1Connected(true);
    m_controller.setPlayer2Connected(true);
}

} // namespace plunio
