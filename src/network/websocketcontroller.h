#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The two-player network controller in its start state: no role, so it is neither host nor
// client, sends nothing and answers no message. A hosting root sets a role through `type`.
class WebSocketController : public QObject
{
    Q_OBJECT
    // Network role: Unknown 0 (this edition), Server 1, Client 2.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    // True in the host role.
    Q_PROPERTY(bool isServer READ isServer NOTIFY typeChanged)
    // True in the client role.
    Q_PROPERTY(bool isClient READ isClient NOTIFY typeChanged)
    // True while either role is set or the editor's server edit mode is on.
    Q_PROPERTY(bool multiMode READ multiMode NOTIFY multiModeChanged)
    // Number of connected clients (0 without a role).
    Q_PROPERTY(int numberOfAllClients READ numberOfAllClients NOTIFY numberOfAllClientsChanged)
    // Test switch of the two-player screens; false.
    Q_PROPERTY(bool testMode MEMBER m_testMode NOTIFY testModeChanged)
    // The client's id (0 or 1 once a host accepted it; 0 at start).
    Q_PROPERTY(int clientId MEMBER m_clientId NOTIFY clientIdChanged)
    // A client has just received the host's program.
    Q_PROPERTY(bool codeFromServerReceived MEMBER m_codeFromServerReceived NOTIFY codeFromServerReceivedChanged)
    // The edition id the host sent ("" at start).
    Q_PROPERTY(QString serverDescSerialId MEMBER m_serverDescSerialId NOTIFY serverDescSerialIdChanged)
    // The host asked this client for its program.
    Q_PROPERTY(bool serverDownloadCode MEMBER m_serverDownloadCode NOTIFY serverDownloadCodeChanged)
    // The host's received programs, records {character, code, clientId}; empty at start.
    Q_PROPERTY(QVariantList codes MEMBER m_codes NOTIFY codesChanged)
public:
    // Typed access to the flags above, for the core; writes announce their change.
    bool testMode() const { return m_testMode; }
    void setTestMode(bool on)
    {
        if (on != m_testMode) {
            m_testMode = on;
            emit testModeChanged();
        }
    }
    int clientId() const { return m_clientId; }
    QVariantList codes() const { return m_codes; }
    bool codeFromServerReceived() const { return m_codeFromServerReceived; }
    void setCodeFromServerReceived(bool received)
    {
        if (received != m_codeFromServerReceived) {
            m_codeFromServerReceived = received;
            emit codeFromServerReceivedChanged();
        }
    }
    void setServerDownloadCode(bool waiting)
    {
        if (waiting != m_serverDownloadCode) {
            m_serverDownloadCode = waiting;
            emit serverDownloadCodeChanged();
        }
    }
    enum Type { Unknown = 0, Server = 1, Client = 2 };
    Q_ENUM(Type)

    explicit WebSocketController(QObject *parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);
    bool isServer() const { return m_type == Server; }
    bool isClient() const { return m_type == Client; }
    bool multiMode() const { return m_type != Unknown || m_serverEditMode; }
    int numberOfAllClients() const { return m_numberOfAllClients; }
    // Programs the host has collected from its clients (both are in at two).
    int collectedCodeCount() const { return int(m_codes.size()); }
    // The gameplay screen back in its edit view: the host's request for the program is spent.
    void clearServerDownloadCode() { setServerDownloadCode(false); }

    // The host's received programs.
    void clearCodes()
    {
        if (m_codes.isEmpty())
            return;
        m_codes.clear();
        emit codesChanged();
    }

    // Follows the editor controller's server edit mode (part of multiMode).
    Q_INVOKABLE void setServerEditMode(bool on);

    // Without the matching role these send nothing and return false. In the host role a message
    // for every client goes out as messageSent() and one for the host, in the client role, as
    // messageSentToServer(): the hosting root delivers them.
    Q_INVOKABLE bool sendMessageToAllClients(const QString &message);
    Q_INVOKABLE bool sendMessageToServer(const QString &message);
    Q_INVOKABLE bool sendMessageToClient(const QString &message, int clientId);
    // Incoming messages; ignored without a role.
    Q_INVOKABLE void messageFromClientReceived(const QString &message, int clientId);
    Q_INVOKABLE void messageFromServerReceived(const QString &message);

    // Message builders (JSON text), for the game controller.
    Q_INVOKABLE QString getSwitchToGameplayScreenMessage() const;
    Q_INVOKABLE QString getTrapMessage(const QString &hero) const;
    Q_INVOKABLE QString getExplosionMessage(const QString &type, const QString &hero) const;
    Q_INVOKABLE QString getNoEnergyMessage(const QString &hero) const;
    Q_INVOKABLE QString getCollectErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getMoveErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getClickErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getUseErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getErrorMessage(const QString &hero) const;
    Q_INVOKABLE QString getUnfinishedLevelMessage(const QString &hero) const;
    Q_INVOKABLE QString getWinMessage(const QString &hero) const;
    Q_INVOKABLE QString getWinGhostMessage(const QVariant &percent) const;
    Q_INVOKABLE QString getDrawMessage() const;
    Q_INVOKABLE QString getLoseMessage() const;
    Q_INVOKABLE QString getLoseCollectMessage() const;
    Q_INVOKABLE QString getLoseGhostMessage(const QVariant &percent) const;
    Q_INVOKABLE QString getStartMessage(int levelIndex, const QString &categoryName) const;
    Q_INVOKABLE QString getCloseEndPopupMessage() const;
    Q_INVOKABLE QString getExitToMenuMessage() const;
    Q_INVOKABLE QString appIsClosedSignal() const;
    Q_INVOKABLE QString getCodeMessage(const QVariant &code, const QString &character, int clientId) const;

signals:
    void typeChanged();
    void multiModeChanged();
    void numberOfAllClientsChanged();
    void testModeChanged();
    void clientIdChanged();
    void codeFromServerReceivedChanged();
    void serverDescSerialIdChanged();
    void serverDownloadCodeChanged();
    void codesChanged();
    // A message for every client (host role) / for the host (client role), to be delivered.
    void messageSent(const QString &message);
    void messageSentToServer(const QString &message);
    // The host refused this client / the host stopped answering.
    void accessDenied();
    void serverError();

private:
    int m_type = Unknown;
    bool m_serverEditMode = false;
    int m_numberOfAllClients = 0;
    bool m_testMode = false;
    int m_clientId = 0;
    bool m_codeFromServerReceived = false;
    QString m_serverDescSerialId;
    bool m_serverDownloadCode = false;
    QVariantList m_codes;
};

} // namespace plunio
