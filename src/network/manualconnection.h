#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace plunio {

class NetworkPeer;

// The manual connection screen: a host shows its own address in four boxes; a player types the
// host's address with a keypad, one box per dotted part, and connects with OK. Box texts are
// "---" or one to three digits of which the first is never 0. They are kept between showings.
class ManualConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // The four boxes' texts.
    Q_PROPERTY(QStringList boxes READ boxes NOTIFY changed)
    // The highlighted box, 1-4, and the box (0-3) that takes the next digit.
    Q_PROPERTY(int accSection READ accSection NOTIFY changed)
    Q_PROPERTY(int receivingBox READ receivingBox NOTIFY changed)
    // The boxes take taps and the keypad edits them ("CLIENT").
    Q_PROPERTY(bool ipInteractive READ ipInteractive NOTIFY changed)
    // The hosting root's QR switch (off in every root): the screen shows its QR picture beside
    // the instructions.
    Q_PROPERTY(bool qrCode READ qrCode WRITE setQrCode NOTIFY changed)
public:
    static constexpr const char *kEmptyBox = "---";

    // `setVisible` shows or hides the screen; `address` gives the host's first local address
    // ("" when there is none), read at the first showing on the host.
    ManualConnection(NetworkPeer &peer, std::function<void(bool)> setVisible, std::function<QString()> address,
                     QObject *parent = nullptr);

    QString state() const { return m_state; }
    QStringList boxes() const { return m_boxes; }
    int accSection() const { return m_accSection; }
    int receivingBox() const { return m_receiving; }
    bool ipInteractive() const { return m_state == u"CLIENT"; }
    bool qrCode() const { return m_qrCode; }
    void setQrCode(bool on);
    // The four boxes joined by "." ("" while a box shows "---").
    QString address() const;

    void show(const QString &state);

    // The view's presses (box 1-4, digit "0"-"9").
    Q_INVOKABLE void boxTapped(int box);
    Q_INVOKABLE void digitPressed(const QString &digit);
    Q_INVOKABLE void clearPressed();
    Q_INVOKABLE void okPressed();
    Q_INVOKABLE void closePressed();

signals:
    void btnCloseClicked(const QString &state);
    void userClickConnect(const QString &ip);
    void connectSuccess(const QString &state);
    void changed();

private:
    void readHostAddress();
    void clientConnected();

    NetworkPeer &m_peer;
    std::function<void(bool)> m_setVisible;
    std::function<QString()> m_address;
    bool m_addressRead = false;
    QString m_state = QStringLiteral("SERVER");
    QStringList m_boxes;
    int m_accSection = 1;
    int m_receiving = 0;
    bool m_qrCode = false;
};

} // namespace plunio
