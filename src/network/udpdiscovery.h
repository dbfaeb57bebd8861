#pragma once

#include "network/discoverylinks.h"

#include <QtCore/QString>

class QUdpSocket;

namespace plunio {

// The UDP port on which a host announces itself and clients listen.
inline constexpr quint16 kDiscoveryPort = 12350;

// The local IPv4 addresses of the machine's running interfaces, loopback left out.
class NetworkInterfaceAddresses : public LocalAddresses
{
public:
    QStringList ipv4List() const override;
};

// Broadcasts the first local address as a datagram to the discovery port.
class UdpBroadcastSender : public BroadcastSender
{
public:
    UdpBroadcastSender(const LocalAddresses &addresses, quint16 port = kDiscoveryPort);
    ~UdpBroadcastSender() override;

    void refreshIpList() override;
    void send() override;

private:
    const LocalAddresses &m_addresses;
    quint16 m_port;
    QString m_address;
    QUdpSocket *m_socket;
};

// Listens on the discovery port (shared with other listeners on the machine) and hands on
// every datagram's text.
class UdpBroadcastReceiver : public BroadcastReceiver
{
    Q_OBJECT
public:
    explicit UdpBroadcastReceiver(quint16 port = kDiscoveryPort, QObject *parent = nullptr);
    // False when the port could not be opened (nothing is then heard).
    bool listening() const { return m_listening; }
    // The port listened on (the system's choice when 0 was given).
    quint16 port() const;

private:
    void readPending();

    QUdpSocket *m_socket;
    bool m_listening = false;
};

} // namespace plunio
