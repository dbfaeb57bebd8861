#pragma once

#include "network/incomingmessage.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <deque>
#include <functional>

class QThread;

namespace plunio {

// Reads the frames the host's connections send and hands them on in the order they came. A
// frame of at least backgroundFrom() characters (a large program) is parsed, and the program
// in it decoded, on a thread of its own, so the window goes on drawing meanwhile; every frame
// and connection event after it waits its turn until it is read, so each frame is handled
// exactly as if it had been read at once, only later. A reader that reads nothing in the
// background (the default) hands every frame on during the call.
class FrameReader : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const IncomingMessage &message, const QString &frame, int id)>;
    // At most this many characters of a connection's frames wait for their reading at once: a
    // peer that sends large frames faster than they are read has the ones beyond refused, unread,
    // and the other connections' frames are read as before.
    static constexpr qsizetype maxWaitingChars = 4 * IncomingMessage::maxFrameSize;

    explicit FrameReader(Handler handler, QObject *parent = nullptr);
    ~FrameReader() override;

    // Frames of at least `chars` characters are read in the background; 0: none.
    void setBackgroundFrom(qsizetype chars) { m_backgroundFrom = chars; }
    qsizetype backgroundFrom() const { return m_backgroundFrom; }

    // The frame of the connection `id`, handed on once read and once everything before it was;
    // false when it is refused unread, as too much waits already.
    bool read(const QString &frame, int id);
    // Runs `event` once every frame that came before it was handed on: during the call when
    // none waits.
    void inTurn(std::function<void()> event);
    // True while a frame waits for its reading.
    bool waiting() const { return !m_queue.empty(); }

    // The frame parsed; with `ahead`, a program it carries is read too.
    static IncomingMessage readFrame(const QString &frame, bool ahead);

private:
    struct Entry {
        // The frame read in the background this entry waits for; 0 once it may run.
        quint64 ticket = 0;
        std::function<void()> run;
    };
    void readInBackground(const QString &frame, int id);
    void arrived(quint64 ticket, const IncomingMessage &message, const QString &frame, int id);
    // Runs the entries at the queue's front that may run, oldest first.
    void drain();

    Handler m_handler;
    qsizetype m_backgroundFrom = 0;
    std::deque<Entry> m_queue;
    quint64 m_lastTicket = 0;
    QHash<int, qsizetype> m_waitingChars;
    QThread *m_thread = nullptr;
    // Lives on m_thread: the frames are read in its calls.
    QObject *m_worker = nullptr;
};

} // namespace plunio
