#pragma once

// A host's game window with two players on a stand-in server, ready on a level.
#include "gamewindow.h"
#include "networkfakes.h"

#include "network/networkmessages.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"

namespace fixture {

// Two players join the host and pick their heroes (Plunio for player I, the second hero for
// II); the host opens level 1 from its level list (no tutorial lesson covers it), and the
// players are told to start it.
inline void joinAndOpenLevel(GameWindow &game, plunio::test::FakeHostLink &link)
{
    using namespace Qt::StringLiterals;
    plunio::WebSocketController &controller = game.root().webSocketController();
    link.edition = controller.appDescSerialsId().value(0);
    controller.setHostLink(&link);
    const QString request = plunio::messages::accessRequest(controller.appDescSerialsId());
    link.receive(link.connectClient(), request);
    link.receive(link.connectClient(), request);
    link.receive(0, controller.getCharacterMessage(u"main"_s, 0));
    link.receive(1, controller.getCharacterMessage(u"b1"_s, 1));
    game.view().showLevelListView(u"SERVER"_s);
    game.openListedLevel(1);
}

} // namespace fixture
