#pragma once

#include "hosted/quorvel/playeroptions.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QQmlContext;

namespace plunio {

class CompositionRoot;
class HostedRoot;
class InteractionSettings;
class QuorvelDeviceManager;
class QuorvelPlayer;
class QuorvelWebSocketServer;

// The hosted edition beside the game's composition root: the player's services (state storage,
// level listing, device manager, the host's WebSocket server) and the hosted root's rules,
// wired to the game: programs and coins go to the player's storage, the player's answers reach
// the root, the server carries the host's frames. Shared by the launchers and the tests.
class HostedServices
{
public:
    struct Options {
        // The player's state folder (the user's writable application data folder in a launcher).
        QString stateFolder;
        // The process's arguments: "--runTests", "--debug", "--config NAME", "--type N"
        // (see PlayerOptions), of which the launcher takes those `accepts` names.
        QStringList arguments;
        PlayerOptions::Accepts accepts;
        // Ends the application (after the smoke run).
        std::function<void()> quit;
        // Where the host's server listens once active: the two-player port on every interface
        // (tests: any free port of the local machine).
        int serverPort = 12349;
        bool localServerOnly = false;
        // Where the player finds the level files of each edition id (tests: a folder of their
        // own); the compiled-in data when empty.
        QString levelFolder;
    };

    HostedServices(CompositionRoot &root, Options options);
    ~HostedServices();

    // Publishes hostedRoot, quorvelPlayer, deviceManager, webSocketServer and
    // interactionSettings in the context.
    void publish(QQmlContext &context) const;

    HostedRoot &root() const { return *m_root; }
    QuorvelPlayer &player() const { return *m_player; }
    QuorvelWebSocketServer &server() const { return *m_server; }
    QuorvelDeviceManager &devices() const { return *m_devices; }
    // Why the command line was refused (the services then run on the defaults); empty when it
    // was usable.
    QString startError() const { return m_startError; }

private:
    CompositionRoot &m_composition;
    std::unique_ptr<QuorvelPlayer> m_player;
    std::unique_ptr<QuorvelWebSocketServer> m_server;
    std::unique_ptr<QuorvelDeviceManager> m_devices;
    std::unique_ptr<InteractionSettings> m_interaction;
    std::unique_ptr<HostedRoot> m_root;
    QString m_startError;
};

} // namespace plunio
