#pragma once

#include "network/clientsocket.h"

#include <QtNetwork/QAbstractSocket>

#include <memory>

class QWebSocket;

namespace plunio {

// The client's connection over a real WebSocket. A failed connection reports Error and then
// Closed; a lost one Closed (after Error when Qt saw a socket error). The WebSocket is made on
// the first open: making one loads the TLS libraries, which a game without a network role never
// needs.
class QtClientSocket : public ClientSocket
{
    Q_OBJECT
public:
    explicit QtClientSocket(QObject *parent = nullptr);
    ~QtClientSocket() override;

    Status status() const override { return m_status; }
    void open(const QUrl &url) override;
    void close() override;
    void sendTextMessage(const QString &message) override;
    void ping() override;
    void abort() override;

private:
    void setStatus(Status status);
    void followState(QAbstractSocket::SocketState state);
    QWebSocket &socket();

    std::unique_ptr<QWebSocket> m_socket;
    Status m_status = Closed;
};

} // namespace plunio
