/*
 * Declares the adapter that lets screens written against NetworkPeer work on the live controller
 * and slot model, by overriding each query and command with a call to one of them.
 */
#pragma once

#include "network/networkpeer.h"

namespace plunio {

class WebCharactersModel;
class WebSocketController;

// The two-player screens' view of the game's network controller and hero slots.
class ControllerPeer : public NetworkPeer
{
    Q_OBJECT
public:
    ControllerPeer(WebSocketController &controller, WebCharactersModel &characters, QObject *parent = nullptr);

    bool isServer() const override;
    bool isClient() const override;
    bool isConnected() const override;
    bool connectedStatus() const override;
    int clientId() const override;
    bool player1Connected() const override;
    bool player2Connected() const override;
    Slot slot(int row) const override;
    void connectTo(const QString &address) override;
    void chooseHero(const QString &name) override;
    void sendHeroChooseActive() override;
    void sendSwitchToLevels() override;
    void fillTestSlots() override;

private:
    // Held by reference and not owned: both must outlive this object.
    WebSocketController &m_controller;
    WebCharactersModel &m_slots;
};

} // namespace plunio
