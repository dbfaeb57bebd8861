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
// for the child's Try again (a new series) or Cancel. When a new device takes a lost player's
// place, it says so until OK is pressed.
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
    // The player (0 or 1) whose place a new device took, shown with OK; -1 for none.
    Q_PROPERTY(int seatGivenTo READ seatGivenTo NOTIFY changed)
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
    int seatGivenTo() const { return m_seatGivenTo; }

    // Starts the wait for the next announcement and shows the screen.
    Q_INVOKABLE void open();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void cancel();
    // A new device took player `slot`'s place: the screen says so (no more announcements).
    void seatGivenToNewDevice(int slot);
    // OK on that notice.
    Q_INVOKABLE void acknowledge();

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
    int m_seatGivenTo = -1;
    bool m_visible = false;
    Scheduler::Handle m_timer = 0;
};

} // namespace plunio
