#pragma once

#include <QtCore/QString>

namespace plunio {

// What the two-player message handlers ask of the lobby, the hero choice and the host's
// connection-info screen. The screens' assembly implements it; a handler holds a pointer that
// stays null where no screens exist (the level checker, core tests), and then asks nothing.
class TwoPlayerScreenCalls
{
public:
    virtual ~TwoPlayerScreenCalls() = default;

    // The host opened the hero choice: the client's lobby lets it go on, now or when the child
    // opens it (a child still in the menu when the host goes on is not left behind).
    virtual void setChooseCharacterActive() = 0;
    // The lobby's hero-choice flag is cleared whether or not the lobby shows.
    virtual void setChooseCharacterActiveToFalse() = 0;
    // The lobby's title and hero-choice flag back to their start.
    virtual void resetMainPanelView() = 0;
    // The host confirmed the hero choice: the client opens its level list (unless it shows).
    virtual void switchToLevelsView() = 0;
    // The host refused `heroName`: the other card opens again.
    virtual void updateHeroChooseView(const QString &heroName) = 0;
    // The host accepted this client's pick: its Next is enabled.
    virtual void confirmCharChoice(const QString &name) = 0;
    // The hero choice back to nothing picked (the client's connection dropped).
    virtual void resetChooseCharacterView() = 0;
    // The host lost a client: the connection-info screen opens unless the lobby shows.
    virtual void showConnectInfoView() = 0;
    // The host gave player `slot`'s place to a new device: the connection-info screen says so.
    virtual void showSeatGivenToNewDevice(int slot) = 0;
    // Client back with its host: level `levelIndex` opens again through the loading screen,
    // after the welcome screen has shown its menu (early, when its loads are still running).
    virtual void reconnect(int levelIndex) = 0;
};

} // namespace plunio
