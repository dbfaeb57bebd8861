/*
 * Builds the two-player screen states and routes their signals, so that a press on one screen
 * hides it, prepares the next state and shows the next screen. Calls from the message handlers
 * arrive through the TwoPlayerScreenCalls overrides and mostly pass to the lobby, hero choice or
 * connection-info object. The peer's role decides which discovery service the broadcasters get,
 * and the services are created on first need. Screen visibility is held in the view's ScreenSet,
 * which must exist before construction.
 */
#include "network/twoplayerscreens.h"

#include "network/broadcaster.h"
#include "network/connectioninfo.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/manualconnection.h"
#include "network/networkpeer.h"
#include "network/udpdiscovery.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "uikit/appstatekeys.h"
#include "uikit/appstaterecord.h"

using namespace Qt::StringLiterals;

namespace plunio {

TwoPlayerScreens::TwoPlayerScreens(Scheduler &scheduler, ViewRoot &view, AppStateRecord &appState, NetworkPeer &peer,
                                   DiscoveryServices services, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_view(view)
    , m_appState(appState)
    , m_peer(peer)
    , m_services(std::move(services))
    , m_lobbyBroadcast(new Broadcaster(scheduler, this))
    , m_infoBroadcast(new Broadcaster(scheduler, this))
{
    // A caller may replace one factory and leave the others empty; only the empty ones are filled
    // here. Storing a factory opens nothing yet, since the sockets are made when followRole()
    // calls it.
    if (!m_services.addresses)
        m_services.addresses = [] { return std::make_unique<NetworkInterfaceAddresses>(); };
    if (!m_services.sender)
        m_services.sender = [](const LocalAddresses &a) { return std::make_unique<UdpBroadcastSender>(a); };
    if (!m_services.receiver)
        m_services.receiver = [] { return std::make_unique<UdpBroadcastReceiver>(); };

    ScreenSet &screens = *m_view.screens();
    // Passed as a function rather than a value: the role may be unset now, and the address is
    // looked up when a screen asks for it.
    const auto address = [this] { return firstAddress(); };
    m_lobby = new LobbyState(peer, *m_lobbyBroadcast, appState, address, this);
    m_manual = new ManualConnection(
        peer, [&screens](bool on) { screens.set(ScreenSet::ManualConnection, on); }, address, this);
    m_heroChoice = new HeroChoiceState(peer, this);
    m_connectionInfo = new ConnectionInfo(
        scheduler, *m_infoBroadcast, peer, address,
        [&screens](bool on) { screens.set(ScreenSet::ConnectionInfo, on); }, this);
    wire();
    // Called once by hand because the peer may already have a role, in which case no stateChanged
    // would announce it.
    followRole();
    connect(&m_peer, &NetworkPeer::stateChanged, this, &TwoPlayerScreens::followRole);
}

TwoPlayerScreens::~TwoPlayerScreens() = default;

void TwoPlayerScreens::wire()
{
    ScreenSet &screens = *m_view.screens();
    // The switcher opens the lobby from the welcome screen and the first steps.
    // The host's lobby opens on its download page while the state asks for it.
    connect(&m_view, &ViewRoot::mainPanelRequested, this, [this](const QString &state) {
        // Both conditions are needed: with the flag set, a request for "SERVER" becomes
        // "DOWNLOAD_APP", while any other state goes through unchanged.
        const bool download = state == u"SERVER" && m_appState.field(AppStateKeys::showAppDownload).toBool();
        showMainPanel(download ? u"DOWNLOAD_APP"_s : state);
    });
    connect(&m_view, &ViewRoot::mainPanelViewReset, m_lobby, &LobbyState::reset);
    // The welcome screen answers the reconnection flag with its reconnect signal.
    connect(m_view.welcome(), &WelcomeProgress::reconnect, this, &TwoPlayerScreens::rejoinLevel);

    connect(m_lobby, &LobbyState::goBack, &m_view, &ViewRoot::showMainMenu);
    // The signal goes out before the hero choice is prepared and shown, and only when the peer
    // really is the server, as the page name alone does not prove the role.
    connect(m_lobby, &LobbyState::userConfirms, this, [this, &screens](const QString &state) {
        if (state == u"SERVER" && m_peer.isServer())
            emit hostGameStarted();
        screens.hide(ScreenSet::MainPanel);
        // The state object gets its page before the screen becomes visible, so the view does not
        // first appear with the previous one.
        m_heroChoice->show(state);
        screens.show(ScreenSet::ChooseCharacter);
    });
    connect(m_lobby, &LobbyState::manualConnect, this, [this, &screens](const QString &state) {
        screens.hide(ScreenSet::MainPanel);
        m_manual->show(state);
    });

    connect(m_manual, &ManualConnection::btnCloseClicked, this, [this, &screens](const QString &state) {
        screens.hide(ScreenSet::ManualConnection);
        showMainPanel(state);
    });
    connect(m_manual, &ManualConnection::userClickConnect, this, [this](const QString &ip) { m_peer.connectTo(ip); });
    connect(m_manual, &ManualConnection::connectSuccess, this, &TwoPlayerScreens::showMainPanel);

    // The pick is stored in the view at once and also sent to the peer; the answer comes back
    // later through confirmCharChoice() or updateHeroChooseView().
    connect(m_heroChoice, &HeroChoiceState::userChooseHero, this, [this](const QString &name) {
        m_view.setCurrentCharacter(name);
        m_peer.chooseHero(name);
    });
    connect(m_heroChoice, &HeroChoiceState::userConfirms, this, [this, &screens](const QString &state) {
        screens.hide(ScreenSet::ChooseCharacter);
        m_view.showLevelListView(state);
    });
    connect(m_heroChoice, &HeroChoiceState::goBack, this, [this, &screens] {
        screens.hide(ScreenSet::ChooseCharacter);
        m_view.showMainMenu();
    });
}

// Runs on each peer state change. The broadcastReady() checks keep repeated changes from replacing
// a service already in use, and with no role set neither branch applies.
void TwoPlayerScreens::followRole()
{
    if (m_peer.isServer() && !m_lobbyBroadcast->broadcastReady()) {
        if (!m_addresses)
            m_addresses = m_services.addresses();
        // The default sender keeps a reference to *m_addresses, so the address object must exist
        // first and stay in place while the sender lives. The member order destroys the sender
        // before it.
        if (!m_sender)
            m_sender = m_services.sender(*m_addresses);
        // One sender serves both broadcasters: the host announces itself from the lobby and from
        // the connection-info screen. A client listens through the lobby's broadcaster alone.
        m_lobbyBroadcast->useSender(m_sender.get());
        m_infoBroadcast->useSender(m_sender.get());
    } else if (m_peer.isClient() && !m_lobbyBroadcast->broadcastReady()) {
        m_receiver = m_services.receiver();
        m_lobbyBroadcast->useReceiver(m_receiver.get());
    }
}

QString TwoPlayerScreens::firstAddress()
{
    // Only a host has an address to show. A client or a peer without a role gets an empty string,
    // as does a host with no usable interface.
    if (!m_peer.isServer())
        return {};
    // May run before or after followRole(); whichever comes first creates the object and the other
    // reuses it.
    if (!m_addresses)
        m_addresses = m_services.addresses();
    const QStringList list = m_addresses->ipv4List();
    return list.isEmpty() ? QString() : list.first();
}

void TwoPlayerScreens::setTestServerMode(bool on)
{
    if (on == m_testServerMode)
        return;
    m_testServerMode = on;
    // Both states keep their own copy of the switch, so they are updated before the change is
    // announced.
    m_lobby->setTestServerMode(on);
    m_heroChoice->setTestServerMode(on);
    emit testServerModeChanged();
}

void TwoPlayerScreens::showMainPanel(const QString &state)
{
    m_lobby->showMainPanel(state);
    m_view.screens()->show(ScreenSet::MainPanel);
}

void TwoPlayerScreens::showChooseCharacterView()
{
    ScreenSet &screens = *m_view.screens();
    screens.hide(ScreenSet::Welcome);
    screens.show(ScreenSet::ChooseCharacter);
}

void TwoPlayerScreens::setChooseCharacterActive() { m_lobby->setChooseCharacterActive(); }
void TwoPlayerScreens::setChooseCharacterActiveToFalse() { m_lobby->setChooseCharacterActiveToFalse(); }
void TwoPlayerScreens::resetMainPanelView() { m_lobby->reset(); }

void TwoPlayerScreens::switchToLevelsView()
{
    // Raising the hero choice's own signal sends the client through the same handler as a press on
    // Next: the hero choice hides and the level list opens. The check avoids opening a list that
    // already shows.
    if (!m_view.screens()->levelList())
        emit m_heroChoice->userConfirms(u"CLIENT"_s);
}

void TwoPlayerScreens::updateHeroChooseView(const QString &heroName) { m_heroChoice->updateAfterWrongChoose(heroName); }
void TwoPlayerScreens::confirmCharChoice(const QString &name) { m_heroChoice->confirmCharChoice(name); }
void TwoPlayerScreens::resetChooseCharacterView() { m_heroChoice->reset(); }

void TwoPlayerScreens::showConnectInfoView()
{
    // The lobby shows the players' states itself.
    if (!m_view.screens()->mainPanel())
        m_connectionInfo->open();
}

void TwoPlayerScreens::showSeatGivenToNewDevice(int slot) { m_connectionInfo->seatGivenToNewDevice(slot); }

void TwoPlayerScreens::reconnect(int levelIndex)
{
    // Must come first: rejoinLevel() reads the level back from the view, and either branch below
    // can lead to it.
    m_view.setLevelIndex(levelIndex);
    // The flag stays raised after start-up, so a later reconnection in the same run rejoins the
    // level directly.
    WelcomeProgress &welcome = *m_view.welcome();
    if (welcome.reconnecting())
        rejoinLevel();
    else
        welcome.setReconnecting(true);
}

void TwoPlayerScreens::rejoinLevel()
{
    ScreenSet &screens = *m_view.screens();
    screens.hide(ScreenSet::MainPanel);
    screens.hide(ScreenSet::ChooseCharacter);
    m_view.showLoadingScreen(m_view.levelIndex(), true);
}

} // namespace plunio
