/*
 * Starts the application inside its host and keeps the player's state in step between the game,
 * the application-state record and the stored settings. Setup values arrive first through the
 * setters, init and initLevels, which mostly just keep them. layoutLoaded then acts on them once,
 * in a fixed order: network role, level lists, stored settings, requests to the player, views.
 * Later values enter as JSON text through receiveState, receivePackageState and setNewState and
 * are checked before they reach the game. m_layoutReady separates the two phases and gates the
 * slots that copy or save changes.
 */
#include "hosted/hostedroot.h"

#include "board/globallevellist.h"
#include "game/finishedlevels.h"
#include "game/game.h"
#include "hosted/playerservices.h"
#include "hosted/smokerun.h"
#include "network/websocketcontroller.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/translations.h"
#include "uikit/appstatekeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QtDebug>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

namespace K = AppStateKeys;

// Any JSON text, scalars included ("7", "true"); nothing when it does not parse.
std::optional<QJsonValue> parseJsonText(const QString &text)
{
    // The brackets turn a bare scalar into a document the parser accepts: 7 becomes [7]. The size
    // check then refuses empty text, which gives no element, and text such as 1,2, which gives
    // two.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

// A record handed in from C++ or from a script (where it arrives as a script value); anything
// that is not an object is no record.
QVariant asRecord(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return value;
    // The type is matched by its name, so this code needs no declaration of QJSValue.
    if (value.metaType().name() == QByteArrayView("QJSValue") && value.canConvert<QVariantMap>())
        return value.toMap();
    return {};
}

bool flagOr(const QVariantMap &record, const QString &key, bool fallback)
{
    // Only a real boolean counts: a missing key, a number or the text "false" gives the fallback.
    const QVariant value = record.value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

} // namespace

HostedRoot::HostedRoot(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // The finished levels belong to the application state too, so the player keeps them.
    connect(&m_parts.game, &Game::doneLevelsArrayChanged, this, &HostedRoot::copyDoneLevelsToAppState);
    connect(&m_parts.network, &WebSocketController::editionChosen, this, &HostedRoot::useHostEdition);
    // The flag is still false while layoutLoaded hands the kept token to the controller, so that
    // token is not written straight back to the player. Only tokens that change later, and only on
    // a client, are saved.
    connect(&m_parts.network, &WebSocketController::rejoinTokenChanged, this, [this] {
        if (m_layoutReady && m_parts.network.isClient())
            m_parts.player.saveStateByParamKey(kRejoinTokenKey.toString(), m_parts.network.rejoinToken());
    });
}

void HostedRoot::useHostEdition(const QString &editionId)
{
    // A host ignores the announcement, and a repeated one for the same edition does not rebuild
    // the level list.
    if (!m_parts.network.isClient() || editionId == m_hostEdition)
        return;
    m_hostEdition = editionId;
    // The host opens its levels by their place in its list: the client lists the same files,
    // or none at all rather than other levels under the same numbers.
    const QStringList levels = m_parts.player.getLevels(editionId);
    if (levels.isEmpty())
        qWarning().noquote() << u"No levels: the host's edition %1 has no level folder in this build"_s.arg(editionId);
    m_parts.levels.initFromURLs(levels);
}

HostedRoot::~HostedRoot() = default;

QVariantList HostedRoot::finishedLevels(const QVariant &stored) const
{
    // With no level listed (an edition this build has no levels of) the list is left as the
    // player keeps it: nothing here reads it, and a build with those levels will.
    if (m_parts.levels.count() == 0)
        return stored.toList();
    return finishedLevelsOf(stored, m_parts.levels.count());
}

// Needs to be set before layoutLoaded, which uses the serial id of this type to pick the name
// table and the level folder. A later change is announced here but reloads no levels by itself.
void HostedRoot::setAppType(int type)
{
    if (type == m_editionType)
        return;
    m_editionType = type;
    emit editionTypeChanged();
}

QString HostedRoot::getSerialId() const { return m_parts.apps.serialIdOfType(m_editionType).toString(); }

bool HostedRoot::hasTutorial() const { return m_parts.apps.hasTutorialOfType(m_editionType).toBool(); }

// The role is only kept here; layoutLoaded passes it to the network controller, and 0 leaves the
// controller's role as it is.
void HostedRoot::setWebSocketType(int type)
{
    if (type == m_webSocketType)
        return;
    m_webSocketType = type;
    emit webSocketTypeChanged();
}

bool HostedRoot::interactive() const
{
    return m_configuration.toMap().value(u"isInteractive"_s).toBool();
}

QString HostedRoot::tutorialUrl() const
{
    return u"qrc:/plunioapp/data/local-app-desc/"_s + getSerialId() + u"/TutorialData"_s;
}

void HostedRoot::init(const QVariant &appConfiguration, const QVariant &appSettings)
{
    // Both values are only kept here: layoutLoaded reads the role and floor flags from the first
    // and applies the second. A value that is no record becomes an invalid variant, which
    // applyStoredSettings answers with the start record.
    m_configuration = asRecord(appConfiguration);
    m_settings = asRecord(appSettings);
    // Translations that are already set up keep their language; otherwise the start language is
    // Polish.
    const QString language = m_parts.translations.translationsInited() ? m_parts.translations.currentLanguage()
                                                                        : u"pl"_s;
    m_parts.translations.initTranslations(u"qrc:/plunioapp/"_s, QString(), language);
    m_started = true;
    emit initialized();
    emit appSettingsChanged();
}

void HostedRoot::initLevels(const QStringList &fileUrls) { m_fileUrls = fileUrls; }

void HostedRoot::layoutLoaded()
{
    // The flag is set near the end, so a second call after that does nothing, while the steps
    // below still run with the copying of finished levels and the saving of tokens switched off.
    if (m_layoutReady)
        return;
    // Role and floor mode from the configuration.
    const QVariantMap configuration = m_configuration.toMap();
    if (configuration.value(u"isServer"_s).toBool())
        m_parts.network.setType(WebSocketController::Server);
    if (configuration.value(u"isInteractive"_s).toBool())
        m_parts.game.setFloorVersion(true);

    // The option runs the smoke run and ends the application with it.
    if (m_parts.arguments.contains(u"--runTests"_s)) {
        // Started before the layout is ready: the run's ready step reads m_layoutReady, which
        // turns true only further down.
        runTests()->promise().then([this](const QVariant &) {
            if (m_parts.quit)
                m_parts.quit();
            return QVariant();
        });
    }

    // Only the full edition joins every course's names; any other edition's list, a two-player
    // package or the server edition, is named by its own table.
    if (!isBigAppVersion())
        m_parts.levels.setNameTableIds({getSerialId()});
    // Tells a list given to initLevels, even an empty one, from no list at all.
    if (m_fileUrls.typeId() == QMetaType::QStringList)
        m_parts.levels.initFromURLs(m_fileUrls.toStringList());
    if (m_webSocketType == WebSocketController::Client) {
        // Before the role opens the socket: the first access request carries the kept token.
        const QVariant token = m_settings.toMap().value(kRejoinTokenKey.toString());
        // Text of more than 128 characters or a value of another type is dropped, and no kept
        // token is set.
        if (token.typeId() == QMetaType::QString && token.toString().size() <= 128)
            m_parts.network.setRejoinToken(token.toString());
    }
    // Comes after the configuration's isServer flag, so a nonzero type has the last word on the
    // role.
    if (m_webSocketType != 0)
        m_parts.network.setType(m_webSocketType);
    const QStringList editionLevels = m_parts.player.getLevels(getSerialId());
    m_parts.levels.initFromURLs(editionLevels);
    // An edition without a level folder plays nothing: say so instead of showing an empty list
    // without a reason.
    if (editionLevels.isEmpty() && m_fileUrls.toStringList().isEmpty())
        qWarning().noquote() << u"No levels: edition type %1 (%2) has no level folder in this build"_s.arg(
            QString::number(m_editionType), getSerialId().isEmpty() ? u"no package-table row"_s : getSerialId());

    // Has to follow the level lists, because finishedLevels works with the number of listed
    // levels.
    applyStoredSettings();

    // Asked for after the stored settings are applied, so that an answer coming in through
    // receiveState replaces the stored value and is not replaced by it.
    m_parts.player.getStateByParamKey(K::doneLevelsArray);
    m_parts.player.getStateByParamKey(K::coinsEarned);
    m_parts.player.getPackageStateByParamKey(K::coinsEarned);

    // The tutorial is offered only when no network role was taken, so neither a host nor a client
    // gets it at start.
    if (m_parts.network.type() == WebSocketController::Unknown && hasTutorial())
        emit tutorialRequested(tutorialUrl());

    // Set before the signal and the view setup, so whatever they trigger already sees the layout
    // as ready and changes to the finished levels are copied from here on.
    m_layoutReady = true;
    emit layoutReadyChanged();
    m_parts.view.initHelpModel();
    m_parts.view.initViews();
}

PromiseObject *HostedRoot::runTests()
{
    // One run is shared: a second call gets the same promise object and does not start the steps
    // again.
    if (m_smokeResult)
        return m_smokeResult;
    SmokeRun::Steps steps;
    // The steps read the live state whenever they are called, so the run can be started before the
    // layout or a network role is there.
    steps.ready = [this] { return m_layoutReady; };
    steps.networkRole = [this] { return m_parts.network.type() != WebSocketController::Unknown; };
    steps.pressStart = [this] { m_parts.view.startClicked(); };
    steps.pressFirstLevel = [this] { m_parts.view.levelGoClicked(0); };
    steps.print = [](const QString &line) {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        // Flushed after each line, so the output does not wait in a buffer when stdout is a pipe
        // or the application is about to end.
        std::fflush(stdout);
    };
    m_smokeRun = std::make_unique<SmokeRun>(m_parts.scheduler, steps);
    m_smokeResult = new PromiseObject(m_smokeRun->start(), this);
    return m_smokeResult;
}

void HostedRoot::applyStoredSettings()
{
    // Without a settings record the application state gets the start record, and the game keeps
    // the values it already has.
    if (m_settings.typeId() != QMetaType::QVariantMap) {
        setAppState(m_parts.appState.startRecord());
        return;
    }
    // Each known value is checked by type and replaced by a default if it does not fit. The
    // results go to the game, back into m_settings and into the application state, so all three
    // agree; other keys are carried along unchanged.
    QVariantMap settings = m_settings.toMap();
    const bool firstStep = flagOr(settings, K::showFirstStep, true);
    const bool appDownload = flagOr(settings, K::showAppDownload, true);
    const QVariantList codes = settings.value(K::playerCodes).typeId() == QMetaType::QVariantList
                                   ? settings.value(K::playerCodes).toList()
                                   : QVariantList();
    const QVariantList done = finishedLevels(settings.value(K::doneLevelsArray));
    bool numeric = false;
    const double storedCoins = settings.value(K::coinsEarned).toDouble(&numeric);
    const int coins = numeric && settings.value(K::coinsEarned).typeId() != QMetaType::QString && storedCoins >= 0
                          ? int(storedCoins)
                          : 0;
    Game &game = m_parts.game;
    game.setShowFirstStep(firstStep);
    game.setShowAppDownload(appDownload);
    game.setPlayerCodes(codes);
    game.setDoneLevelsArray(done);
    game.setCoinsEarned(coins);
    settings.insert(K::showFirstStep, firstStep);
    settings.insert(K::showAppDownload, appDownload);
    settings.insert(K::playerCodes, codes);
    settings.insert(K::doneLevelsArray, done);
    settings.insert(K::coinsEarned, coins);
    m_settings = settings;
    emit appSettingsChanged();
    // The slot that copies finished levels is still gated during layoutLoaded, so this call is
    // what brings the list into the application state.
    setAppState(settings);
}

void HostedRoot::receiveState(const QString &paramKey, const QString &state)
{
    // While the flag is set, the next answer of whatever key removes the player codes from the
    // application state and clears the flag. This comes before parsing, so even an unreadable
    // answer does it.
    if (m_saveCodesInArray) {
        QVariantMap record = m_parts.appState.record().toMap();
        if (record.remove(K::playerCodes) > 0)
            m_parts.appState.setRecord(record);
        m_saveCodesInArray = false;
        emit saveCodesInArrayChanged();
    }
    const std::optional<QJsonValue> parsed = parseJsonText(state);
    if (!parsed) {
        log(u"App state receive failed"_s);
        return;
    }
    const QVariant value = parsed->toVariant();
    Game &game = m_parts.game;
    if (paramKey.contains(u"savedCode"_s)) {
        // An answer that comes after the child has opened another level belongs to that one.
        const int level = game.levelIndex();
        // With level 4 open only savedCode4 passes; a negative index skips the comparison and lets
        // the answer through.
        if (level >= 0 && paramKey != u"savedCode"_s + QString::number(level))
            return;
        if (parsed->isObject())
            game.loadCodeFromDB(value);
        else
            log(u"App state receive failed"_s);
        return;
    }
    if (paramKey == K::showFirstStep || paramKey == K::showAppDownload) {
        // Unlike in applyStoredSettings, a value of the wrong type brings no default: what the
        // game and the record hold stays.
        if (!parsed->isBool()) {
            log(u"App state receive failed"_s);
            return;
        }
        if (paramKey == K::showFirstStep)
            game.setShowFirstStep(value.toBool());
        else
            game.setShowAppDownload(value.toBool());
        // toMap gives a copy, so the changed record has to be set back as a whole.
        QVariantMap record = m_parts.appState.record().toMap();
        record.insert(paramKey, value.toBool());
        m_parts.appState.setRecord(record);
    } else if (paramKey == K::doneLevelsArray) {
        if (!parsed->isArray()) {
            log(u"App state receive failed"_s);
            return;
        }
        // Through the game, which copies the list into the application state.
        game.setDoneLevelsArray(finishedLevels(value));
        // Called directly too, so the record gets the list even if the setter raises no change
        // signal. If the signal has already copied it, the comparison inside ends the call.
        copyDoneLevelsToAppState();
    } else if (paramKey == K::coinsEarned) {
        if (parsed->isDouble() && parsed->toDouble() >= 0)
            game.setCoinsEarned(int(parsed->toDouble()));
        else
            log(u"App state receive failed"_s);
    }
}

void HostedRoot::receivePackageState(const QString &paramKey, const QString &state)
{
    const std::optional<QJsonValue> parsed = parseJsonText(state);
    if (!parsed || (paramKey == K::coinsEarned && !parsed->isDouble())) {
        log(u"Package state receive failed"_s);
        return;
    }
    // Other keys that parse are ignored without a message.
    if (paramKey == K::coinsEarned)
        m_parts.game.setCoinsEarnedAtPackage(int(parsed->toDouble()));
}

void HostedRoot::setNewState(const QString &newState)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(newState.toUtf8(), &error);
    QVariantMap record;
    // Text that is not a JSON object, such as [] or 7, gives a cleared record with both show flags
    // off.
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        record = document.object().toVariantMap();
    } else {
        record = {{K::showFirstStep, false},
                  {K::showAppDownload, false},
                  {K::doneLevelsArray, QVariantList()},
                  {K::playerCodes, QVariantList()}};
    }
    if (m_layoutReady)
        m_parts.view.resetToMainMenu();
    const QVariantList codes = record.value(K::playerCodes).typeId() == QMetaType::QVariantList
                                   ? record.value(K::playerCodes).toList()
                                   : QVariantList();
    setAppState(record);
    m_parts.game.setPlayerCodes(codes);
    // Comes after setAppState: the change signal copies the list from finishedLevels into the
    // record, and the raw list would otherwise overwrite it.
    m_parts.game.setDoneLevelsArray(finishedLevels(record.value(K::doneLevelsArray)));
}

void HostedRoot::profileChangedByUser()
{
    // Nothing to reset yet: layoutLoaded will ask the player for the finished levels itself.
    if (!m_layoutReady)
        return;
    setAppState({{K::showFirstStep, false}, {K::showAppDownload, false}, {K::doneLevelsArray, QVariantList()}});
    m_parts.game.setDoneLevelsArray({});
    m_parts.view.resetToMainMenu();
    // Asked for last, after the clearing, so the earlier profile's levels are gone before the
    // answer arrives and the clearing cannot wipe that answer.
    m_parts.player.getStateByParamKey(K::doneLevelsArray);
}

void HostedRoot::setAppState(const QVariantMap &record)
{
    m_parts.appState.setRecord(record);
}

void HostedRoot::copyDoneLevelsToAppState()
{
    if (!m_layoutReady)
        return;
    QVariantMap record = m_parts.appState.record().toMap();
    const QVariantList done = m_parts.game.doneLevelsArray();
    // An equal list ends here, so the record is not set again without a change.
    if (record.value(K::doneLevelsArray).toList() == done)
        return;
    record.insert(K::doneLevelsArray, done);
    m_parts.appState.setRecord(record);
}

void HostedRoot::log(const QString &value) const
{
    // Refused values are reported only in the player's debug mode.
    if (m_parts.player.debugMode())
        qDebug().noquote() << value;
}

void HostedRoot::getStateByParamKey(const QString &paramKey) { m_parts.player.getStateByParamKey(paramKey); }

void HostedRoot::saveStateByParamKey(const QString &paramKey, const QVariant &value)
{
    m_parts.player.saveStateByParamKey(paramKey, value);
}

void HostedRoot::savePackageStateByParamKey(const QString &paramKey, const QVariant &value)
{
    m_parts.player.savePackageStateByParamKey(paramKey, value);
}

void HostedRoot::clearAppState() { m_parts.player.clearAppState(); }

} // namespace plunio
