#pragma once

#include "network/clientgame.h"
#include "network/hostgame.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QObject;

namespace plunio {

class ReconnectState;
class Scheduler;
class TwoPlayerScreenCalls;
class WebCharactersModel;
class WebSocketController;

// The two-player mode's objects as the composition root builds them: the hero slots, the
// network controller and, once the game around them exists, the host's and the client's
// message handlers. The objects are children of `owner`.
struct NetworkAssembly
{
    // `accessIds`: the edition ids a client offers in its access request (the first is the
    // start value of serverDescSerialId).
    NetworkAssembly(QObject &owner, Scheduler &scheduler, const QStringList &accessIds);

    // Makes the message handlers with what they act on.
    void startHandlers(HostGame::Actions host, ClientGame::Actions client);

    // The lobby, hero-choice and connection-info screens the handlers call (null: none).
    void setScreenCalls(TwoPlayerScreenCalls *screens);
    TwoPlayerScreenCalls *screenCalls() const { return m_screens; }

    // Gives each object to `add` under its id: "webSocketController", "webCharactersModel",
    // "reconnectState".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    // The server address a client connects to first: the setting "twoPlayer/serverAddress"
    // when it holds a dotted IPv4 address, else the local machine.
    static QString defaultServerAddress();

    QObject &owner;
    Scheduler &scheduler;
    WebCharactersModel *characters;
    WebSocketController *controller;
    // The reconnect screen's tries.
    ReconnectState *reconnect;
    HostGame *host = nullptr;
    ClientGame *client = nullptr;

private:
    TwoPlayerScreenCalls *m_screens = nullptr;
};

} // namespace plunio
