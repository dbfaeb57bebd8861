#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

// The machine's local IPv4 addresses as dotted texts, in the platform's order (the first is the
// one the host's screens show), each with the broadcast address of its network.
class LocalAddresses
{
public:
    struct Entry {
        QString address;
        // Dotted text; "255.255.255.255" where the network names none.
        QString broadcast;
    };

    virtual ~LocalAddresses() = default;
    virtual QStringList ipv4List() const = 0;
    // The same addresses with their networks' broadcast addresses.
    virtual QList<Entry> ipv4Entries() const
    {
        QList<Entry> entries;
        for (const QString &address : ipv4List())
            entries.append({address, QStringLiteral("255.255.255.255")});
        return entries;
    }
};

// The host's side of discovery: each send() puts on each local network one datagram carrying
// the host's address on that network. refreshIpList() reads the addresses again (the network
// may have changed).
class BroadcastSender
{
public:
    virtual ~BroadcastSender() = default;
    virtual void refreshIpList() = 0;
    virtual void send() = 0;
};

// The client's side: every datagram heard, as its text, with the address it came from (dotted
// IPv4 text). Nothing here checks what was heard.
class BroadcastReceiver : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void received(const QString &text, const QString &sender);
};

// True for a dotted IPv4 address of four decimal parts 0-255 ("192.168.1.20").
bool isDottedIpv4(const QString &text);
// True when a heard datagram announces a host the client may connect to: it names, as a dotted
// IPv4 address, the very address it came from, and that is an address of one machine (not
// 0.0.0.0, a broadcast, multicast or this machine's loopback address).
bool isAnnouncedHost(const QString &text, const QString &sender);

} // namespace plunio
