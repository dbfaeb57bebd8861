/*
 * Binds each admitted connection to one of two player slots by a random token, and turns the
 * frames of seated players into hero choices and stored programs. The controller's signals drive
 * it: admissions and disconnections change m_players and the slot model, then seatWaiting hands
 * out what came free. Hero and program frames pass the checks in message before heroChosen or
 * programReceived changes state. One slot number indexes m_players, m_held, the slot model and the
 * clientId of the controller's codes, so a change to one usually needs the others. startGame
 * decides whether a lost connection frees its slot or starts a wait.
 */
#include "network/hostgame.h"

#include "engine/programstore.h"
#include "network/hostlink.h"
#include "network/incomingmessage.h"
#include "network/networklog.h"
#include "network/networkmessages.h"
#include "network/playerprogram.h"
#include "network/programreading.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>

#include <memory>

using namespace Qt::StringLiterals;

namespace plunio {

HostGame::HostGame(Scheduler &scheduler, WebSocketController &controller, WebCharactersModel &slotData,
                   Actions actions, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_controller(controller)
    , m_slots(slotData)
    , m_actions(std::move(actions))
{
    // Reads the count afresh from the link instead of adding and subtracting, so connections still
    // waiting for a seat are counted too.
    const auto countConnections = [this] {
        if (const HostLink *link = m_controller.hostLink())
            m_controller.setNumberOfAllClients(link->clientCount());
    };
    connect(&controller, &WebSocketController::clientConnected, this, countConnections);
    connect(&controller, &WebSocketController::clientDisconnected, this, [this, countConnections](int id) {
        disconnected(id);
        countConnections();
    });
    connect(&controller, &WebSocketController::clientAdmitted, this, &HostGame::admitted);
    connect(&controller, &WebSocketController::clientMessage, this, &HostGame::message);
}

HostGame::~HostGame()
{
    // The wait callbacks capture this object bare and the scheduler outlives it, so a wait left
    // running would call into a destroyed host.
    for (Player &player : m_players)
        m_scheduler.cancel(player.waitOver);
}

QString HostGame::newToken()
{
    // 128 random bits: a peer that does not hold the token cannot guess it.
    QString token;
    // Each round adds 32 bits as eight hex digits padded with zeros, so the token is 32 characters
    // long whatever the values: 255 gives 000000ff.
    for (int i = 0; i < 4; ++i)
        token += u"%1"_s.arg(QRandomGenerator::system()->generate(), 8, 16, QChar(u'0'));
    return token;
}

int HostGame::connectionOf(int slot) const { return slot == 0 || slot == 1 ? m_players[slot].connection : -1; }
QString HostGame::tokenOf(int slot) const { return slot == 0 || slot == 1 ? m_players[slot].token : QString(); }

int HostGame::slotOf(int connection) const
{
    for (int slot = 0; slot < 2; ++slot) {
        // A slot without a connection holds -1, so without the second test a lookup of -1 would
        // find it and pass for a seated player.
        if (m_players[slot].connection == connection && connection >= 0)
            return slot;
    }
    return -1;
}

void HostGame::setPlayerConnected(int slot, bool on)
{
    if (slot == 0)
        m_controller.setPlayer1Connected(on);
    else if (slot == 1)
        m_controller.setPlayer2Connected(on);
}

void HostGame::logDrop(int connection, const QString &kind, const QString &line)
{
    int left = 0;
    // The kind is handed over apart from the line, so that lines differing in their details still
    // count as one kind for the limiter.
    if (m_controller.hostLog().allow(connection, kind, &left))
        qCWarning(lcNetwork).noquote() << line + LogLimiter::leftOut(left);
}

void HostGame::startGame()
{
    m_gameStarted = true;
}

void HostGame::endGame()
{
    // A second call, or one made from the lobby, leaves slots and tokens as they are.
    if (!m_gameStarted)
        return;
    m_gameStarted = false;
    // The decoded copies in m_held may stay behind: programReceived uses one only if its text
    // equals the stored code.
    m_controller.clearCodes();
    for (int slot = 0; slot < 2; ++slot) {
        if (m_players[slot].connection < 0) {
            // The timer's handle lives in the Player about to be overwritten; cancelled
            // afterwards, it would already be lost and the wait would still fire.
            forgetWait(slot);
            m_players[slot] = Player();
            m_slots.setSlot(slot, HeroSlot());
        } else {
            m_players[slot].token = newToken();
        }
    }
    m_slots.clearHeroes();
    // Counted after the heroes are cleared, because the count is read from the slot model.
    countReadyPlayers();
    // Seating comes before the messages below, so their snapshot is taken with the newcomers'
    // slots already assigned. A device seated here gets its update twice, with the same token.
    seatWaiting();
    // Each player still here hears of its slot again, under the token of the next game.
    for (int slot = 0; slot < 2; ++slot) {
        if (m_players[slot].connection >= 0)
            m_controller.sendMessageToClient(messages::modelUpdate(slot, m_slots.snapshot(), m_players[slot].token),
                                             m_players[slot].connection);
    }
}

void HostGame::admitted(int connection, const QString &token)
{
    if (!m_controller.isServer())
        return;
    // Free slots hold an empty token, so an empty one must not enter the comparison: it would
    // match a free slot and be answered as a returning player.
    for (int slot = 0; slot < 2 && !token.isEmpty(); ++slot) {
        Player &player = m_players[slot];
        if (player.token != token)
            continue;
        // The player is back: its slot, hero and program, whatever the address it comes from.
        const int old = player.connection;
        // A connection that went quiet without closing has not been noticed gone yet.
        if (old >= 0 && old != connection) {
            // Unbound before it is closed: the clientDisconnected that follows then finds no slot
            // for the old connection. Otherwise disconnected would free the slot in the lobby, or
            // pause the game and start a wait, for a player who is just coming back.
            player.connection = -1;
            if (HostLink *link = m_controller.hostLink())
                link->closeClient(old);
        }
        rejoin(slot, connection);
        return;
    }
    // Even with a slot free the newcomer joins the end of the queue, so it cannot overtake a
    // device that has waited longer.
    m_waiting.append(connection);
    seatWaiting();
    if (m_waiting.contains(connection))
        qCInfo(lcNetwork) << "host let in connection" << connection << "while both slots are taken: it waits for a seat";
}

void HostGame::rejoin(int slot, int connection)
{
    Player &player = m_players[slot];
    // Ends the wait first, so that seatWaiting no longer sees the slot as one to give away.
    forgetWait(slot);
    player.connection = connection;
    setPlayerConnected(slot, true);
    const QString character = m_slots.getDataForReconectedPlayer(slot).value(u"character"_s).toString();
    const int level = m_actions.levelIndex ? m_actions.levelIndex() : -1;
    // The token goes out as it stands in the slot, so a caller that wants a new one sets it before
    // calling. The program is an empty string when none is stored, and the level is -1 without a
    // levelIndex action.
    m_controller.sendMessageToClient(
        messages::reconnect(slot, character, storedProgram(slot), level,
                            m_controller.hostLink() ? m_controller.hostLink()->editionId() : QString(),
                            m_slots.snapshot(), player.token),
        connection);
}

void HostGame::forgetWait(int slot)
{
    m_scheduler.cancel(m_players[slot].waitOver);
    m_players[slot].waitOver = 0;
    m_players[slot].lostAt = -1;
}

void HostGame::seatWaiting()
{
    const qint64 now = m_scheduler.now();
    while (!m_waiting.isEmpty()) {
        // Asked again in each round, since the round before may have filled the slot. A lost
        // player's place is considered only when no slot is free.
        const QVariantMap free = m_slots.isEmptySlot();
        if (free.value(u"emptySlot"_s).toBool()) {
            const int slot = free.value(u"clientId"_s).toInt();
            const int connection = m_waiting.takeFirst();
            m_players[slot] = Player{connection, newToken()};
            setPlayerConnected(slot, true);
            m_controller.sendMessageToClient(messages::modelUpdate(slot, m_slots.snapshot(), m_players[slot].token),
                                             connection);
            continue;
        }
        int lost = -1;
        // Stops at the first slot whose wait has run out. If both have, the device waiting longest
        // gets slot 0; rejoin resets lostAt there, and the next round finds slot 1 for the next
        // device.
        for (int slot = 0; slot < 2 && lost < 0; ++slot) {
            const Player &player = m_players[slot];
            // The limit itself counts as run out: a player lost at 10000 keeps the slot at 34999
            // and can lose it at 35000.
            if (m_gameStarted && player.connection < 0 && player.lostAt >= 0 && now - player.lostAt >= kLostPlayerWaitMs)
                lost = slot;
        }
        // The remaining devices stay queued until a later admission, a freed lobby slot, a
        // finished wait or the end of the game calls this again.
        if (lost < 0)
            return;
        // The lost player did not come back in time (a tablet that lost its token cannot say
        // who it is): the device that waits longest plays on with its hero and program.
        const int connection = m_waiting.takeFirst();
        // Replaced before rejoin, which sends it. The old token stops matching at the same moment,
        // so the lost device, if it returns later, queues like a newcomer.
        m_players[lost].token = newToken();
        qCWarning(lcNetwork).noquote()
            << u"host gave player %1's place (%2) to a new device, connection %3: the player was not back within %4 s"_s
                   .arg(lost == 0 ? u"I"_s : u"II"_s, m_slots.slot(lost).character)
                   .arg(connection)
                   .arg(kLostPlayerWaitMs / 1000);
        rejoin(lost, connection);
        if (m_actions.seatGivenToNewDevice)
            m_actions.seatGivenToNewDevice(lost);
    }
}

void HostGame::disconnected(int connection)
{
    if (!m_controller.isServer())
        return;
    // A waiting device can leave too; left in the queue, its closed connection would later be
    // given a seat.
    m_waiting.removeAll(connection);
    const int slot = slotOf(connection);
    if (slot < 0)
        return;
    m_players[slot].connection = -1;
    setPlayerConnected(slot, false);
    if (!m_gameStarted) {
        // A player who leaves the lobby gives its slot to whoever comes next.
        m_players[slot] = Player();
        // Programs are filed by slot number, so one left here would pass to the next player seated
        // in this slot.
        forgetProgram(slot);
        m_slots.setSlot(slot, HeroSlot());
        countReadyPlayers();
        seatWaiting();
    } else {
        Player &player = m_players[slot];
        m_scheduler.cancel(player.waitOver);
        // Taken from the same clock as the timer below, so that the wait counts as run out when
        // the callback calls seatWaiting.
        player.lostAt = m_scheduler.now();
        player.waitOver = m_scheduler.after(kLostPlayerWaitMs, [this, slot] {
            // The handle is spent, but lostAt stays. If no device is waiting now, the player can
            // still return with its token, and a device admitted later takes the place at once.
            m_players[slot].waitOver = 0;
            seatWaiting();
        });
        m_slots.getHeroOfClient(slot);
        if (m_actions.pauseGameAndShowConnectInfo)
            m_actions.pauseGameAndShowConnectInfo();
    }
    if (m_players[0].connection < 0 && m_players[1].connection < 0)
        qCInfo(lcNetwork) << "SERVER LOST ALL CLIENTS";
}

void HostGame::message(const IncomingMessage &m, int connection)
{
    if (!m_controller.isServer() || (m.type() != MessageType::Character && m.type() != MessageType::Code))
        return;
    const int slot = slotOf(connection);
    if (slot < 0) {
        logDrop(connection, u"no slot"_s, u"host dropped %1 of connection %2, which holds no hero slot"_s.arg(m.typeName()).arg(connection));
        return;
    }
    // A player speaks for its own slot only: the slot number it sends is the one it holds.
    const std::optional<int> clientId = m.integer(u"clientId"_s, 0, 1);
    if (!clientId || *clientId != slot) {
        logDrop(connection, u"other slot"_s,
                u"host dropped %1 of player %2 naming another slot"_s.arg(m.typeName()).arg(slot));
        return;
    }
    if (m.type() == MessageType::Character) {
        const std::optional<QJsonObject> data = m.object(u"data"_s);
        // A missing data object or a name that is not text becomes an empty string, which the hero
        // check turns away.
        const QString name = data ? data->value(u"name"_s).toString() : QString();
        if (!isChoosableHero(name)) {
            logDrop(connection, u"hero"_s, u"host dropped a choice of player %1 naming no hero a card offers"_s.arg(slot));
            return;
        }
        heroChosen(slot, name);
        return;
    }
    // A program drives the hero its player chose, and no other.
    const HeroSlot &own = m_slots.slot(slot);
    const std::optional<QString> character = m.text(u"character"_s);
    // isChosen is tested on its own because an unchosen slot holds "?", and a program naming "?"
    // would otherwise match it.
    if (!own.isChosen || !character || *character != own.character) {
        logDrop(connection, u"hero"_s, u"host dropped a program of player %1 that is not for its own hero"_s.arg(slot));
        return;
    }
    const std::optional<QJsonObject> program = m.object(u"data"_s);
    if (!program) {
        logDrop(connection, u"program"_s, u"host dropped a program of player %1 without a document"_s.arg(slot));
        return;
    }
    // The program is neither stored nor queued, and the player gets no answer from here; it has to
    // be sent again after the run.
    if (m_actions.isRunning && m_actions.isRunning()) {
        qCInfo(lcNetwork) << "host dropped a program that arrived during a run";
        return;
    }
    // Read ahead when the frame was large; otherwise now.
    std::shared_ptr<const ProgramReading> reading = m.programReading();
    if (!reading)
        reading = std::make_shared<const ProgramReading>(ProgramReading::of(m));
    programReceived(slot, *program, *reading);
}

void HostGame::countReadyPlayers()
{
    int chosen = 0;
    for (int row = 0; row < m_slots.count(); ++row)
        chosen += m_slots.slot(row).isChosen ? 1 : 0;
    m_controller.setNumberOfReadyClients(chosen);
}

void HostGame::heroChosen(int slot, const QString &name)
{
    const int sender = m_players[slot].connection;
    for (int row = 0; row < m_slots.count(); ++row) {
        // Compares with the other slot's hero whether or not its player is connected, so a player
        // lost during a game keeps its hero reserved. The refusal goes to the sender alone and
        // changes nothing.
        if (row != slot && m_slots.slot(row).character == name) {
            m_controller.sendMessageToClient(m_controller.getCharacterInaccessibleMessage(name), sender);
            return;
        }
    }
    // A new pick replaces the player's earlier one; a program for the earlier hero is spent.
    if (m_slots.slot(slot).character != name) {
        // Picking the same hero again skips this block and keeps the program, though the choice
        // and its confirmation are still sent out.
        forgetProgram(slot);
        m_slots.setNameByClientId(slot, name);
    }
    // Read before the recount, so that the message to go on is sent on the step from one ready
    // player to two, and not again when a player swaps heroes while both are ready.
    const int before = m_controller.numberOfReadyClients();
    // The choice goes on to both clients as this host spells it, not as the sender did.
    m_controller.sendMessageToAllClients(m_controller.getCharacterMessage(name, slot));
    countReadyPlayers();
    m_controller.sendMessageToAllClients(m_controller.getCharConfirmedMessage(name, slot));
    if (before < 2 && m_controller.numberOfReadyClients() == 2)
        m_controller.sendMessageToAllClients(messages::allClients());
}

QString HostGame::storedProgram(int slot) const
{
    for (const QVariant &entry : m_controller.codes()) {
        const QVariantMap record = entry.toMap();
        if (record.value(u"clientId"_s).toInt() == slot)
            return record.value(u"code"_s).toString();
    }
    // Callers take an empty string to mean that the slot has no program.
    return {};
}

void HostGame::forgetProgram(int slot)
{
    // The decoded copy and the record among the codes are dropped together.
    m_held[slot] = {};
    QVariantList codes = m_controller.codes();
    codes.removeIf([slot](const QVariant &entry) { return entry.toMap().value(u"clientId"_s).toInt() == slot; });
    m_controller.setCodes(codes);
}

void HostGame::refuse(int slot, const QString &why)
{
    const QString hero = m_slots.slot(slot).character;
    // Counted from 1 here, so slot 0 reads as player 1; the lines about dropped frames print the
    // slot number itself.
    qCWarning(lcNetwork).noquote() << u"host refused the program of player %1 (%2): %3"_s.arg(slot + 1).arg(hero, why);
    if (m_actions.refuseProgram)
        m_actions.refuseProgram(slot, hero, why);
}

void HostGame::refuseToPlayer(int slot, const QString &why)
{
    const QString hero = m_slots.slot(slot).character;
    qCWarning(lcNetwork).noquote() << u"host refused the program of player %1 (%2): %3"_s.arg(slot + 1).arg(hero, why);
    // The player's failure dialog: its own program is wrong.
    m_controller.sendMessageToClient(messages::error(hero), m_players[slot].connection);
}

void HostGame::programReceived(int slot, const QJsonObject &document, const ProgramReading &reading)
{
    const std::optional<ProgramStore> &store = reading.store;
    const QString &sent = reading.text;
    // No store means the program could not be read, and the reading carries the reason. This
    // refusal and the next come before any change, so an earlier program of the player stays
    // stored.
    if (!store) {
        refuse(slot, reading.why);
        return;
    }
    // A player's program drives its own hero, never the other player's.
    const QString steered = otherHeroSteered(*store, m_slots.slot(slot).character);
    if (!steered.isEmpty()) {
        refuseToPlayer(slot, steered);
        return;
    }
    // Kept as the player spelled it: writing a large program out again costs as much as reading it.
    const QString program =
        !sent.isEmpty() ? sent : QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    const QString other = storedProgram(1 - slot);
    // The first program to arrive is just stored; the second one starts the merge. If player II
    // sends first, slot 0 is still empty and nothing is merged until player I's program comes.
    if (!other.isEmpty() && m_actions.loadMergedPrograms) {
        const PlayerProgram arrived{document, m_slots.slot(slot).character};
        // The other program was checked when it came, and is read again only if it changed since.
        const Held &kept = m_held[1 - slot];
        const PlayerProgram held{kept.text == other ? kept.document : QJsonDocument::fromJson(other.toUtf8()).object(),
                                 m_slots.slot(1 - slot).character};
        // The merge may go on after the call: refused during it, the program is not kept; refused
        // later, it is forgotten then, if it is still the one this player's slot holds.
        struct Answer {
            bool pending = true;
            bool refused = false;
            QString why;
        };
        // Shared with the callback, which may be called after this function has returned, when a
        // plain local would be gone.
        const auto answer = std::make_shared<Answer>();
        // The host may be destroyed before a late answer comes; the guarded pointer then reads
        // null and the answer is ignored.
        QPointer<HostGame> self(this);
        const auto refused = [self, slot, program, answer](const QString &why) {
            // During the call the refusal is just noted, and the code after the merge acts on it
            // before anything is stored. A later one compares texts, because a newer program may
            // have taken the slot by then.
            if (answer->pending) {
                answer->refused = true;
                answer->why = why;
            } else if (self && self->storedProgram(slot) == program) {
                self->forgetProgram(slot);
                self->refuse(slot, why);
            }
        };
        // Player I's program first, whichever arrived last.
        if (slot == 0)
            m_actions.loadMergedPrograms(arrived, held, refused);
        else
            m_actions.loadMergedPrograms(held, arrived, refused);
        // From here on a refusal takes the late path in the callback.
        answer->pending = false;
        if (answer->refused) {
            // Unlike the refusals before the merge, this one also drops the program the player had
            // stored earlier.
            forgetProgram(slot);
            refuse(slot, answer->why);
            return;
        }
    }
    QVariantList codes = m_controller.codes();
    bool replaced = false;
    for (QVariant &entry : codes) {
        QVariantMap record = entry.toMap();
        if (record.value(u"clientId"_s).toInt() == slot) {
            // The record's hero can stay as it is: choosing another hero removes the record, so
            // one found here belongs to the present hero.
            record.insert(u"code"_s, program);
            // The map is a copy, so it has to be written back into the list entry.
            entry = record;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        codes.append(QVariantMap{{u"character"_s, m_slots.slot(slot).character}, {u"code"_s, program}, {u"clientId"_s, slot}});
    m_controller.setCodes(codes);
    // Keeps the same text as the codes, so that the other player's next merge can reuse the
    // document without parsing it again.
    m_held[slot] = {program, document};
    // A replacement is not marked again; after forgetProgram the next program counts as new and
    // is.
    if (!replaced && m_actions.markProgramSent)
        m_actions.markProgramSent(slot);
}

} // namespace plunio
