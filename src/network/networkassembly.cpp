/*
 * Builds the two-player objects and wires them together: the hero slots, the controller that uses
 * them and the reconnect state on top of the controller. startHandlers() follows once the game can
 * supply its actions, and adds the host and client handlers over the same controller and slots.
 * Screens may be set before or after that call, since m_screens holds them until a client exists.
 */
#include "network/networkassembly.h"

#include "network/reconnectstate.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

#include <QtCore/QSettings>
#include <QtNetwork/QHostAddress>

using namespace Qt::StringLiterals;

namespace plunio {

// Members are initialised in their declared order, so characters must stay declared before
// controller, and controller before reconnect, which dereferences it.
NetworkAssembly::NetworkAssembly(QObject &owner, Scheduler &scheduler, const QStringList &accessIds)
    : owner(owner)
    , scheduler(scheduler)
    , characters(new WebCharactersModel(&owner))
    , controller(new WebSocketController(scheduler, characters, defaultServerAddress(), {}, &owner))
    , reconnect(new ReconnectState(scheduler, *controller, &owner))
{
    controller->setAppDescSerialsId(accessIds);
    // A large program takes the window's thread long enough to stop its drawing.
    controller->setReadingInBackgroundFrom(64 * 1024);
    if (!accessIds.isEmpty())
        controller->setServerDescSerialId(accessIds.first());
    // A refused or failed connection frees both slotData.
    QObject::connect(controller, &WebSocketController::accessDenied, characters, &WebCharactersModel::reset);
    QObject::connect(controller, &WebSocketController::serverError, characters, &WebCharactersModel::reset);
}

void NetworkAssembly::startHandlers(HostGame::Actions hostActions, ClientGame::Actions clientActions)
{
    host = new HostGame(scheduler, *controller, *characters, std::move(hostActions), &owner);
    client = new ClientGame(*controller, *characters, std::move(clientActions), &owner);
    client->setScreens(m_screens);
}

void NetworkAssembly::setScreenCalls(TwoPlayerScreenCalls *screens)
{
    m_screens = screens;
    if (client)
        client->setScreens(screens);
}

void NetworkAssembly::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"webSocketController"_s, controller);
    add(u"webCharactersModel"_s, characters);
    add(u"reconnectState"_s, reconnect);
}

QString NetworkAssembly::defaultServerAddress()
{
    const QString setting = QSettings().value(u"twoPlayer/serverAddress"_s).toString().trimmed();
    QHostAddress address;
    // setAddress() also accepts IPv6 text such as "::1", hence the protocol check; an unset or
    // malformed setting fails the first test.
    if (address.setAddress(setting) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address.toString();
    return u"127.0.0.1"_s;
}

} // namespace plunio
