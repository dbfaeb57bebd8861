#pragma once

#include "engine/promiseobject.h"
#include "game/hostservices.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace plunio {

class AppState;
class AppsModel;
class Game;
class GlobalLevelList;
class PlayerServices;
class Scheduler;
class SmokeRun;
class Translations;
class ViewRoot;
class WebSocketController;

// The rules of the root that runs the game inside the Quorvel player (`hostedRoot`, behind the
// root document Main): the edition it plays, the configuration and stored settings the player
// hands to init, the start of the game once the composition root has loaded (role, levels,
// application state, tutorial, screens), and the answers to the player's state signals. It is
// the game's host: programs and coins go to the player's storage through it.
class HostedRoot : public QObject, public HostServices
{
    Q_OBJECT
    // The edition type (the parameter set's "Typ"): the row of the package table played.
    Q_PROPERTY(int editionType READ editionType WRITE setAppType NOTIFY editionTypeChanged)
    // While true the child's programs are also kept in appState.playerCodes; the first state
    // answer of the player switches them over to its storage.
    Q_PROPERTY(bool saveCodesInArray READ saveCodesInArray NOTIFY saveCodesInArrayChanged)
    // The role a launcher gives the root before init (0 none, 1 server, 2 client).
    Q_PROPERTY(int webSocketType READ webSocketType WRITE setWebSocketType NOTIFY webSocketTypeChanged)
    // What init was given: the configuration record {isInteractive, isServer} and the stored
    // settings (both invalid until then).
    Q_PROPERTY(QVariant appConfiguration READ appConfiguration NOTIFY initialized)
    Q_PROPERTY(QVariant appSettings READ appSettings NOTIFY appSettingsChanged)
    // The configuration asks for the camera interaction of a floor projection.
    Q_PROPERTY(bool interactive READ interactive NOTIFY initialized)
    // init has run: the composition root is being loaded.
    Q_PROPERTY(bool started READ started NOTIFY initialized)
    // The composition root has loaded and the game has been started on it.
    Q_PROPERTY(bool layoutReady READ layoutReady NOTIFY layoutReadyChanged)
public:
    struct Parts {
        AppState &appState;
        Game &game;
        ViewRoot &view;
        WebSocketController &network;
        GlobalLevelList &levels;
        Translations &translations;
        const AppsModel &apps;
        PlayerServices &player;
        Scheduler &scheduler;
        // The process's arguments ("--runTests" starts the smoke run).
        QStringList arguments;
        // Ends the application once the smoke run is over.
        std::function<void()> quit;
    };

    // The parameter set's start value of the edition type.
    static constexpr int kStartEditionType = 9;
    // The key under which a two-player client keeps the token its host gave it, in the
    // player's storage of this application: a game that restarts comes back as the same player.
    static constexpr QStringView kRejoinTokenKey = u"rejoinToken";
    // The edition played with every course joined.
    static constexpr int kBigEditionType = 27;

    explicit HostedRoot(Parts parts, QObject *parent = nullptr);
    ~HostedRoot() override;

    int editionType() const { return m_editionType; }
    Q_INVOKABLE void setAppType(int type);
    // The id of the package-table row of the edition type ("" when there is none).
    Q_INVOKABLE QString getSerialId() const;
    Q_INVOKABLE bool hasTutorial() const;
    Q_INVOKABLE bool isBigAppVersion() const { return m_editionType == kBigEditionType; }
    int webSocketType() const { return m_webSocketType; }
    void setWebSocketType(int type);
    QVariant appConfiguration() const { return m_configuration; }
    QVariant appSettings() const { return m_settings; }
    bool interactive() const;
    bool started() const { return m_started; }
    bool layoutReady() const { return m_layoutReady; }

    // The player's call: keeps the configuration and the stored settings and loads the
    // translation table; the root document then loads the composition root.
    Q_INVOKABLE void init(const QVariant &appConfiguration = {}, const QVariant &appSettings = {});
    // Level file URLs handed in before the composition root exists (launchers list the folder).
    Q_INVOKABLE void initLevels(const QStringList &fileUrls);
    // The composition root has loaded: the game starts on it.
    Q_INVOKABLE void layoutLoaded();
    // Prints the value only in the player's debug mode.
    Q_INVOKABLE void log(const QString &value) const;
    // The smoke run of --runTests (started on the first call; later calls answer the same run):
    // its result settles when the run has ended. The root owns the result.
    Q_INVOKABLE plunio::PromiseObject *runTests();

    // Answers to the player's signals.
    Q_INVOKABLE void receiveState(const QString &paramKey, const QString &state);
    Q_INVOKABLE void receivePackageState(const QString &paramKey, const QString &state);
    Q_INVOKABLE void setNewState(const QString &newState);
    Q_INVOKABLE void profileChangedByUser();

    // HostServices: the game's programs, coins and reset go to the player.
    void getStateByParamKey(const QString &paramKey) override;
    void saveStateByParamKey(const QString &paramKey, const QVariant &value) override;
    void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) override;
    void clearAppState() override;
    bool saveCodesInArray() const override { return m_saveCodesInArray; }

    // The URL of the edition's tutorial script in its level folder.
    QString tutorialUrl() const;

signals:
    void editionTypeChanged();
    void saveCodesInArrayChanged();
    void webSocketTypeChanged();
    void initialized();
    void appSettingsChanged();
    void layoutReadyChanged();
    // The edition's tutorial script is to be loaded into the composition root.
    void tutorialRequested(const QString &url);

private:
    // A two-player client lists the levels of its host's edition.
    void useHostEdition(const QString &editionId);
    void applyStoredSettings();
    // The finished levels of a stored list: the listed levels it names.
    QVariantList finishedLevels(const QVariant &stored) const;
    void setAppState(const QVariantMap &record);
    void copyDoneLevelsToAppState();

    Parts m_parts;
    int m_editionType = kStartEditionType;
    int m_webSocketType = 0;
    bool m_saveCodesInArray = true;
    QVariant m_configuration;
    QVariant m_settings;
    QVariant m_fileUrls = -1;
    bool m_started = false;
    bool m_layoutReady = false;
    std::unique_ptr<SmokeRun> m_smokeRun;
    PromiseObject *m_smokeResult = nullptr;
    QString m_hostEdition;
};

} // namespace plunio
