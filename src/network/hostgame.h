#pragma once

#include "engine/scheduler.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class IncomingMessage;
struct ProgramReading;
class WebCharactersModel;
class WebSocketController;

// The host's side of a two-player game. A hero slot belongs to a player: it is given only to a
// connection the access check let in, with a token of its own; a player who loses its
// connection keeps its slot, hero and program and takes them back on a new connection by
// showing that token (the address proves nothing). In the lobby a player who leaves frees its
// slot; when the game ends (the host is back in its main menu) the heroes are given back and
// every player still there is given a new token. A device let in while both slots are taken
// waits for a seat: it takes a slot that goes free, and during a game the slot of a lost player
// whose wait has run out (a tablet that lost its token cannot show it), with that player's hero
// and program. The host checks the hero choices and collects the two programs, which it checks,
// merges (player I's first) and loads; a program it cannot play is refused with the name of
// its player, and one that would steer another hero than its player's (a hero block naming
// another, a call that does not hand its hero on) is refused to that player alone; its blocks
// before any hero block act for its hero. Every frame is checked before it changes anything,
// and a player speaks only for its own slot.
class HostGame : public QObject
{
    Q_OBJECT
public:
    // The heroes a player can choose (the cards of the hero choice).
    static bool isChoosableHero(const QString &name) { return name == u"main" || name == u"b1"; }
    // How long a player lost during a game keeps its slot for itself: as long as the
    // connection-info screen announces the host (five announcements, five seconds apart).
    static constexpr int kLostPlayerWaitMs = 25'000;

    // A player's program as the player sent it, and the hero the player chose.
    struct PlayerProgram {
        QJsonObject document;
        QString hero;
    };

    // What the host asks of the game around it; an empty function is skipped.
    struct Actions {
        // The host's step timer runs (programs are not taken meanwhile).
        std::function<bool()> isRunning;
        // Merge player I's and player II's programs, load the result and show both strips, each
        // player's blocks acting for its hero; the work may go on between frames after the call.
        // `refused` hears why the program cannot be played (the engine then keeps what it held),
        // during the call or later; never for a merge a later one or a level load replaced.
        std::function<void(const PlayerProgram &first, const PlayerProgram &second,
                           const std::function<void(const QString &why)> &refused)>
            loadMergedPrograms;
        // Player `slot`'s program strip shows that the program arrived.
        std::function<void(int slot)> markProgramSent;
        // The host's current level (-1 before any level).
        std::function<int()> levelIndex;
        // A player dropped out: pause and show the connection-info screen.
        std::function<void()> pauseGameAndShowConnectInfo;
        // The program of `hero` (player `slot`) cannot be played, and why: the host shows it
        // in its failure dialog and tells the players whose program it was.
        std::function<void(int slot, const QString &hero, const QString &why)> refuseProgram;
        // Player `slot`'s place went to a newly admitted device: the host says so.
        std::function<void(int slot)> seatGivenToNewDevice;
    };

    // Without a HostLink on the controller nothing reaches this object. A lost player's wait
    // runs on `scheduler`, which outlives it.
    HostGame(Scheduler &scheduler, WebSocketController &controller, WebCharactersModel &slotData, Actions actions,
             QObject *parent = nullptr);
    ~HostGame() override;

    // The host left its lobby for the hero choice: from now on a player who drops keeps its
    // slot until the game ends.
    void startGame();
    // The host is back in its main menu: heroes, picks and programs are given back; players
    // still connected keep their slot numbers under new tokens, the others' slots are freed.
    void endGame();
    bool gameStarted() const { return m_gameStarted; }

    // The connection that holds player `slot` (-1: none) and that player's token.
    int connectionOf(int slot) const;
    QString tokenOf(int slot) const;
    // Connections let in without a slot, oldest first.
    QList<int> waitingConnections() const { return m_waiting; }

private:
    struct Player {
        int connection = -1;
        QString token;
        // When the player's connection was lost during a game, on the scheduler's clock; -1
        // while it is connected or the slot is free.
        qint64 lostAt = -1;
        Scheduler::Handle waitOver = 0;
    };
    void admitted(int connection, const QString &token);
    // The player `slot` is on `connection` again (its own device, or a new one that took its
    // place): its hero, program and level go to it.
    void rejoin(int slot, int connection);
    // Gives the waiting devices the slots that are free, and the slots of lost players whose
    // wait has run out.
    void seatWaiting();
    void forgetWait(int slot);
    void disconnected(int connection);
    void message(const IncomingMessage &m, int connection);
    void heroChosen(int slot, const QString &name);
    // `reading` is the program as the frame spells it and decoded.
    void programReceived(int slot, const QJsonObject &program, const ProgramReading &reading);
    void refuse(int slot, const QString &why);
    // A program that cannot be for this player: refused to it alone, the game goes on.
    void refuseToPlayer(int slot, const QString &why);
    void setPlayerConnected(int slot, bool on);
    // The slot the connection holds; -1 for none.
    int slotOf(int connection) const;
    QString storedProgram(int slot) const;
    void forgetProgram(int slot);
    void countReadyPlayers();
    void logDrop(int connection, const QString &kind, const QString &line);
    static QString newToken();

    Scheduler &m_scheduler;
    WebSocketController &m_controller;
    WebCharactersModel &m_slots;
    Actions m_actions;
    Player m_players[2];
    // Each player's program as kept among the controller's codes, and read.
    struct Held {
        QString text;
        QJsonObject document;
    };
    Held m_held[2];
    QList<int> m_waiting;
    bool m_gameStarted = false;
};

} // namespace plunio
