#pragma once

#include "editor/twoplayerlink.h"
#include "engine/scheduler.h"
#include "network/accesscheck.h"
#include "network/clientsocket.h"
#include "network/loglimiter.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <memory>

namespace plunio {

class HostLink;
class FrameReader;
class IncomingMessage;
class WebCharactersModel;

// The one object that knows the game's network role and carries every two-player message.
// Without a role (this edition) it sends nothing and its socket stays inactive. In the client
// role it owns the connection to a host, passes the access handshake and hands each frame on
// as messageFromServerReceived(); in the host role it owns no socket: a HostLink given by the
// hosting program delivers frames both ways, and the controller reads every frame once,
// answers access requests itself (once per connection) and hands on only the frames of
// connections it let in (messageFromClientReceived). What it drops is logged, a few lines per
// connection at most.
class WebSocketController : public TwoPlayerLink
{
    Q_OBJECT
    // Network role: Unknown 0 (this edition), Server 1, Client 2; set by a hosting root.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    // True in the host role.
    Q_PROPERTY(bool isServer READ isServer NOTIFY typeChanged)
    // True in the client role.
    Q_PROPERTY(bool isClient READ isClient NOTIFY typeChanged)
    // True while either role is set or the editor's server edit mode is on.
    Q_PROPERTY(bool multiMode READ multiMode NOTIFY multiModeChanged)
    // Client: the socket opened; false again when it fails or closes.
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    // Client: the host allowed access; only a denial clears it.
    Q_PROPERTY(bool connectionAllowed READ connectionAllowed NOTIFY connectionAllowedChanged)
    // Client: the socket is open and access allowed.
    Q_PROPERTY(bool connectedStatus READ connectedStatus NOTIFY connectedStatusChanged)
    // The socket's status: Connecting 0, Open 1, Closing 2, Closed 3, Error 4.
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    // Client: this client's slot number as the host assigned it (0 or 1); -1 before.
    Q_PROPERTY(int clientId READ clientId WRITE setClientId NOTIFY clientIdChanged)
    // Set by the scenario runner for a host.
    Q_PROPERTY(bool testMode READ testMode WRITE setTestMode NOTIFY testModeChanged)
    // Host: the number of open connections, players or not.
    Q_PROPERTY(int numberOfAllClients READ numberOfAllClients NOTIFY numberOfAllClientsChanged)
    // Accepted hero choices (host: only grows; client: 2 once the host says both chose).
    Q_PROPERTY(int numberOfReadyClients READ numberOfReadyClients WRITE setNumberOfReadyClients NOTIFY numberOfReadyClientsChanged)
    // Client: the edition ids it accepts as a host (13 ids of 32 lowercase hex digits).
    Q_PROPERTY(QStringList appDescSerialsId READ appDescSerialsId WRITE setAppDescSerialsId NOTIFY appDescSerialsIdChanged)
    // Client: the edition id of the host that allowed access.
    Q_PROPERTY(QString serverDescSerialId READ serverDescSerialId WRITE setServerDescSerialId NOTIFY serverDescSerialIdChanged)
    // The socket's active flag; follows isClient until connect() or tryReconnect() sets it.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The socket's address: "ws://" + address + ":" + port; empty after a denial.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // The port of the next connection ("12349").
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY urlChanged)
    // The host's address a client connects to when its role is set (a setting).
    Q_PROPERTY(QString defaultServerAddress READ defaultServerAddress CONSTANT)
    // Host: the clients of slot 0 / slot 1 are connected.
    Q_PROPERTY(bool player1Connected READ player1Connected WRITE setPlayer1Connected NOTIFY player1ConnectedChanged)
    Q_PROPERTY(bool player2Connected READ player2Connected WRITE setPlayer2Connected NOTIFY player2ConnectedChanged)
    // Client: the host asked for the programs; the send button shows it has sent.
    Q_PROPERTY(bool serverDownloadCode READ serverDownloadCode WRITE setServerDownloadCode NOTIFY serverDownloadCodeChanged)
    // Host: the collected programs, records {character, code, clientId}; at most one per client.
    Q_PROPERTY(QVariantList codes READ codes WRITE setCodes NOTIFY codesChanged)
    // Client: a reconnection brought the stored program; the next editor rebuild loads it.
    Q_PROPERTY(bool codeFromServerReceived READ codeFromServerReceived WRITE setCodeFromServerReceived NOTIFY codeFromServerReceivedChanged)
    // Client: whether a lost connection opens the reconnect screen.
    Q_PROPERTY(bool shouldTryReconnect READ shouldTryReconnect WRITE setShouldTryReconnect NOTIFY shouldTryReconnectChanged)
public:
    enum Type { Unknown = 0, Server = 1, Client = 2 };
    Q_ENUM(Type)

    static constexpr int accessTimeoutMs = 4000;
    // A client pings its host as often as the host pings it, and a host that has sent nothing,
    // not even a pong, for the silence limit counts as lost (as a silent client does for the
    // host). A connection that does not open within the same limit is given up.
    static constexpr int pingIntervalMs = 2000;
    static constexpr int silenceLimitMs = 6000;
    static constexpr const char *defaultPort = "12349";

    // `slotData` gives the builders their slot snapshot; `socket` replaces the real WebSocket
    // (tests). The address is the setting a client connects to first.
    explicit WebSocketController(Scheduler &scheduler, WebCharactersModel *slotData = nullptr,
                                 const QString &defaultServerAddress = QStringLiteral("127.0.0.1"),
                                 std::unique_ptr<ClientSocket> socket = {}, QObject *parent = nullptr);
    ~WebSocketController() override;

    // The hosting program's server; without one the host role sends nothing. Not owned.
    void setHostLink(HostLink *link);
    HostLink *hostLink() const;
    AccessCheck &access() { return m_access; }

    int type() const { return m_type; }
    void setType(int type);
    bool isServer() const override { return m_type == Server; }
    bool isClient() const override { return m_type == Client; }
    bool multiMode() const override { return m_type != Unknown || m_serverEditMode; }
    // Follows the editor controller's server edit mode (part of multiMode).
    Q_INVOKABLE void setServerEditMode(bool on);

    bool isConnected() const { return m_isConnected; }
    bool connectionAllowed() const { return m_connectionAllowed; }
    bool connectedStatus() const { return status() == ClientSocket::Open && m_connectionAllowed; }
    int status() const;
    int clientId() const override { return m_clientId; }
    void setClientId(int id);
    bool testMode() const override { return m_testMode; }
    void setTestMode(bool on);
    int numberOfAllClients() const { return m_numberOfAllClients; }
    void setNumberOfAllClients(int count);
    int numberOfReadyClients() const { return m_numberOfReadyClients; }
    void setNumberOfReadyClients(int count);
    QStringList appDescSerialsId() const { return m_appDescSerialsId; }
    void setAppDescSerialsId(const QStringList &ids);
    QString serverDescSerialId() const { return m_serverDescSerialId; }
    void setServerDescSerialId(const QString &id);
    bool active() const;
    void setActive(bool on);
    QUrl url() const;
    void setUrl(const QUrl &url);
    QString port() const { return m_port; }
    void setPort(const QString &port);
    QString defaultServerAddress() const { return m_defaultServerAddress; }
    bool player1Connected() const { return m_player1Connected; }
    void setPlayer1Connected(bool on);
    bool player2Connected() const { return m_player2Connected; }
    void setPlayer2Connected(bool on);
    bool serverDownloadCode() const override { return m_serverDownloadCode; }
    void setServerDownloadCode(bool waiting) override;
    QVariantList codes() const override { return m_codes; }
    void setCodes(const QVariantList &codes);
    void clearCodes() override { setCodes({}); }
    bool codeFromServerReceived() const override { return m_codeFromServerReceived; }
    void setCodeFromServerReceived(bool received) override;
    bool shouldTryReconnect() const { return m_shouldTryReconnect; }
    void setShouldTryReconnect(bool on);
    // Client: the token the host gave this player with its slot; the access request carries it
    // when the client comes back, so the host gives it its own slot again. Empty: none.
    QString rejoinToken() const { return m_rejoinToken; }
    void setRejoinToken(const QString &token);
    // Host: frames of at least `chars` characters are read away from this thread, each still
    // handled in the order its connection sent it; 0 (the default): every frame during its arrival.
    void setReadingInBackgroundFrom(qsizetype chars);
    // Host: at most a few lines per connection and kind (see LogLimiter).
    LogLimiter &hostLog() { return m_hostLog; }

    // Client: connect to `ipAdress` on the current port (nothing while the socket is Open).
    Q_INVOKABLE void connect(const QString &ipAdress);
    // Client: activate the socket again on the same address (nothing while Open).
    Q_INVOKABLE void tryReconnect();
    Q_INVOKABLE void disconnect();

    // Without the matching role (or, for a host, without a HostLink) these send nothing and
    // answer false.
    Q_INVOKABLE bool sendMessageToServer(const QString &message) override;
    Q_INVOKABLE bool sendMessageToClient(const QString &message, int clientId);
    // A second argument that some callers pass is ignored.
    Q_INVOKABLE bool sendMessageToAllClients(const QString &message, const QVariant &ignored = {}) override;

    // Message builders: the JSON text of one message; they send nothing.
    Q_INVOKABLE QString getUpdateOnNewConnectMessage(int clientId) const;
    Q_INVOKABLE QString getCharacterMessage(const QString &name, int clientId) const;
    Q_INVOKABLE QString getCharacterInaccessibleMessage(const QString &hero) const;
    Q_INVOKABLE QString getCharConfirmedMessage(const QString &name, int clientId) const;
    Q_INVOKABLE QString getHeroChooseActiveMessage() const;
    Q_INVOKABLE QString getSwitchToLevelsView() const;
    Q_INVOKABLE QString getCodeRequestMessage() const;
    Q_INVOKABLE QString getReconnectMessage(int clientId, const QString &character, const QString &characterCode,
                                            int levelIndex) const;
    Q_INVOKABLE QString getSwitchToGameplayScreenMessage() const override;
    Q_INVOKABLE QString getTrapMessage(const QString &hero) const override;
    Q_INVOKABLE QString getExplosionMessage(const QString &type, const QString &hero) const override;
    Q_INVOKABLE QString getNoEnergyMessage(const QString &hero) const override;
    Q_INVOKABLE QString getCollectErrorMessage(const QString &hero) const override;
    Q_INVOKABLE QString getMoveErrorMessage(const QString &hero) const override;
    Q_INVOKABLE QString getClickErrorMessage(const QString &hero) const override;
    Q_INVOKABLE QString getUseErrorMessage(const QString &hero) const override;
    Q_INVOKABLE QString getActionErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getErrorMessage(const QString &hero) const override;
    Q_INVOKABLE QString getUnfinishedLevelMessage(const QString &hero) const override;
    Q_INVOKABLE QString getWinMessage(const QString &hero) const override;
    Q_INVOKABLE QString getWinGhostMessage(const QVariant &percent) const override;
    Q_INVOKABLE QString getDrawMessage() const override;
    Q_INVOKABLE QString getLoseMessage() const override;
    Q_INVOKABLE QString getLoseCollectMessage() const override;
    Q_INVOKABLE QString getLoseGhostMessage(const QVariant &percent) const override;
    Q_INVOKABLE QString getStartMessage(int levelIndex, const QString &categoryName) const override;
    Q_INVOKABLE QString getCloseEndPopupMessage() const override;
    Q_INVOKABLE QString getExitToMenuMessage() const override;
    Q_INVOKABLE QString appIsClosedSignal() const override;
    Q_INVOKABLE QString getCodeMessage(const QVariant &code, const QString &character, int clientId) const override;

signals:
    // A client's frame (host role; after the access check) and the host's frame (client role).
    void messageFromClientReceived(const QString &message, int clientId);
    void messageFromServerReceived(const QString &message);
    void connected();
    void accessAllowed();
    void accessDenied();
    void serverError();
    void closed();
    // Host: a connection opened / closed (its id is spent).
    void clientConnected(int id);
    void clientDisconnected(int id);
    // Host: the connection `id` was let in; `rejoinToken` is what its request carried to prove
    // it is a player coming back ("" for none). Raised before the allowance is sent.
    void clientAdmitted(int id, const QString &rejoinToken);
    // Host: a frame of a connection that was let in, read once (direct connections only).
    void clientMessage(const plunio::IncomingMessage &message, int id);
    // Client: the host's edition, whose level folder the level list is to show.
    void editionChosen(const QString &editionId);
    // Host: the number of open connections changed.
    void clientListChanged();

    void isConnectedChanged();
    void connectionAllowedChanged();
    void connectedStatusChanged();
    void statusChanged();
    void clientIdChanged();
    void testModeChanged();
    void numberOfAllClientsChanged();
    void numberOfReadyClientsChanged();
    void appDescSerialsIdChanged();
    void serverDescSerialIdChanged();
    void activeChanged();
    void urlChanged();
    void player1ConnectedChanged();
    void player2ConnectedChanged();
    void codesChanged();
    void codeFromServerReceivedChanged();
    void shouldTryReconnectChanged();
    // Client: the token changed (a hosting root keeps it, so a restarted game can come back).
    void rejoinTokenChanged();

private:
    void socketStatusChanged(ClientSocket::Status status);
    void setConnected(bool on);
    void setConnectionAllowed(bool on);
    // Opens or closes the socket to match the wanted active flag and address.
    void applySocket();
    void heardHost();
    // While Open: pings the host, or drops a connection whose host went silent.
    void checkHost();
    void onAccessDenied();
    void onHostFrame(const QString &message, int id);
    // A frame of connection `id` read, in its turn.
    void handleHostFrame(const IncomingMessage &m, const QString &message, int id);
    // One line about a dropped frame of the connection `id`, within the log's bounds.
    void logDrop(int id, const QString &kind, const QString &line);

    Scheduler &m_scheduler;
    QPointer<WebCharactersModel> m_slots;
    std::unique_ptr<ClientSocket> m_socket;
    QPointer<HostLink> m_hostLink;
    FrameReader *m_reader = nullptr;
    AccessCheck m_access;
    LogLimiter m_hostLog;
    QString m_rejoinToken;
    Scheduler::Handle m_accessTimeout = 0;
    Scheduler::Handle m_liveness = 0;
    Scheduler::Handle m_connectTimeout = 0;
    qint64 m_lastHeard = 0;

    int m_type = Unknown;
    bool m_serverEditMode = false;
    bool m_isConnected = false;
    bool m_connectionAllowed = false;
    bool m_lastConnectedStatus = false;
    int m_clientId = -1;
    bool m_testMode = false;
    int m_numberOfAllClients = 0;
    int m_numberOfReadyClients = 0;
    QStringList m_appDescSerialsId;
    QString m_serverDescSerialId;
    // active: bound to isClient until connect() or tryReconnect() fixes it.
    bool m_activeBound = true;
    bool m_active = false;
    // url: "ws://" + m_urlAddress + ":" + port while bound; a fixed value after a denial or a
    // direct write.
    bool m_urlBound = true;
    QString m_urlAddress;
    QUrl m_fixedUrl;
    QString m_port = QString::fromLatin1(defaultPort);
    QString m_defaultServerAddress;
    // The address the open socket was opened with; a change while active reconnects.
    QUrl m_openedUrl;
    bool m_player1Connected = false;
    bool m_player2Connected = false;
    bool m_serverDownloadCode = false;
    QVariantList m_codes;
    bool m_codeFromServerReceived = false;
    bool m_shouldTryReconnect = true;
};

} // namespace plunio
