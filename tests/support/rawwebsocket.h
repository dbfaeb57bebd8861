#pragma once

// A WebSocket client reduced to what a misbehaving device does: it opens the connection with
// the handshake, writes text frames and reads nothing unless asked to (so it answers no ping and
// lets the host's messages pile up). Frames are masked as a client's must be.
#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

namespace plunio::test {

class RawWebSocket
{
public:
    // Starts connecting; the handshake goes out once connected. For a host in the same
    // process: spin the event loop until ready().
    void start(quint16 port)
    {
        // Past a few kilobytes the socket takes nothing more from the system.
        socket.setReadBufferSize(4096);
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] { socket.write(handshake()); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // True once the host has answered the handshake (its answer is read and dropped).
    bool ready()
    {
        if (!m_answered) {
            m_answer += socket.readAll();
            m_answered = m_answer.contains("\r\n\r\n") && m_answer.startsWith("HTTP/1.1 101");
        }
        return m_answered;
    }
    // The same, blocking, for a host in another process.
    bool open(quint16 port, int waitMs = 5000)
    {
        socket.setReadBufferSize(4096);
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(waitMs))
            return false;
        socket.write(handshake());
        while (!ready()) {
            if (!socket.waitForReadyRead(waitMs))
                return false;
        }
        return true;
    }
    static QByteArray handshake()
    {
        return "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    }

    // One text frame, whole.
    static QByteArray frame(const QByteArray &payload)
    {
        QByteArray out;
        out.append(char(0x81));
        const quint64 n = quint64(payload.size());
        if (n < 126) {
            out.append(char(0x80 | n));
        } else if (n < 65536) {
            out.append(char(0x80 | 126));
            out.append(char(n >> 8)).append(char(n & 0xff));
        } else {
            out.append(char(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                out.append(char((n >> shift) & 0xff));
        }
        const quint32 key = QRandomGenerator::global()->generate();
        const char mask[4] = {char(key >> 24), char(key >> 16), char(key >> 8), char(key)};
        out.append(mask, 4);
        const qsizetype start = out.size();
        out.append(payload);
        for (qsizetype i = 0; i < payload.size(); ++i)
            out[start + i] = char(out[start + i] ^ mask[i % 4]);
        return out;
    }
    void sendText(const QString &text) { socket.write(frame(text.toUtf8())); }
    // Hands what is written to the system; false when the connection is gone.
    bool flush(int waitMs = 1000) { return socket.state() == QAbstractSocket::ConnectedState && socket.waitForBytesWritten(waitMs); }
    bool isOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }

    QTcpSocket socket;

private:
    QByteArray m_answer;
    bool m_answered = false;
};

} // namespace plunio::test
