#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>

namespace plunio {

class NetworkPeer;

// The hero choice before a two-player game. On a client ("CLIENT") the left card is the second
// hero (b1) and the right card Plunio (main): the child picks one, the host confirms or refuses
// it, and the other player's pick locks its card. On the host ("SERVER") the cards show player
// I's and player II's picks and Next leads everyone to the level list once both have picked.
class HeroChoiceState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(bool player1Connected READ player1Connected NOTIFY changed)
    Q_PROPERTY(bool player2Connected READ player2Connected NOTIFY changed)
    Q_PROPERTY(bool player1Choosen READ player1Choosen NOTIFY changed)
    Q_PROPERTY(bool player2Choosen READ player2Choosen NOTIFY changed)
    // "?" or the hero id of slot 0 / slot 1.
    Q_PROPERTY(QString player1Name READ player1Name NOTIFY changed)
    Q_PROPERTY(QString player2Name READ player2Name NOTIFY changed)
    Q_PROPERTY(bool playerChoosen READ playerChoosen NOTIFY changed)
    Q_PROPERTY(QString playerName READ playerName NOTIFY changed)
    // The hero each card shows ("main", "b1" or "?" on the host before a pick).
    Q_PROPERTY(QString leftHero READ leftHero NOTIFY changed)
    Q_PROPERTY(QString rightHero READ rightHero NOTIFY changed)
    // A card's label above it: "" none, "player1" / "player2" the player holding it, "yourChoice".
    Q_PROPERTY(QString leftLabel READ leftLabel NOTIFY changed)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY changed)
    Q_PROPERTY(bool leftEnabled READ leftEnabled NOTIFY changed)
    Q_PROPERTY(bool rightEnabled READ rightEnabled NOTIFY changed)
    // Border width of a card (3 for this client's own pick, else 1).
    Q_PROPERTY(int leftBorder READ leftBorder NOTIFY changed)
    Q_PROPERTY(int rightBorder READ rightBorder NOTIFY changed)
    // A card drawn at half opacity (a client's card taken by the other player).
    Q_PROPERTY(bool leftDimmed READ leftDimmed NOTIFY changed)
    Q_PROPERTY(bool rightDimmed READ rightDimmed NOTIFY changed)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY changed)
public:
    enum Card { Left, Right };

    explicit HeroChoiceState(NetworkPeer &peer, QObject *parent = nullptr);

    QString state() const { return m_state; }
    bool player1Connected() const;
    bool player2Connected() const;
    bool player1Choosen() const { return m_choosen[0]; }
    bool player2Choosen() const { return m_choosen[1]; }
    QString player1Name() const { return m_names[0]; }
    QString player2Name() const { return m_names[1]; }
    bool playerChoosen() const { return m_playerChoosen; }
    QString playerName() const { return m_playerName; }
    QString leftHero() const;
    QString rightHero() const;
    QString leftLabel() const { return m_cards[Left].label; }
    QString rightLabel() const { return m_cards[Right].label; }
    bool leftEnabled() const { return enabled(Left); }
    bool rightEnabled() const { return enabled(Right); }
    int leftBorder() const { return m_cards[Left].border; }
    int rightBorder() const { return m_cards[Right].border; }
    bool leftDimmed() const { return dimmed(Left); }
    bool rightDimmed() const { return dimmed(Right); }
    bool nextEnabled() const;
    void setTestServerMode(bool on);

    // Shows the screen in a state, reading both slots.
    void show(const QString &state);
    Q_INVOKABLE void reset();
    void confirmCharChoice(const QString &name);
    // The host refused `heroName`: the other player holds it.
    void updateAfterWrongChoose(const QString &heroName);

    // The view's presses.
    Q_INVOKABLE void cardClicked(int card);
    Q_INVOKABLE void nextClicked();
    Q_INVOKABLE void backClicked();

signals:
    void userChooseHero(const QString &name);
    void goBack();
    void userConfirms(const QString &state);
    void changed();

private:
    struct CardState {
        QString label;
        int border = 1;
        // Unset: enabled while nothing is picked.
        std::optional<bool> enabled;
    };
    static Card cardOf(const QString &hero) { return hero == u"main" ? Right : Left; }
    static QString heroOf(Card card) { return card == Right ? QStringLiteral("main") : QStringLiteral("b1"); }
    static QString playerLabel(int clientId) { return clientId == 0 ? QStringLiteral("player1") : QStringLiteral("player2"); }
    bool enabled(Card card) const { return m_cards[card].enabled.value_or(!m_playerChoosen); }
    bool dimmed(Card card) const;
    void readSlots();
    void otherPlayerChose(const QString &name, int clientId);
    // The host took this client back holding hero `name` ("?" for none).
    void reconnected(const QString &name);

    NetworkPeer &m_peer;
    QString m_state = QStringLiteral("SERVER");
    bool m_choosen[2] = {false, false};
    QString m_names[2] = {QStringLiteral("?"), QStringLiteral("?")};
    bool m_playerChoosen = false;
    QString m_playerName;
    bool m_confirmed = false;
    bool m_testServerMode = false;
    CardState m_cards[2];
};

} // namespace plunio
