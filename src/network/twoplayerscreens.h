#pragma once

#include "network/twoplayerscreencalls.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace plunio {

class AppStateRecord;
class BroadcastReceiver;
class BroadcastSender;
class Broadcaster;
class ConnectionInfo;
class HeroChoiceState;
class LobbyState;
class LocalAddresses;
class ManualConnection;
class NetworkPeer;
class Scheduler;
class ViewRoot;

// Where the two-player screens get the platform's discovery services. Each is made only when
// a role needs it, so the single-player game opens no socket. Empty members give the UDP ones.
struct DiscoveryServices
{
    std::function<std::unique_ptr<LocalAddresses>()> addresses;
    std::function<std::unique_ptr<BroadcastSender>(const LocalAddresses &)> sender;
    std::function<std::unique_ptr<BroadcastReceiver>()> receiver;
};

// The lobby, manual connection, hero choice and connection-info screens with the switcher's
// glue between them: which screen shows after which press, and the calls of the message
// handlers. Published to the views as "twoPlayerScreens".
class TwoPlayerScreens : public QObject, public TwoPlayerScreenCalls
{
    Q_OBJECT
    Q_PROPERTY(plunio::LobbyState *lobby READ lobby CONSTANT)
    Q_PROPERTY(plunio::ManualConnection *manualConnection READ manualConnection CONSTANT)
    Q_PROPERTY(plunio::HeroChoiceState *heroChoice READ heroChoice CONSTANT)
    Q_PROPERTY(plunio::ConnectionInfo *connectionInfo READ connectionInfo CONSTANT)
    // The hosting root's test switch: the host's Next buttons take presses without players.
    Q_PROPERTY(bool testServerMode READ testServerMode WRITE setTestServerMode NOTIFY testServerModeChanged)
public:
    TwoPlayerScreens(Scheduler &scheduler, ViewRoot &view, AppStateRecord &appState, NetworkPeer &peer,
                     DiscoveryServices services = {}, QObject *parent = nullptr);
    ~TwoPlayerScreens() override;

    LobbyState *lobby() const { return m_lobby; }
    ManualConnection *manualConnection() const { return m_manual; }
    HeroChoiceState *heroChoice() const { return m_heroChoice; }
    ConnectionInfo *connectionInfo() const { return m_connectionInfo; }
    Broadcaster &lobbyBroadcaster() const { return *m_lobbyBroadcast; }
    bool testServerMode() const { return m_testServerMode; }
    void setTestServerMode(bool on);

    // The lobby on a page.
    void showMainPanel(const QString &state);
    void showChooseCharacterView();

    void setChooseCharacterActive() override;
    void setChooseCharacterActiveToFalse() override;
    void resetMainPanelView() override;
    void switchToLevelsView() override;
    void updateHeroChooseView(const QString &heroName) override;
    void confirmCharChoice(const QString &name) override;
    void resetChooseCharacterView() override;
    Q_INVOKABLE void showConnectInfoView() override;
    void showSeatGivenToNewDevice(int slot) override;
    void reconnect(int levelIndex) override;

signals:
    void testServerModeChanged();
    // The host left its lobby for the hero choice: the players' slots now last the game.
    void hostGameStarted();

private:
    // Gives the broadcasters the role's service once a role is set.
    void followRole();
    QString firstAddress();
    // The lobby and the hero choice give way to the loading screen of the switcher's level.
    void rejoinLevel();
    void wire();

    Scheduler &m_scheduler;
    ViewRoot &m_view;
    AppStateRecord &m_appState;
    NetworkPeer &m_peer;
    DiscoveryServices m_services;
    std::unique_ptr<LocalAddresses> m_addresses;
    std::unique_ptr<BroadcastSender> m_sender;
    std::unique_ptr<BroadcastReceiver> m_receiver;
    Broadcaster *m_lobbyBroadcast;
    Broadcaster *m_infoBroadcast;
    LobbyState *m_lobby;
    ManualConnection *m_manual;
    HeroChoiceState *m_heroChoice;
    ConnectionInfo *m_connectionInfo;
    bool m_testServerMode = false;
};

} // namespace plunio
