/*
 * Keeps what the hero-choice screen shows for either role. Slot contents are copied from the peer
 * by readSlots(), while the two cards carry their own enabled flag, label and border, changed by
 * clicks, the other player's picks, a refusal and a reconnection. A client picks a card, is
 * confirmed through confirmCharChoice() and may then go on; any other role waits until both slots
 * are chosen. Each change ends in changed(), after the fields are consistent.
 */
#include "network/herochoicestate.h"

#include "network/networkpeer.h"

using namespace Qt::StringLiterals;

namespace plunio {

HeroChoiceState::HeroChoiceState(NetworkPeer &peer, QObject *parent)
    : QObject(parent)
    , m_peer(peer)
{
    // Connection flags are read live from the peer, so passing the signal on is enough. Slot
    // values are copies and must be read again before changed() goes out.
    connect(&m_peer, &NetworkPeer::stateChanged, this, &HeroChoiceState::changed);
    connect(&m_peer, &NetworkPeer::slotsChanged, this, [this] {
        readSlots();
        emit changed();
    });
    connect(&m_peer, &NetworkPeer::otherPlayerChose, this, &HeroChoiceState::otherPlayerChose);
    connect(&m_peer, &NetworkPeer::reconnected, this, &HeroChoiceState::reconnected);
}

bool HeroChoiceState::player1Connected() const { return m_peer.player1Connected(); }
bool HeroChoiceState::player2Connected() const { return m_peer.player2Connected(); }

// A client sees the two heroes in fixed places; any other role sees the names held in slots 0 and
// 1.
QString HeroChoiceState::leftHero() const { return m_state == u"CLIENT" ? u"b1"_s : m_names[0]; }
QString HeroChoiceState::rightHero() const { return m_state == u"CLIENT" ? u"main"_s : m_names[1]; }

bool HeroChoiceState::dimmed(Card card) const
{
    // Once a client has picked, its own card is disabled too, but the yourChoice label keeps it
    // from being dimmed.
    return !enabled(card) && m_cards[card].label != u"yourChoice" && m_peer.isClient();
}

bool HeroChoiceState::nextEnabled() const
{
    if (m_state == u"CLIENT")
        return m_confirmed;
    return (m_choosen[0] && m_choosen[1]) || m_testServerMode;
}

void HeroChoiceState::setTestServerMode(bool on)
{
    m_testServerMode = on;
    emit changed();
}

void HeroChoiceState::readSlots()
{
    for (int row = 0; row < 2; ++row) {
        const NetworkPeer::Slot slot = m_peer.slot(row);
        m_choosen[row] = slot.isChosen;
        // A slot without a hero shows "?".
        m_names[row] = slot.character.isEmpty() ? u"?"_s : slot.character;
    }
}

void HeroChoiceState::show(const QString &state)
{
    m_state = state;
    readSlots();
    const int own = m_peer.clientId();
    for (int row = 0; row < 2; ++row) {
        const NetworkPeer::Slot slot = m_peer.slot(row);
        // Only a known hero chosen by someone else closes a card. The player's own slot is
        // skipped, so its pick is not labelled as another player's.
        if (!slot.isChosen || slot.clientId == own || (slot.character != u"main" && slot.character != u"b1"))
            continue;
        CardState &card = m_cards[cardOf(slot.character)];
        card.enabled = false;
        // A label already on the card is kept.
        if (card.label.isEmpty())
            card.label = playerLabel(slot.clientId);
    }
    emit changed();
}

void HeroChoiceState::reset()
{
    // The role and the test mode are left as they are.
    m_choosen[0] = m_choosen[1] = false;
    m_names[0] = m_names[1] = u"?"_s;
    m_playerName.clear();
    m_playerChoosen = false;
    // Also while the screen is between roles, as a client's is when the next game begins.
    m_confirmed = false;
    for (CardState &card : m_cards)
        card = CardState{};
    emit changed();
}

void HeroChoiceState::confirmCharChoice(const QString &name)
{
    // The name plays no part: the confirmation only unlocks Next, and only for a client.
    Q_UNUSED(name);
    if (m_state != u"CLIENT")
        return;
    m_confirmed = true;
    emit changed();
}

void HeroChoiceState::updateAfterWrongChoose(const QString &heroName)
{
    // Labels count from one while client ids count from zero: for own id 0 the other player is
    // "player2".
    const QString other = m_peer.clientId() == 0 ? u"player2"_s : u"player1"_s;
    const Card taken = cardOf(heroName);
    const Card free = taken == Right ? Left : Right;
    // A click closed both cards, so the free one is opened again for a new pick. The refused card
    // loses its yourChoice label to the other player's.
    m_cards[free].enabled = true;
    m_cards[taken].enabled = false;
    m_cards[taken].label = other;
    m_cards[taken].border = 1;
    emit changed();
}

void HeroChoiceState::otherPlayerChose(const QString &name, int clientId)
{
    // The player's own hero and unknown names leave the cards alone.
    if (name == m_playerName || (name != u"main" && name != u"b1"))
        return;
    // A player who picks again leaves the card it held before.
    for (CardState &held : m_cards) {
        if (held.label == playerLabel(clientId))
            held = CardState{};
    }
    // Marked after the loop, which would otherwise wipe the new label as well.
    CardState &card = m_cards[cardOf(name)];
    card.enabled = false;
    card.label = playerLabel(clientId);
    card.border = 1;
    emit changed();
}

void HeroChoiceState::reconnected(const QString &name)
{
    readSlots();
    const bool picked = name == u"main" || name == u"b1";
    m_playerName = picked ? name : QString();
    m_playerChoosen = picked;
    // The host still holds this player's hero: it is confirmed, and the child may go on or
    // pick the free hero instead. Without a hero the cards take a pick as before the loss.
    m_confirmed = picked;
    for (CardState &card : m_cards)
        card = CardState{};
    // The order matters from here: both cards are opened, then the other player's is closed, and
    // the own label goes on last so that nothing overwrites it.
    if (picked) {
        m_cards[Left].enabled = true;
        m_cards[Right].enabled = true;
    }
    const int own = m_peer.clientId();
    const int other = own == 0 ? 1 : 0;
    for (int row = 0; row < 2; ++row) {
        const NetworkPeer::Slot slot = m_peer.slot(row);
        if (slot.clientId != other || (slot.character != u"main" && slot.character != u"b1"))
            continue;
        CardState &card = m_cards[cardOf(slot.character)];
        card.enabled = false;
        card.label = playerLabel(other);
    }
    if (picked) {
        m_cards[cardOf(name)].label = u"yourChoice"_s;
        m_cards[cardOf(name)].border = 3;
    }
    emit changed();
}

void HeroChoiceState::cardClicked(int card)
{
    // The card arrives as a plain number, so its range is checked before it is cast or used as an
    // index.
    if (m_state != u"CLIENT" || (card != Left && card != Right) || !enabled(Card(card)))
        return;
    // Both cards close with the pick; updateAfterWrongChoose() opens the free one if the hero was
    // already taken.
    m_cards[Left].enabled = false;
    m_cards[Right].enabled = false;
    m_playerChoosen = true;
    m_playerName = heroOf(Card(card));
    m_cards[card].label = u"yourChoice"_s;
    m_cards[card].border = 3;
    emit changed();
    emit userChooseHero(m_playerName);
}

void HeroChoiceState::nextClicked()
{
    if (!nextEnabled())
        return;
    if (m_state == u"CLIENT") {
        emit userConfirms(m_state);
        return;
    }
    // Without players the host plays both slots itself.
    if (m_testServerMode)
        m_peer.fillTestSlots();
    if (m_peer.isServer())
        m_peer.sendSwitchToLevels();
    // Every role except CLIENT gets here and is reported as SERVER, whatever m_state holds.
    emit userConfirms(u"SERVER"_s);
}

void HeroChoiceState::backClicked()
{
    emit goBack();
}

} // namespace plunio
