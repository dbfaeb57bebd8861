#pragma once

#include "network/heroslot.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What the two-player screens read of the network controller and the hero slots, and the few
// things they ask of them. The game passes an adapter over its controller; tests pass a fake.
class NetworkPeer : public QObject
{
    Q_OBJECT
public:
    using Slot = HeroSlot;

    using QObject::QObject;

    virtual bool isServer() const = 0;
    virtual bool isClient() const = 0;
    // The client's socket is open / open with access allowed.
    virtual bool isConnected() const = 0;
    virtual bool connectedStatus() const = 0;
    virtual int clientId() const = 0;
    // Host: the client of slot 0 / slot 1 is connected.
    virtual bool player1Connected() const = 0;
    virtual bool player2Connected() const = 0;
    virtual Slot slot(int row) const = 0;

    // Client: points the socket at the host's address and opens it (nothing once it is open).
    virtual void connectTo(const QString &address) = 0;
    // Client: this client's pick goes into its own slot and to the host.
    virtual void chooseHero(const QString &name) = 0;
    // Host: every client may go on to the hero choice / to the level list.
    virtual void sendHeroChooseActive() = 0;
    virtual void sendSwitchToLevels() = 0;
    // Host, test server mode: both slots filled as if two players had chosen (player I
    // Plunio, player II the second hero), without clients.
    virtual void fillTestSlots() = 0;

signals:
    // Any of the flags above changed.
    void stateChanged();
    // The client's socket opened (before the access answer).
    void connected();
    void accessAllowed();
    void accessDenied();
    // The slots changed (the slot model's `changed`).
    void slotsChanged();
    // The host forwarded the other player's pick.
    void otherPlayerChose(const QString &name, int clientId);
    // Client: the host took this player back after a lost connection; `name` is the hero it
    // holds for it ("?" for none).
    void reconnected(const QString &name);
};

} // namespace plunio
