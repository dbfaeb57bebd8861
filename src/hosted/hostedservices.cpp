#include "hosted/hostedservices.h"

#include "board/globallevellist.h"
#include "game/game.h"
#include "hosted/hostedroot.h"
#include "hosted/interactionsettings.h"
#include "hosted/quorvel/connectedclientsmodel.h"
#include "hosted/quorvel/devicemanager.h"
#include "hosted/quorvel/levelcatalog.h"
#include "hosted/quorvel/playeroptions.h"
#include "hosted/quorvel/quorvelplayer.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/websocketcontroller.h"
#include "screens/progressnotice.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"

#include <QtCore/QCoreApplication>
#include <QtQml/QQmlContext>

using namespace Qt::StringLiterals;

namespace plunio {

HostedServices::HostedServices(CompositionRoot &root, Options options)
    : m_composition(root)
{
    // A refused command line starts the defaults; the launcher reads startError() and stops.
    const LevelCatalog catalog = options.levelFolder.isEmpty() ? LevelCatalog(root.appsModel())
                                                               : LevelCatalog(root.appsModel(), options.levelFolder);
    const PlayerOptions chosen = PlayerOptions::parse(options.arguments, root.appsModel(), catalog, options.accepts);
    m_startError = chosen.error;
    const PlayerOptions usable = chosen.error.isEmpty() ? chosen : PlayerOptions();
    m_player = std::make_unique<QuorvelPlayer>(root.appsModel(), options.stateFolder, u"plunioapp"_s, options.levelFolder);
    m_player->setDebugMode(usable.debug);
    m_player->setConfigurationName(usable.configurationName);

    m_server = std::make_unique<QuorvelWebSocketServer>(root.scheduler());
    m_server->setPort(options.serverPort);
    if (options.localServerOnly)
        m_server->setListenAddress(QHostAddress::LocalHost);
    m_devices = std::make_unique<QuorvelDeviceManager>(m_server.get());
    m_interaction = std::make_unique<InteractionSettings>();

    auto *levels = qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s));
    Q_ASSERT(levels);
    m_root = std::make_unique<HostedRoot>(HostedRoot::Parts{root.appState(), root.game(), root.viewRoot(),
                                                            root.webSocketController(), *levels, root.translations(),
                                                            root.appsModel(), *m_player, root.scheduler(),
                                                            options.arguments, options.quit});
    HostedRoot *hosted = m_root.get();
    // The player sets the parameter set's edition type from its own configuration.
    hosted->setAppType(usable.editionType);
    QuorvelPlayer *player = m_player.get();
    QuorvelWebSocketServer *server = m_server.get();
    // The game's and the screens' programs, coins and reset go to the player's storage.
    root.setHost(hosted);
    // The host's frames travel through the player's server.
    root.webSocketController().setHostLink(server);

    // The child is told, on the main menu, when the player's state files cannot be used or
    // written (the package's was read already).
    ProgressNotice *notice = root.viewRoot().progressNotice();
    const auto tellWhenNotKept = [player, notice] {
        if (!player->storageError().isEmpty())
            notice->raise();
    };
    QObject::connect(player, &QuorvelPlayer::storageErrorChanged, notice, tellWhenNotKept);
    tellWhenNotKept();

    // The application whose state is kept and the host's edition id follow the edition type.
    const auto followEdition = [hosted, player, server] {
        player->setApplicationId(hosted->getSerialId());
        server->setEditionId(hosted->getSerialId());
    };
    followEdition();
    QObject::connect(hosted, &HostedRoot::editionTypeChanged, player, followEdition);

    QObject::connect(player, &PlayerServices::receiveState, hosted, &HostedRoot::receiveState);
    QObject::connect(player, &PlayerServices::receivePackageState, hosted, &HostedRoot::receivePackageState);
    QObject::connect(player, &PlayerServices::setNewState, hosted, &HostedRoot::setNewState);
    QObject::connect(player, &PlayerServices::profileChangedByUser, hosted, &HostedRoot::profileChangedByUser);
    // The player keeps what the root assigns to its application state.
    AppState *state = &root.appState();
    QObject::connect(state, &AppState::recordChanged, player, [state, player] { player->storeAppState(state->record()); });
    QObject::connect(server, &QuorvelWebSocketServer::statusLogged, hosted, &HostedRoot::log);
    // Configured as a host, the player serves the clients with its device manager's server as
    // soon as the root takes the role (the server launcher starts its own).
    if (PlayerOptions::configurationRecord(usable.configurationName).toMap().value(u"isServer"_s).toBool()) {
        WebSocketController *controller = &root.webSocketController();
        QObject::connect(controller, &WebSocketController::typeChanged, server, [controller, server] {
            if (controller->isServer())
                server->setActive(true);
        });
    }
}

HostedServices::~HostedServices()
{
    // The game must not reach the root once it is gone.
    m_composition.setHost(nullptr);
    m_composition.webSocketController().setHostLink(nullptr);
    m_root.reset();
}

void HostedServices::publish(QQmlContext &context) const
{
    context.setContextProperty(u"hostedRoot"_s, m_root.get());
    context.setContextProperty(u"quorvelPlayer"_s, m_player.get());
    context.setContextProperty(u"deviceManager"_s, m_devices.get());
    context.setContextProperty(u"webSocketServer"_s, m_server.get());
    // The player's client list, as the server's own child.
    context.setContextProperty(u"connectedClientsModel"_s, new ConnectedClientsModel(*m_server, m_server.get()));
    context.setContextProperty(u"interactionSettings"_s, m_interaction.get());
}

} // namespace plunio
