/*
 * Runs the announcements as a chain of single waits: start() arms one, fire() sends the address,
 * raises the counter and arms the next until the series is used up. A nonzero m_timer marks a
 * running series; it blocks a second start and keeps the buttons off. Each way out of the series
 * cancels that wait before resetting the state.
 */
#include "network/connectioninfo.h"

#include "network/broadcaster.h"
#include "network/networkpeer.h"

using namespace Qt::StringLiterals;

namespace plunio {

ConnectionInfo::ConnectionInfo(Scheduler &scheduler, Broadcaster &broadcaster, NetworkPeer &peer,
                               std::function<QString()> address, std::function<void(bool)> setVisible,
                               QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_broadcaster(broadcaster)
    , m_peer(peer)
    , m_address(std::move(address))
    , m_setVisible(std::move(setVisible))
{
    connect(&m_peer, &NetworkPeer::stateChanged, this, [this] {
        // Only a visible screen is hidden, yet changed goes out either way, because
        // buttonsEnabled() also depends on the peer.
        if (m_peer.isConnected() && m_visible)
            hide();
        emit changed();
    });
}

// The pending callback holds this, so it must not outlive the object.
ConnectionInfo::~ConnectionInfo() { m_scheduler.cancel(m_timer); }

QString ConnectionInfo::tryText() const { return QString::number(m_tryCounter + 1) + u"/"_s + QString::number(kTries); }

bool ConnectionInfo::buttonsEnabled() const { return !waiting() && !m_peer.isConnected() && m_seatGivenTo < 0; }

void ConnectionInfo::open()
{
    m_seatGivenTo = -1;
    start();
    setVisible(true);
}

void ConnectionInfo::hide()
{
    // A hidden screen announces nothing more.
    m_scheduler.cancel(m_timer);
    m_timer = 0;
    m_seatGivenTo = -1;
    setTryCounter(0);
    setVisible(false);
    emit changed();
}

void ConnectionInfo::seatGivenToNewDevice(int slot)
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
    setTryCounter(0);
    m_seatGivenTo = slot == 0 || slot == 1 ? slot : -1;
    setVisible(true);
    emit changed();
}

void ConnectionInfo::acknowledge()
{
    if (m_seatGivenTo >= 0)
        hide();
}

void ConnectionInfo::tryAgain()
{
    if (m_seatGivenTo >= 0)
        return;
    setTryCounter(0);
    start();
}

void ConnectionInfo::cancel()
{
    hide();
    emit fail();
}

void ConnectionInfo::start()
{
    if (waiting())
        return;
    m_timer = m_scheduler.after(kTryMs, [this] { fire(); });
    emit changed();
}

void ConnectionInfo::fire()
{
    // Cleared first, since start() does nothing while a wait is pending.
    m_timer = 0;
    if (m_peer.player1Connected() && m_peer.player2Connected()) {
        hide();
        return;
    }
    if (m_peer.isServer()) {
        // The flag, not the text, records the reading, so an empty address is not asked for again.
        if (!m_addressRead) {
            m_ipAddress = m_address ? m_address() : QString();
            m_addressRead = true;
        }
        // Announced before the next wait starts, so a series that ends as the next falls due
        // has ended first.
        m_broadcaster.send(m_ipAddress);
    }
    // With five tries the counter goes 0, 1, 2, 3, 4. The fifth firing finds 4, still announces,
    // and arms nothing, so "5/5" stays and waiting() turns false.
    if (m_tryCounter < kTries - 1) {
        setTryCounter(m_tryCounter + 1);
        start();
    }
    emit changed();
}

void ConnectionInfo::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    if (m_setVisible)
        m_setVisible(on);
    emit changed();
}

void ConnectionInfo::setTryCounter(int count)
{
    if (count == m_tryCounter)
        return;
    m_tryCounter = count;
    emit changed();
}

} // namespace plunio
