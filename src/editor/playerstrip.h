#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What a two-player host's program strip shows of its player (player I on the main strip,
// player II on the second): the player's hero, whether the program has arrived, and whether
// Play has uncovered the real blocks, which until then stand hidden behind blank ones so that
// neither player sees the other's program on the shared screen.
class PlayerStrip : public QObject
{
    Q_OBJECT
    // The hero of the player's slot ("main", "b1"), "?" until one is known.
    Q_PROPERTY(QString hero READ hero NOTIFY changed)
    // The player's program has reached the host.
    Q_PROPERTY(bool codeSended READ codeSended NOTIFY changed)
    // The strip shows its real blocks (true outside the host role).
    Q_PROPERTY(bool serverClickPlayButton READ serverClickPlayButton NOTIFY changed)
public:
    using QObject::QObject;

    QString hero() const { return m_hero; }
    void setHero(const QString &hero);
    bool codeSended() const { return m_codeSended; }
    void setCodeSended(bool sent);
    bool serverClickPlayButton() const { return m_showBlocks; }
    void setServerClickPlayButton(bool on);

signals:
    void changed();

private:
    QString m_hero = QStringLiteral("?");
    bool m_codeSended = false;
    bool m_showBlocks = true;
};

} // namespace plunio
