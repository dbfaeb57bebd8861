#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class WebCharactersModel;
class WebSocketController;

// The host's side of a two-player game: it gives connecting clients their hero slots, notices
// clients that drop out or come back, checks the hero choices and collects the two programs,
// which it merges (player I's first) and loads. Only in the host role; every frame is checked
// before it changes anything, and a client speaks only for its own slot.
class HostGame : public QObject
{
    Q_OBJECT
public:
    // What the host asks of the game around it; an empty function is skipped.
    struct Actions {
        // The host's step timer runs (programs are not taken meanwhile).
        std::function<bool()> isRunning;
        // Merge player I's and player II's program texts, load the result and show both strips.
        std::function<void(const QString &first, const QString &second)> loadMergedPrograms;
        // Player `slot`'s program strip shows that the program arrived.
        std::function<void(int slot)> markProgramSent;
        // The host's current level (-1 before any level).
        std::function<int()> levelIndex;
        // A client dropped out: pause and show the connection-info screen.
        std::function<void()> pauseGameAndShowConnectInfo;
    };

    // The client list is the controller's HostLink; without one nothing reaches this object.
    HostGame(WebSocketController &controller, WebCharactersModel &slotData, Actions actions, QObject *parent = nullptr);

    // The closed flags of the client list as last seen (the root's prevClientsData).
    const QList<bool> &previousClients() const { return m_prevClosed; }

private:
    void clientConnected(int index);
    void clientsChanged();
    void message(const QString &text, int index);
    void heroChosen(int clientId, const QString &name, int sender);
    void programReceived(int clientId, const QString &character, const QString &program);
    void setPlayerConnected(int index, bool on);

    WebSocketController &m_controller;
    WebCharactersModel &m_slots;
    Actions m_actions;
    QList<bool> m_prevClosed;
};

} // namespace plunio
