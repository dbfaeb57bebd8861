/*
 * Finds the machine's IPv4 addresses, announces them by UDP broadcast and receives such
 * announcements from others. The sender binds one socket per address in refreshIpList(), which has
 * to run before send() has anything to send. The receiver passes on text and sender address
 * unchecked; isAnnouncedHost() is the test that the two agree.
 */
#include "network/udpdiscovery.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QUdpSocket>

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace plunio {

bool isDottedIpv4(const QString &text)
{
    static const QRegularExpression dotted(u"^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"_s);
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return false;
    // The pattern limits only the digit count, so a part of 256 matches it and is rejected here,
    // while 255 passes.
    for (int part = 1; part <= 4; ++part) {
        if (match.captured(part).toInt() > 255)
            return false;
    }
    return true;
}

bool isAnnouncedHost(const QString &text, const QString &sender)
{
    if (!isDottedIpv4(text))
        return false;
    // The text must name a single machine before it is compared with the sender. An empty sender
    // gives a null address, which equals no IPv4 address, so the result is then false.
    const QHostAddress named(text);
    const quint32 ip = named.toIPv4Address();
    const bool oneMachine = ip != 0 && ip != 0xFFFFFFFFu && !named.isLoopback() && !named.isMulticast();
    // A datagram from elsewhere naming some other address would send the client there.
    return oneMachine && named.isEqual(QHostAddress(sender), QHostAddress::ConvertV4MappedToIPv4);
}

QList<LocalAddresses::Entry> NetworkInterfaceAddresses::ipv4Entries() const
{
    QList<Entry> entries;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // One interface can carry several addresses, and each IPv4 one becomes an entry of its
        // own.
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // Some interfaces report no broadcast address; the limited broadcast address stands
            // in, so the entry can still be announced.
            const QHostAddress broadcast = entry.broadcast().isNull() ? QHostAddress(QHostAddress::Broadcast)
                                                                       : entry.broadcast();
            entries.append({entry.ip().toString(), broadcast.toString()});
        }
    }
    return entries;
}

QStringList NetworkInterfaceAddresses::ipv4List() const
{
    QStringList list;
    for (const Entry &entry : ipv4Entries())
        list.append(entry.address);
    return list;
}

UdpBroadcastSender::UdpBroadcastSender(const LocalAddresses &addresses, quint16 port)
    : m_addresses(addresses)
    , m_port(port)
{
}

UdpBroadcastSender::~UdpBroadcastSender() = default;

void UdpBroadcastSender::refreshIpList()
{
    // Dropping the announcers closes their sockets, so addresses that have gone are no longer
    // announced and new ones are picked up.
    m_announcers.clear();
    for (const LocalAddresses::Entry &entry : m_addresses.ipv4Entries()) {
        auto socket = std::make_unique<QUdpSocket>();
        // Bound to the address it announces, the datagram leaves from that address.
        if (!socket->bind(QHostAddress(entry.address), 0)) {
            qWarning().noquote() << u"Discovery: cannot announce %1: %2"_s.arg(entry.address, socket->errorString());
            // One address that cannot be bound is left out without stopping the rest.
            continue;
        }
        m_announcers.push_back({entry.address, entry.broadcast, std::move(socket)});
    }
}

void UdpBroadcastSender::send()
{
    for (Announcer &announcer : m_announcers)
        announcer.socket->writeDatagram(announcer.address.toUtf8(), QHostAddress(announcer.broadcast), m_port);
}

QStringList UdpBroadcastSender::announced() const
{
    QStringList addresses;
    for (const Announcer &announcer : m_announcers)
        addresses.append(announcer.address);
    return addresses;
}

UdpBroadcastReceiver::UdpBroadcastReceiver(quint16 port, QObject *parent)
    : BroadcastReceiver(parent)
    , m_socket(new QUdpSocket(this))
{
    m_listening = m_socket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpBroadcastReceiver::readPending);
}

quint16 UdpBroadcastReceiver::port() const { return m_socket->localPort(); }

void UdpBroadcastReceiver::readPending()
{
    // Drains the whole queue, because readyRead is not raised again while an earlier datagram
    // waits unread.
    while (m_socket->hasPendingDatagrams()) {
        // At most 64 bytes are kept, ample for a dotted address of up to 15 characters; the rest
        // of a longer datagram is dropped.
        const QNetworkDatagram datagram = m_socket->receiveDatagram(64);
        bool v4 = false;
        // An IPv4-mapped IPv6 sender is turned into plain dotted form as well; a sender with no
        // IPv4 form is handed on as an empty string.
        const quint32 from = datagram.senderAddress().toIPv4Address(&v4);
        emit received(QString::fromUtf8(datagram.data()).trimmed(), v4 ? QHostAddress(from).toString() : QString());
    }
}

} // namespace plunio
