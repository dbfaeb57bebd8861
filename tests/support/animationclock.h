#pragma once

#include <QtCore/QAbstractAnimation>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace plunio::test {

// Drives Qt Quick animations by hand: a test takes the clock over, moves it on by the
// milliseconds it wants to see and hands it back, so no test waits for an animation in real time.
class AnimationClock : public QAnimationDriver
{
    Q_OBJECT
public:
    using QAnimationDriver::QAnimationDriver;

    Q_INVOKABLE void takeOver() { install(); }
    Q_INVOKABLE void handBack() { uninstall(); }
    Q_INVOKABLE void advanceBy(int ms)
    {
        // Qt Quick starts a new animation through two queued calls (its timer, then the
        // shared one) and counts its time from the next tick: let it start now, so the step
        // moves it on by the whole ms.
        for (int call = 0; call < 2; ++call)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        advance();
        m_time += ms;
        advance();
    }

    qint64 elapsed() const override { return m_time; }

private:
    qint64 m_time = 0;
};

} // namespace plunio::test
