#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// What the editor, the dialogs, the screens, the game and the gameplay screen need of the
// two-player network: the role, this client's slot, the host's collected programs and the
// messages to send. The network controller implements it on top of them, so none of them
// knows the network; without a link a game is single-player and sends nothing.
class TwoPlayerLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TwoPlayerLink() override = default;

    // The role: host, client, or neither (single-player).
    virtual bool isServer() const = 0;
    virtual bool isClient() const = 0;
    // A role is set, or the editor shows the host's program strips to edit them.
    virtual bool multiMode() const = 0;
    // The host runs for the scenario runner, with its slots filled by hand.
    virtual bool testMode() const = 0;
    // Client: this client's slot (0 or 1); -1 before the host gave one.
    virtual int clientId() const = 0;

    // Client: the host asked for the programs and the send button shows it has sent.
    virtual bool serverDownloadCode() const = 0;
    virtual void setServerDownloadCode(bool waiting) = 0;
    void clearServerDownloadCode() { setServerDownloadCode(false); }
    // Host: the programs collected from the players, records {character, code, clientId}.
    virtual QVariantList codes() const = 0;
    int collectedCodeCount() const { return int(codes().size()); }
    virtual void clearCodes() = 0;
    // Client: a reconnection brought the stored program; the next editor rebuild loads it.
    virtual bool codeFromServerReceived() const = 0;
    virtual void setCodeFromServerReceived(bool received) = 0;

    // Without the matching role these send nothing and answer false.
    virtual bool sendMessageToServer(const QString &message) = 0;
    // A second argument that some callers pass is ignored.
    virtual bool sendMessageToAllClients(const QString &message, const QVariant &ignored = {}) = 0;

    // The texts of the messages the layers below send; they send nothing themselves.
    // A hero's run went wrong and goes on (`type` "EXPLOSION" or "EXPLOSION_SELF").
    virtual QString getTrapMessage(const QString &hero) const = 0;
    virtual QString getExplosionMessage(const QString &type, const QString &hero) const = 0;
    virtual QString getNoEnergyMessage(const QString &hero) const = 0;
    virtual QString getCollectErrorMessage(const QString &hero) const = 0;
    virtual QString getMoveErrorMessage(const QString &hero) const = 0;
    virtual QString getClickErrorMessage(const QString &hero) const = 0;
    virtual QString getUseErrorMessage(const QString &hero) const = 0;
    // The host's run ended.
    virtual QString getErrorMessage(const QString &hero) const = 0;
    virtual QString getUnfinishedLevelMessage(const QString &hero) const = 0;
    virtual QString getWinMessage(const QString &hero) const = 0;
    virtual QString getWinGhostMessage(const QVariant &percent) const = 0;
    virtual QString getDrawMessage() const = 0;
    virtual QString getLoseMessage() const = 0;
    virtual QString getLoseCollectMessage() const = 0;
    virtual QString getLoseGhostMessage(const QVariant &percent) const = 0;
    // The host's screens.
    virtual QString getSwitchToGameplayScreenMessage() const = 0;
    virtual QString getStartMessage(int levelIndex, const QString &categoryName) const = 0;
    virtual QString getCloseEndPopupMessage() const = 0;
    virtual QString getExitToMenuMessage() const = 0;
    virtual QString appIsClosedSignal() const = 0;
    // A client's program for the host.
    virtual QString getCodeMessage(const QVariant &code, const QString &character, int clientId) const = 0;

signals:
    // The role changed (isServer, isClient).
    void typeChanged();
    void multiModeChanged();
    void serverDownloadCodeChanged();
};

} // namespace plunio
