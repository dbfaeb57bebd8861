#include "network/framereader.h"

#include "network/programreading.h"

#include <QtCore/QThread>

namespace plunio {

FrameReader::FrameReader(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

FrameReader::~FrameReader()
{
    if (!m_thread)
        return;
    // A reading in progress ends; what the worker had still to read is left unread.
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

IncomingMessage FrameReader::readFrame(const QString &frame, bool ahead)
{
    IncomingMessage message = IncomingMessage::parse(frame);
    if (ahead && message.isValid() && message.type() == MessageType::Code)
        message.setProgramReading(std::make_shared<const ProgramReading>(ProgramReading::of(message)));
    return message;
}

bool FrameReader::read(const QString &frame, int id)
{
    // A frame too large to be read is refused at once, in its turn.
    if (m_backgroundFrom > 0 && frame.size() >= m_backgroundFrom && frame.size() <= IncomingMessage::maxFrameSize) {
        if (m_waitingChars.value(id) + frame.size() > maxWaitingChars)
            return false;
        readInBackground(frame, id);
        return true;
    }
    inTurn([this, frame, id] { m_handler(readFrame(frame, false), frame, id); });
    return true;
}

void FrameReader::inTurn(std::function<void()> event)
{
    if (m_queue.empty()) {
        event();
        return;
    }
    m_queue.push_back({0, std::move(event)});
}

void FrameReader::readInBackground(const QString &frame, int id)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("frame reader"));
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }
    const quint64 ticket = ++m_lastTicket;
    m_queue.push_back({ticket, {}});
    m_waitingChars[id] += frame.size();
    QMetaObject::invokeMethod(
        m_worker,
        [this, ticket, frame, id] {
            const IncomingMessage message = readFrame(frame, true);
            // Back on the reader's thread, queued behind what already waits there.
            QMetaObject::invokeMethod(
                this, [this, ticket, message, frame, id] { arrived(ticket, message, frame, id); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void FrameReader::arrived(quint64 ticket, const IncomingMessage &message, const QString &frame, int id)
{
    if ((m_waitingChars[id] -= frame.size()) <= 0)
        m_waitingChars.remove(id);
    for (Entry &entry : m_queue) {
        if (entry.ticket == ticket) {
            entry.ticket = 0;
            entry.run = [this, message, frame, id] { m_handler(message, frame, id); };
            break;
        }
    }
    drain();
}

void FrameReader::drain()
{
    // Taken off the queue before it runs: what an entry causes is queued behind the rest, or
    // runs at once when nothing is left waiting.
    while (!m_queue.empty() && m_queue.front().ticket == 0) {
        const std::function<void()> run = std::move(m_queue.front().run);
        m_queue.pop_front();
        run();
    }
}

} // namespace plunio
