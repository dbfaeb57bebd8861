#pragma once

#include "hosted/playerservices.h"
#include "hosted/quorvel/levelcatalog.h"
#include "hosted/quorvel/statestorage.h"

#include <memory>

namespace plunio {

class AppsModel;

// The Quorvel player's services on a developer's machine: the state of the running
// application and of its package, each a JSON file in the player's state folder, and the level
// listing of the compiled-in editions. Answers to state requests are queued, so they always
// arrive after the request returned, as the real player's do.
class QuorvelPlayer : public PlayerServices
{
    Q_OBJECT
    // Prints the root's log lines (the player's debug mode).
    Q_PROPERTY(bool debugMode READ debugMode WRITE setDebugMode NOTIFY debugModeChanged)
    // Why the last read or write of a state file failed; empty when all went well.
    Q_PROPERTY(QString storageError READ storageError NOTIFY storageErrorChanged)
public:
    // stateFolder: where the state files live (the user's writable application data folder);
    // packageName names the package's file; levelFolder holds one folder of level files per
    // edition id (the compiled-in data when empty).
    QuorvelPlayer(const AppsModel &apps, QString stateFolder, QString packageName, QString levelFolder = {},
                  QObject *parent = nullptr);
    ~QuorvelPlayer() override;

    // The application whose state is kept: an edition id of the package table. Any other text
    // leaves the application without storage (reported in storageError).
    void setApplicationId(const QString &editionId);
    QString applicationId() const { return m_applicationId; }

    void getStateByParamKey(const QString &paramKey) override;
    void getPackageStateByParamKey(const QString &paramKey) override;
    void saveStateByParamKey(const QString &paramKey, const QVariant &value) override;
    void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) override;
    QVariant storedSettings() const override;
    void clearAppState() override;
    QStringList getLevels(const QString &editionId) const override;
    bool debugMode() const override { return m_debugMode; }
    void setDebugMode(bool on);

    void storeAppState(const QVariant &record) override;
    // The configuration record the player hands the root: one of the four shipped records by
    // name ("pc-standard", "pc-server", "floor-standard", "floor-server"); none for any other.
    void setConfigurationName(const QString &name) { m_configurationName = name; }
    Q_INVOKABLE QVariant configuration() const;
    QString storageError() const { return m_storageError; }

    // A value as the player hands it back: a stored text as it is (callers store JSON texts),
    // anything else as its JSON text.
    static QString answerText(const QJsonValue &value);

signals:
    void debugModeChanged();
    void storageErrorChanged();

private:
    void answer(bool package, const QString &paramKey);
    void save(StateStorage *storage, const QString &paramKey, const QJsonValue &value);
    void report(const QString &error);
    void storageFailed(const StateStorage &storage);
    void setStorageError(const QString &error);

    LevelCatalog m_catalog;
    QString m_folder;
    QString m_applicationId;
    std::unique_ptr<StateStorage> m_app;
    std::unique_ptr<StateStorage> m_package;
    bool m_debugMode = false;
    QString m_storageError;
    QString m_configurationName;
};

} // namespace plunio
