/*
 * Runs a series of timed reconnection tries and keeps the state of the screen that reports them.
 * open() arms a one-shot timer, tick() asks the controller for a try and rearms until the series
 * is used up, and a restored connection ends it through hide(). trying() reads m_timer, so the
 * timer handle also decides when the buttons work.
 */
#include "network/reconnectstate.h"

#include "network/websocketcontroller.h"

using namespace Qt::StringLiterals;

namespace plunio {

ReconnectState::ReconnectState(Scheduler &scheduler, WebSocketController &controller, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_controller(controller)
{
    connect(&controller, &WebSocketController::isConnectedChanged, this, [this] {
        if (m_controller.isConnected() && m_visible)
            hide();
        emit changed();
    });
    // The screen answers giving up by closing the socket: no automatic try follows.
    connect(this, &ReconnectState::fail, &controller, [this] { m_controller.disconnect(); });
}

ReconnectState::~ReconnectState()
{
    // The pending callback captures this, so it must not outlive the object.
    m_scheduler.cancel(m_timer);
}

QString ReconnectState::progressText() const
{
    return u"%1/%2"_s.arg(m_tryCounter + 1).arg(triesPerSeries);
}

bool ReconnectState::buttonsEnabled() const
{
    return !trying() && !m_controller.isConnected();
}

void ReconnectState::autoRecconectTry()
{
    if (m_lobbyVisible && m_lobbyVisible())
        return;
    open();
}

void ReconnectState::startTimer()
{
    m_scheduler.cancel(m_timer);
    m_timer = m_scheduler.after(tryIntervalMs, [this] {
        // The handle is spent once the callback runs; clearing it lets trying() turn false after
        // the last tick.
        m_timer = 0;
        tick();
    });
}

void ReconnectState::stopTimer()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
}

void ReconnectState::open()
{
    startTimer();
    m_visible = true;
    emit changed();
}

void ReconnectState::tick()
{
    if (m_controller.isConnected()) {
        hide();
        return;
    }
    m_controller.tryReconnect();
    // Ticks one to four raise the counter from 0 to 4 and rearm; the fifth leaves it at 4 with no
    // timer running, which frees the buttons.
    if (m_tryCounter < triesPerSeries - 1) {
        ++m_tryCounter;
        startTimer();
    }
    emit changed();
}

void ReconnectState::hide()
{
    stopTimer();
    m_tryCounter = 0;
    // Remembered so that a second hide() does not run m_onHide again.
    const bool was = m_visible;
    m_visible = false;
    emit changed();
    if (was && m_onHide)
        m_onHide();
}

void ReconnectState::tryAgain()
{
    if (!buttonsEnabled())
        return;
    m_tryCounter = 0;
    startTimer();
    emit changed();
}

void ReconnectState::cancel()
{
    if (!buttonsEnabled())
        return;
    m_tryCounter = 0;
    stopTimer();
    m_visible = false;
    emit changed();
    if (m_onHide)
        m_onHide();
    emit fail();
}

} // namespace plunio
