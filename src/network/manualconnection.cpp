/*
 * Edits and shows an address held as four box texts. On a client, taps choose the receiving box,
 * digits fill it and OK emits the joined text; on a host, show() fills the boxes from the address
 * callback. m_accSection (1-4) and m_receiving (0-3) name the same box and must change together,
 * the second being one less than the first.
 */
#include "network/manualconnection.h"

#include "network/networkpeer.h"

using namespace Qt::StringLiterals;

namespace plunio {

ManualConnection::ManualConnection(NetworkPeer &peer, std::function<void(bool)> setVisible,
                                   std::function<QString()> address, QObject *parent)
    : QObject(parent)
    , m_peer(peer)
    , m_setVisible(std::move(setVisible))
    , m_address(std::move(address))
    , m_boxes(4, QString::fromLatin1(kEmptyBox))
{
    connect(&m_peer, &NetworkPeer::connected, this, &ManualConnection::clientConnected);
}

QString ManualConnection::address() const
{
    if (m_boxes.contains(QString::fromLatin1(kEmptyBox)))
        return {};
    return m_boxes.join(u'.');
}

void ManualConnection::setQrCode(bool on)
{
    if (on == m_qrCode)
        return;
    m_qrCode = on;
    emit changed();
}

void ManualConnection::show(const QString &state)
{
    m_state = state;
    if (m_setVisible)
        m_setVisible(true);
    if (m_state == u"SERVER")
        readHostAddress();
    emit changed();
}

void ManualConnection::readHostAddress()
{
    if (m_addressRead)
        return;
    // Set before the result is known, so an empty address is not asked for again at later
    // showings.
    m_addressRead = true;
    const QString first = m_address ? m_address() : QString();
    if (first.isEmpty())
        return;
    const QStringList parts = first.split(u'.');
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        m_boxes[i] = parts[i];
}

void ManualConnection::boxTapped(int box)
{
    if (!ipInteractive() || box < 1 || box > 4)
        return;
    m_accSection = box;
    m_receiving = box - 1;
    emit changed();
}

void ManualConnection::digitPressed(const QString &digit)
{
    if (!ipInteractive() || digit.size() != 1 || !digit.at(0).isDigit())
        return;
    QString text = m_boxes[m_receiving];
    const bool zero = digit == u"0";
    if (text == QLatin1String(kEmptyBox)) {
        // No part starts with a 0.
        if (!zero) {
            m_boxes[m_receiving] = digit;
            emit changed();
        }
        return;
    }
    // A full box starts over with the new digit: "192" followed by 5 becomes "5". A 0 is ignored
    // here, as it would become the first digit.
    if (text.size() == 3) {
        if (zero)
            return;
        text.clear();
    }
    text += digit;
    m_boxes[m_receiving] = text;
    // The third digit moves input to the next box: 1, 9, 2 in box 1 leaves "192" there and makes
    // box 2 the receiver. A shorter part needs a tap to move on, and box 4 keeps the input.
    if (text.size() == 3 && m_accSection < 4) {
        ++m_accSection;
        m_receiving = m_accSection - 1;
    } else if (text.size() == 3) {
        m_receiving = 3;
    }
    emit changed();
}

void ManualConnection::clearPressed()
{
    if (!ipInteractive())
        return;
    m_boxes[m_receiving] = QString::fromLatin1(kEmptyBox);
    emit changed();
}

void ManualConnection::okPressed()
{
    const QString ip = address();
    if (ip.isEmpty())
        return;
    emit userClickConnect(ip);
}

void ManualConnection::closePressed()
{
    emit btnCloseClicked(m_state);
}

void ManualConnection::clientConnected()
{
    if (!m_peer.isClient())
        return;
    if (m_setVisible)
        m_setVisible(false);
    emit connectSuccess(u"CLIENT"_s);
}

} // namespace plunio
