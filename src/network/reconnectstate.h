#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class WebSocketController;

// The reconnect screen of a client that lost its host: five tries one second apart while the
// screen blocks the client; then Try again starts a new series and Cancel gives up (the server
// error notice follows). A connection that opens again hides the screen.
class ReconnectState : public QObject
{
    Q_OBJECT
    // Tries made in the current series (0 to 4).
    Q_PROPERTY(int tryCounter READ tryCounter NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    // The try timer runs.
    Q_PROPERTY(bool trying READ trying NOTIFY changed)
    // "1/5" to "5/5", after the title.
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    // Try again and Cancel: only after the last try of a series, while still not connected.
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
public:
    static constexpr int tryIntervalMs = 1000;
    static constexpr int triesPerSeries = 5;

    ReconnectState(Scheduler &scheduler, WebSocketController &controller, QObject *parent = nullptr);
    ~ReconnectState() override;

    int tryCounter() const { return m_tryCounter; }
    bool visible() const { return m_visible; }
    bool trying() const { return m_timer != 0; }
    QString progressText() const;
    bool buttonsEnabled() const;

    // Whether the lobby shows (it shows the connection state itself); none by default.
    void setLobbyVisible(std::function<bool()> lobbyVisible) { m_lobbyVisible = std::move(lobbyVisible); }
    // Run by hide() after the screen went (the switcher's resetView).
    void setOnHide(std::function<void()> onHide) { m_onHide = std::move(onHide); }

    // The connection was lost: the screen opens unless the lobby shows.
    Q_INVOKABLE void autoRecconectTry();
    // Starts a series and shows the screen.
    Q_INVOKABLE void open();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void cancel();

signals:
    void changed();
    // The child gave up.
    void fail();

private:
    void tick();
    void startTimer();
    void stopTimer();

    Scheduler &m_scheduler;
    WebSocketController &m_controller;
    std::function<bool()> m_lobbyVisible;
    std::function<void()> m_onHide;
    Scheduler::Handle m_timer = 0;
    int m_tryCounter = 0;
    bool m_visible = false;
};

} // namespace plunio
