/*
 * Carries the client's messages over a QWebSocket and translates its socket states into the
 * ClientSocket statuses. State changes and errors both pass through setStatus(), which holds the
 * one current status, and incoming texts and pongs are forwarded as signals. Sending and pinging
 * depend on that status: outside Open they do nothing and queue nothing.
 */
#include "network/qtclientsocket.h"

#include "network/incomingmessage.h"

#include <QtWebSockets/QWebSocket>

namespace plunio {

QtClientSocket::QtClientSocket(QObject *parent)
    : ClientSocket(parent)
{
}

QtClientSocket::~QtClientSocket()
{
    if (!m_socket)
        return;
    // Disconnected first, because abort() changes the state and would otherwise call back into an
    // object that is being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

QWebSocket &QtClientSocket::socket()
{
    if (m_socket)
        return *m_socket;
    m_socket = std::make_unique<QWebSocket>();
    // A peer cannot make this client buffer more than one large frame.
    m_socket->setMaxAllowedIncomingFrameSize(quint64(IncomingMessage::maxFrameSize) * 4);
    m_socket->setMaxAllowedIncomingMessageSize(quint64(IncomingMessage::maxFrameSize) * 4);
    // Connected once, when the socket is made; later opens reuse the same socket and must not
    // connect again, or each message would arrive twice.
    connect(m_socket.get(), &QWebSocket::stateChanged, this, &QtClientSocket::followState);
    connect(m_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] { setStatus(Error); });
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &ClientSocket::textMessageReceived);
    connect(m_socket.get(), &QWebSocket::pong, this, &ClientSocket::pong);
    return *m_socket;
}

void QtClientSocket::setStatus(Status status)
{
    // Repeated states are dropped, so listeners hear a status only when it differs from the last:
    // HostLookup followed by Connecting reports Connecting once.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void QtClientSocket::followState(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        setStatus(Connecting);
        break;
    case QAbstractSocket::ConnectedState:
        setStatus(Open);
        break;
    case QAbstractSocket::ClosingState:
        setStatus(Closing);
        break;
    case QAbstractSocket::UnconnectedState:
        setStatus(Closed);
        break;
    default:
        break;
    }
}

void QtClientSocket::open(const QUrl &url)
{
    // Runs before the address check, so opening an empty address still drops the current
    // connection.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    // A socket without an address (after a denial) stays closed and reports nothing.
    if (!url.isValid() || url.host().isEmpty())
        return;
    socket().open(url);
}

void QtClientSocket::close()
{
    if (!m_socket)
        return;
    // Only a connected socket can do the closing handshake; one still connecting or already
    // closing is cut off at once.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->close();
    else
        m_socket->abort();
}

void QtClientSocket::sendTextMessage(const QString &message)
{
    if (m_status == Open && m_socket)
        m_socket->sendTextMessage(message);
}

void QtClientSocket::ping()
{
    if (m_status == Open && m_socket)
        m_socket->ping();
}

void QtClientSocket::abort()
{
    if (m_socket)
        m_socket->abort();
}

} // namespace plunio
