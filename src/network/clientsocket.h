#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace plunio {

// The client's connection to a host, as the network controller uses it: open a URL, close,
// send one text frame, and report status changes and received frames. The game uses a real
// WebSocket (QtClientSocket); tests join clients and a host in-process.
class ClientSocket : public QObject
{
    Q_OBJECT
public:
    // The statuses of a WebSocket as the screens read them.
    enum Status { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Error = 4 };
    Q_ENUM(Status)

    using QObject::QObject;

    virtual Status status() const = 0;
    // Starts connecting to url (closing any earlier connection first).
    virtual void open(const QUrl &url) = 0;
    // Closes or abandons the connection; Closed follows unless it already is.
    virtual void close() = 0;
    // One text frame; nothing unless Open.
    virtual void sendTextMessage(const QString &message) = 0;
    // Asks the host for a pong (the host answers while the link holds); nothing unless Open.
    virtual void ping() {}
    // Drops the connection at once, without the closing handshake a dead link never answers.
    virtual void abort() { close(); }

signals:
    void statusChanged(plunio::ClientSocket::Status status);
    void textMessageReceived(const QString &message);
    // The host answered a ping.
    void pong();
};

} // namespace plunio
