#pragma once

class QString;

namespace plunio {

class TwoPlayerLink;

// The game's network role, read from the two-player link; without a link (or without a role)
// the game is single-player.
namespace networkrole {

bool isServer(const TwoPlayerLink *network);
bool isClient(const TwoPlayerLink *network);
bool multiMode(const TwoPlayerLink *network);
// A host tells its clients; a client or a single player says nothing.
void sendToClients(TwoPlayerLink *network, const QString &message);

} // namespace networkrole

} // namespace plunio
