/*
 * Wraps the two-player link in role checks that answer false for a null link, so callers need no
 * check, and sends messages only for a server.
 */
#include "game/networkrole.h"

#include "editor/twoplayerlink.h"

namespace plunio::networkrole {

bool isServer(const TwoPlayerLink *network) { return network && network->isServer(); }
bool isClient(const TwoPlayerLink *network) { return network && network->isClient(); }
bool multiMode(const TwoPlayerLink *network) { return network && network->multiMode(); }

void sendToClients(TwoPlayerLink *network, const QString &message)
{
    if (!isServer(network))
        return;
    network->sendMessageToAllClients(message);
}

} // namespace plunio::networkrole
