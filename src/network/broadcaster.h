#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

class BroadcastReceiver;
class BroadcastSender;

// Discovery for one role: a host announces its address for five seconds (a datagram every
// 200 ms), a client listens for five seconds and hands on each address it hears. Without a
// service for the role (no network role) every operation does nothing.
class Broadcaster : public QObject
{
    Q_OBJECT
    // True once a sender (host) or receiver (client) has been given.
    Q_PROPERTY(bool broadcastReady READ broadcastReady NOTIFY broadcastReadyChanged)
    // A client is listening.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    static constexpr int kWindowMs = 5000;
    static constexpr int kRepeatMs = 200;

    explicit Broadcaster(Scheduler &scheduler, QObject *parent = nullptr);
    ~Broadcaster() override;

    // The role's service (not owned; the other one stays unset). Given once.
    void useSender(BroadcastSender *sender);
    void useReceiver(BroadcastReceiver *receiver);

    bool broadcastReady() const { return m_sender || m_receiver; }
    bool active() const { return m_active; }
    bool announcing() const { return m_windowTimer != 0; }

    // Host: starts a five-second series; a call while a series runs changes nothing. The text
    // is what the caller means to announce; the sender reads the address itself.
    Q_INVOKABLE void send(const QString &msg);
    // Client: listens for five seconds / stops listening without a time-out.
    Q_INVOKABLE void receiveActive();
    Q_INVOKABLE void receiveStop();

signals:
    // A heard host address (only a host's announcement of its own address is handed on).
    void receiveMsg(const QString &msg);
    void timeOut();
    void broadcastReadyChanged();
    void activeChanged();

private:
    void repeat();
    void heard(const QString &text, const QString &sender);
    void setActive(bool on);

    Scheduler &m_scheduler;
    BroadcastSender *m_sender = nullptr;
    BroadcastReceiver *m_receiver = nullptr;
    bool m_active = false;
    Scheduler::Handle m_windowTimer = 0;
    Scheduler::Handle m_repeatTimer = 0;
    Scheduler::Handle m_listenTimer = 0;
};

} // namespace plunio
