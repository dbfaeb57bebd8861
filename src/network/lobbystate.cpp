/*
 * Turns peer and discovery signals, together with the view's presses, into the lobby's page, info
 * line and enabled buttons. The getters compute their answers on demand from m_state and a few
 * flags, so the methods that alter these end in changed(), the one signal the properties share. A
 * press on auto-connect sends the host's address or starts a client listening; a heard address
 * takes the client to connectTo(), and allowed(), denied() or timedOut() settles the outcome.
 */
#include "network/lobbystate.h"

#include "network/broadcaster.h"
#include "network/networkpeer.h"
#include "uikit/appstatekeys.h"
#include "uikit/appstaterecord.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
const QString kKeys = u"app.views.viewMainPanel."_s;
}

LobbyState::LobbyState(NetworkPeer &peer, Broadcaster &broadcaster, AppStateRecord &appState,
                       std::function<QString()> address, QObject *parent)
    : QObject(parent)
    , m_peer(peer)
    , m_broadcaster(broadcaster)
    , m_appState(appState)
    , m_address(std::move(address))
{
    // Read once directly, because a slot may already be connected before the first slotsChanged
    // arrives.
    readSlots();
    connect(&m_peer, &NetworkPeer::slotsChanged, this, &LobbyState::readSlots);
    connect(&m_peer, &NetworkPeer::stateChanged, this, &LobbyState::changed);
    connect(&m_peer, &NetworkPeer::accessAllowed, this, &LobbyState::allowed);
    connect(&m_peer, &NetworkPeer::accessDenied, this, &LobbyState::denied);
    connect(&m_broadcaster, &Broadcaster::receiveMsg, this, &LobbyState::heard);
    connect(&m_broadcaster, &Broadcaster::timeOut, this, &LobbyState::timedOut);
}

QString LobbyState::titleKey() const
{
    if (m_state == u"SERVER")
        return kKeys + u"serverVersion.title"_s;
    if (m_state == u"CLIENT")
        return kKeys + u"clientVersion.title"_s;
    return kKeys + u"downloadAppPageTitle"_s;
}

QString LobbyState::descriptionKey() const
{
    if (m_state == u"SERVER")
        return kKeys + u"serverVersion.description"_s;
    if (m_state == u"CLIENT")
        return kKeys + u"clientVersion.description"_s;
    return kKeys + u"downloadAppPageDesc"_s;
}

QString LobbyState::infoKey() const
{
    return kKeys + (m_state == u"SERVER" ? u"serverVersion.connectInfo"_s : m_clientInfoKey);
}

QString LobbyState::infoColor() const
{
    return m_state == u"SERVER" ? QString::fromLatin1(kSuccessColor) : m_clientInfoColor;
}

bool LobbyState::infoVisible() const
{
    if (m_state == u"SERVER")
        return allPlayersConnected();
    // The forced flag keeps a failure text on show while there is no connection, when
    // connectedStatus() alone would hide it.
    if (m_state == u"CLIENT")
        return m_clientInfoForced || connectedStatus();
    return false;
}

bool LobbyState::connectedStatus() const { return m_peer.connectedStatus(); }

bool LobbyState::connectionButtonsEnabled() const
{
    return m_state == u"SERVER" ? !allPlayersConnected() : !connectedStatus();
}

bool LobbyState::nextEnabled() const
{
    // The latch keeps Next usable once both players have been connected: if slot 1 then drops,
    // allPlayersConnected() is false but m_nextLatched still lets the host go on.
    if (m_state == u"SERVER")
        return allPlayersConnected() || m_testServerMode || m_nextLatched;
    if (m_state == u"CLIENT")
        return m_chooseCharacterActive && m_peer.isConnected();
    return true;
}

void LobbyState::setTestServerMode(bool on)
{
    m_testServerMode = on;
    emit changed();
}

void LobbyState::showMainPanel(const QString &state)
{
    setState(state);
}

void LobbyState::setState(const QString &state)
{
    if (state != m_state) {
        m_state = state;
        // The host's Next latch lasts for one stay on its page.
        m_nextLatched = false;
    }
    // Must follow the clearing above: when the page opens with both players already connected, the
    // latch is set at once and survives a later drop.
    latchNext();
    emit changed();
}

void LobbyState::reset()
{
    if (m_peer.isClient())
        m_titleSuffix.clear();
    m_chooseCharacterActive = false;
    emit changed();
}

void LobbyState::setChooseCharacterActive()
{
    m_chooseCharacterActive = true;
    emit changed();
}

void LobbyState::setChooseCharacterActiveToFalse()
{
    m_chooseCharacterActive = false;
    emit changed();
}

void LobbyState::autoConnectClicked()
{
    // One attempt at a time. On a host only timedOut() ends it, since allowed() and denied()
    // return early there.
    if (m_connecting)
        return;
    m_connecting = true;
    if (m_peer.isServer()) {
        m_broadcaster.send(hostAddress());
    } else if (m_peer.isClient()) {
        // Drops the failure text of an earlier attempt while a new one runs.
        m_clientInfoForced = false;
        m_broadcaster.receiveActive();
    }
    emit changed();
}

void LobbyState::manualConnectClicked()
{
    emit manualConnect(m_state);
}

void LobbyState::nextClicked(bool skipTicked)
{
    if (!nextEnabled())
        return;
    if (m_state == u"DOWNLOAD_APP") {
        // The whole record is copied, changed and written back, so its other fields are kept. The
        // stored flag is the opposite of the tick: a ticked box stores false.
        QVariantMap record = m_appState.record().toMap();
        record.insert(AppStateKeys::showAppDownload, !skipTicked);
        m_appState.setRecord(record);
        setState(u"SERVER"_s);
    } else if (m_state == u"SERVER") {
        m_peer.sendHeroChooseActive();
        emit userConfirms(m_state);
    } else {
        emit userConfirms(m_state);
    }
}

void LobbyState::backClicked()
{
    // Once the download page has been switched off by its box, Back leaves the lobby instead of
    // returning to it.
    if (m_peer.isServer() && m_state == u"SERVER" && m_appState.field(AppStateKeys::showAppDownload).toBool())
        setState(u"DOWNLOAD_APP"_s);
    else
        emit goBack();
}

void LobbyState::heard(const QString &address)
{
    if (m_peer.isClient())
        m_peer.connectTo(address);
}

void LobbyState::timedOut()
{
    m_connecting = false;
    // A client that did connect keeps its success text; the time-out then only frees the button.
    if (m_peer.isClient() && !connectedStatus()) {
        m_clientInfoKey = u"clientVersion.failAutoConnectInfo"_s;
        m_clientInfoColor = QString::fromLatin1(kFailureColor);
        m_clientInfoForced = true;
    }
    emit changed();
}

void LobbyState::allowed()
{
    if (!m_peer.isClient())
        return;
    m_clientInfoKey = u"clientVersion.connectInfo"_s;
    m_clientInfoColor = QString::fromLatin1(kSuccessColor);
    m_connecting = false;
    // Client id 0 becomes " I"; any other id becomes " II".
    m_titleSuffix = m_peer.clientId() == 0 ? u" I"_s : u" II"_s;
    emit changed();
}

void LobbyState::denied()
{
    if (!m_peer.isClient())
        return;
    // The green of the success line: only a failed discovery is red.
    m_clientInfoKey = u"clientVersion.failAuthToEffect"_s;
    m_clientInfoColor = QString::fromLatin1(kSuccessColor);
    m_clientInfoForced = true;
    m_connecting = false;
    m_broadcaster.receiveStop();
    emit changed();
}

void LobbyState::readSlots()
{
    m_player1Connected = m_peer.slot(0).connected;
    m_player2Connected = m_peer.slot(1).connected;
    latchNext();
    emit changed();
}

void LobbyState::latchNext()
{
    if (m_state == u"SERVER" && m_peer.isServer() && allPlayersConnected())
        m_nextLatched = true;
}

QString LobbyState::hostAddress()
{
    // A separate flag marks the reading as done, because an empty address is a possible result and
    // must not cause another call.
    if (!m_addressRead) {
        m_ipAddress = m_address ? m_address() : QString();
        m_addressRead = true;
    }
    return m_ipAddress;
}

} // namespace plunio
