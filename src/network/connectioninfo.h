#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class Broadcaster;
class NetworkPeer;

// The host's connection-info screen: opened when a client is lost, it re-announces the host's
// address every five seconds, at most five times, until both players are back. Then it waits
// for the child's Try again (a new series) or Cancel.
class ConnectionInfo : public QObject
{
    Q_OBJECT
    // Announcements made in the current series (0-4); the header shows tryCounter + 1 of 5.
    Q_PROPERTY(int tryCounter READ tryCounter NOTIFY changed)
    // "1/5" ... "5/5", shown after the header's text.
    Q_PROPERTY(QString tryText READ tryText NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    // Try again and Cancel take presses: the series is over and no client socket is open.
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
public:
    static constexpr int kTryMs = 5000;
    static constexpr int kTries = 5;

    // `address` gives the host's first local address ("" when there is none); it is read once,
    // at the first announcement. `setVisible` shows or hides the screen.
    ConnectionInfo(Scheduler &scheduler, Broadcaster &broadcaster, NetworkPeer &peer,
                   std::function<QString()> address, std::function<void(bool)> setVisible,
                   QObject *parent = nullptr);
    ~ConnectionInfo() override;

    int tryCounter() const { return m_tryCounter; }
    QString tryText() const;
    bool visible() const { return m_visible; }
    bool buttonsEnabled() const;
    bool waiting() const { return m_timer != 0; }

    // Starts the wait for the next announcement and shows the screen.
    Q_INVOKABLE void open();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void cancel();

signals:
    void fail();
    void changed();

private:
    void start();
    void fire();
    void setVisible(bool on);
    void setTryCounter(int count);

    Scheduler &m_scheduler;
    Broadcaster &m_broadcaster;
    NetworkPeer &m_peer;
    std::function<QString()> m_address;
    std::function<void(bool)> m_setVisible;
    QString m_ipAddress;
    bool m_addressRead = false;
    int m_tryCounter = 0;
    bool m_visible = false;
    Scheduler::Handle m_timer = 0;
};

} // namespace plunio
