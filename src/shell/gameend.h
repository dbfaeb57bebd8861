#pragma once

#include <QtCore/QObject>

#include <functional>

namespace plunio {

// The end of the game, however it comes (`shellGameEnd`): its window closed by the window
// manager or a logout, the welcome's End, a termination signal, the application quitting. The
// first of them keeps what the game holds (the program of the level on the screen, the
// progress); the later ones find it kept.
class GameEnd : public QObject
{
    Q_OBJECT
public:
    explicit GameEnd(std::function<void()> keep, QObject *parent = nullptr);

    // The game is ending: keeps what it holds, the first time only.
    Q_INVOKABLE void ending();

    // Once per process, with the application object made: SIGTERM, SIGHUP and SIGINT quit the
    // event loop, so the game ends as on its own End (aboutToQuit follows) instead of at once
    // with what it holds. A second signal, should the loop not end, ends the process at once.
    static void quitOnTerminationSignals();

private:
    std::function<void()> m_keep;
    bool m_ended = false;
};

} // namespace plunio
