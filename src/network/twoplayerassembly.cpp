#include "network/twoplayerassembly.h"

#include "network/controllerpeer.h"
#include "network/networkassembly.h"
#include "network/reconnectstate.h"
#include "network/twoplayerscreens.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"

using namespace Qt::StringLiterals;

namespace plunio {

TwoPlayerAssembly::TwoPlayerAssembly(QObject &owner, Scheduler &scheduler, ViewRoot &view, AppStateRecord &appState,
                                     NetworkAssembly &network)
    : peer(new ControllerPeer(*network.controller, *network.characters, &owner))
    , screens(new TwoPlayerScreens(scheduler, view, appState, *peer, {}, &owner))
{
    // The message handlers open and update these screens.
    network.setScreenCalls(screens);
    // A client that loses its host inside the lobby sees the lobby's own notice, not the
    // reconnect screen.
    network.reconnect->setLobbyVisible([&view] { return view.screens()->mainPanel(); });
}

void TwoPlayerAssembly::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"twoPlayerScreens"_s, screens);
}

} // namespace plunio
