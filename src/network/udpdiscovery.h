#pragma once

#include "network/discoverylinks.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <vector>

class QUdpSocket;

namespace plunio {

// The UDP port on which a host announces itself and clients listen.
inline constexpr quint16 kDiscoveryPort = 12350;

// The local IPv4 addresses of the machine's running interfaces, loopback left out.
class NetworkInterfaceAddresses : public LocalAddresses
{
public:
    QStringList ipv4List() const override;
    QList<Entry> ipv4Entries() const override;
};

// Announces each local address on its own network: a socket bound to that address sends the
// address as a datagram to its network's broadcast address on the discovery port, so that every
// datagram comes from the very address it names (the check a client makes) on a host with
// several addresses too (Ethernet and Wi-Fi, a virtual adapter).
class UdpBroadcastSender : public BroadcastSender
{
public:
    UdpBroadcastSender(const LocalAddresses &addresses, quint16 port = kDiscoveryPort);
    ~UdpBroadcastSender() override;

    void refreshIpList() override;
    void send() override;
    // The addresses announced since the last refresh (those a socket could be bound to).
    QStringList announced() const;

private:
    struct Announcer {
        QString address;
        QString broadcast;
        std::unique_ptr<QUdpSocket> socket;
    };
    const LocalAddresses &m_addresses;
    quint16 m_port;
    std::vector<Announcer> m_announcers;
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
