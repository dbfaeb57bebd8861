/*
 * Replaces the network, the broadcast sender and receiver and the address list with plain fields
 * that a test sets and reads. Queries return those fields, while commands only count calls or
 * record their arguments. Writing a field directly emits no signal, so listeners learn of a change
 * through setPlayers(), setSocket() or fillTestSlots().
 */
#pragma once

#include "network/discoverylinks.h"
#include "network/networkpeer.h"

#include <QtCore/QStringList>

namespace plunio::test {

// The network as the two-player screens see it, set by hand.
class FakePeer : public NetworkPeer
{
    Q_OBJECT
public:
    bool server = false;
    bool client = false;
    bool socketOpen = false;
    bool allowed = false;
    int id = 0;
    bool p1 = false;
    bool p2 = false;
    Slot slots_[2];
    QStringList connects;
    QStringList picks;
    int heroChooseActiveSent = 0;
    int switchToLevelsSent = 0;

    bool isServer() const override { return server; }
    bool isClient() const override { return client; }
    bool isConnected() const override { return socketOpen; }
    // Needs both flags: after setSocket(true, false), isConnected() is true but this is still
    // false.
    bool connectedStatus() const override { return socketOpen && allowed; }
    int clientId() const override { return id; }
    bool player1Connected() const override { return p1; }
    bool player2Connected() const override { return p2; }
    // `row` must be 0 or 1, as it indexes the two-element array directly.
    Slot slot(int row) const override { return slots_[row]; }
    void connectTo(const QString &address) override { connects.append(address); }
    void chooseHero(const QString &name) override { picks.append(name); }
    void sendHeroChooseActive() override { ++heroChooseActiveSent; }
    void sendSwitchToLevels() override { ++switchToLevelsSent; }
    int testSlotsFilled = 0;
    void fillTestSlots() override
    {
        // Slots and player flags are all set before the signal, so a handler reading them back
        // finds both players; the socket flags stay as they were.
        ++testSlotsFilled;
        slots_[0] = Slot{QStringLiteral("main"), 0, true, true};
        slots_[1] = Slot{QStringLiteral("b1"), 1, true, true};
        p1 = p2 = true;
        emit slotsChanged();
    }

    void setPlayers(bool one, bool two)
    {
        // Each flag is written in both places so that player1Connected() and slot(0).connected
        // agree; the slot's other fields are kept.
        p1 = slots_[0].connected = one;
        p2 = slots_[1].connected = two;
        emit slotsChanged();
        emit stateChanged();
    }
    void setSocket(bool open, bool accessAllowed)
    {
        socketOpen = open;
        allowed = accessAllowed;
        emit stateChanged();
    }
};

class FakeSender : public BroadcastSender
{
public:
    int refreshes = 0;
    int sends = 0;
    void refreshIpList() override { ++refreshes; }
    void send() override { ++sends; }
};

// An empty `sender` passed to hear() counts as none given, so the text is emitted twice.
class FakeReceiver : public BroadcastReceiver
{
    Q_OBJECT
public:
    // A datagram with its text, from `sender` (by default the address it names).
    void hear(const QString &text, const QString &sender = {}) { emit received(text, sender.isEmpty() ? text : sender); }
};

class FakeAddresses : public LocalAddresses
{
public:
    QStringList list;
    QStringList ipv4List() const override { return list; }
};

} // namespace plunio::test
