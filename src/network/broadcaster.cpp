/*
 * Turns a sender or a receiver into time-limited discovery windows on the scheduler. When
 * announcing, a one-shot window timer bounds a repeat timer that re-arms itself; when listening,
 * another one bounds the active flag, which gates what heard() passes on. A handle of 0 means that
 * the timer is not running, so the callbacks and receiveStop() put it back to 0.
 */
#include "network/broadcaster.h"

#include "network/discoverylinks.h"

#include <QtCore/QDebug>

using namespace Qt::StringLiterals;

namespace plunio {

Broadcaster::Broadcaster(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

Broadcaster::~Broadcaster()
{
    // The callbacks capture this object, so none may stay scheduled after it is gone.
    m_scheduler.cancel(m_windowTimer);
    m_scheduler.cancel(m_repeatTimer);
    m_scheduler.cancel(m_listenTimer);
}

void Broadcaster::useSender(BroadcastSender *sender)
{
    if (broadcastReady() || !sender)
        return;
    m_sender = sender;
    emit broadcastReadyChanged();
}

void Broadcaster::useReceiver(BroadcastReceiver *receiver)
{
    if (broadcastReady() || !receiver)
        return;
    m_receiver = receiver;
    connect(receiver, &BroadcastReceiver::received, this, &Broadcaster::heard);
    emit broadcastReadyChanged();
}

void Broadcaster::send(const QString &msg)
{
    Q_UNUSED(msg);
    if (!m_sender || announcing())
        return;
    m_sender->refreshIpList();
    m_windowTimer = m_scheduler.after(kWindowMs, [this] {
        // Cleared before timeOut is emitted, so a slot can call send() again at once and start a
        // new series.
        m_windowTimer = 0;
        m_scheduler.cancel(m_repeatTimer);
        m_repeatTimer = 0;
        emit timeOut();
    });
    m_repeatTimer = m_scheduler.after(kRepeatMs, [this] { repeat(); });
}

void Broadcaster::repeat()
{
    m_repeatTimer = m_scheduler.after(kRepeatMs, [this] { repeat(); });
    m_sender->send();
}

void Broadcaster::receiveActive()
{
    if (!m_receiver)
        return;
    setActive(true);
    // A call while listening does not extend the window: one made after 3000 ms still leaves the
    // end at 5000 ms.
    if (m_listenTimer)
        return;
    m_listenTimer = m_scheduler.after(kWindowMs, [this] {
        m_listenTimer = 0;
        setActive(false);
        emit timeOut();
    });
}

void Broadcaster::receiveStop()
{
    if (!m_receiver)
        return;
    setActive(false);
    m_scheduler.cancel(m_listenTimer);
    m_listenTimer = 0;
}

void Broadcaster::heard(const QString &text, const QString &sender)
{
    if (!m_active)
        return;
    // A datagram is anyone's: only a host announcing its own address goes on to the connection.
    if (!isAnnouncedHost(text, sender)) {
        qWarning().noquote() << u"Discovery: ignored a datagram that does not name the address it came from"_s;
        return;
    }
    emit receiveMsg(text);
}

void Broadcaster::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    emit activeChanged();
}

} // namespace plunio
