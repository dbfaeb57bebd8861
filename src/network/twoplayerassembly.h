#pragma once

#include <QtCore/QString>

#include <functional>

class QObject;

namespace plunio {

class AppStateRecord;
class ControllerPeer;
class Scheduler;
class TwoPlayerScreens;
class ViewRoot;
struct DiscoveryServices;
struct NetworkAssembly;

// The two-player screens as the composition root builds them, over the game's network
// controller and hero slots, which it hands to the message handlers as their screens. Both
// objects are children of `owner`.
struct TwoPlayerAssembly
{
    TwoPlayerAssembly(QObject &owner, Scheduler &scheduler, ViewRoot &view, AppStateRecord &appState,
                      NetworkAssembly &network);

    // Gives the screens' object to `add` under its id "twoPlayerScreens".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    ControllerPeer *peer;
    TwoPlayerScreens *screens;
};

} // namespace plunio
