/*
 * Runs the keep function at most once, and turns termination signals into an ordinary quit of the
 * event loop. A signal's handler writes a byte to a pipe, a socket notifier on the read end wakes
 * the loop, and its slot drains the pipe and calls quit.
 */
#include "shell/gameend.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plunio {

namespace {

// The signal handler may only write a byte; the event loop reads it and quits.
int g_signalPipe[2] = {-1, -1};
const int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onTerminationSignal(int signal)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    // Restoring the default action lets a second delivery of this same signal end the process; the
    // other signals keep their handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
}

} // namespace

GameEnd::GameEnd(std::function<void()> keep, QObject *parent)
    : QObject(parent)
    , m_keep(std::move(keep))
{
}

void GameEnd::ending()
{
    if (m_ended)
        return;
    // Set before m_keep runs, so a call to ending() from inside it returns at once.
    m_ended = true;
    if (m_keep)
        m_keep();
}

void GameEnd::quitOnTerminationSignals()
{
    QCoreApplication *app = QCoreApplication::instance();
    // An open pipe means an earlier call already got this far. The non-blocking ends let the drain
    // loop stop on an empty pipe and keep the handler from waiting on a full one.
    if (!app || g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char bytes[16];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminationSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace plunio
