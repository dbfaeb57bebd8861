// The game controller facade: its parts made and wired, the signals it announces, its own flags.
#include "game/game.h"

#include "editor/editorcontroller.h"
#include "game/programmerge.h"
#include "game/steprunner.h"
#include "screens/navigation.h"
#include "screens/progress.h"

#include <cmath>

namespace plunio {

// The members are built in their declaration order in the header, so each part handed to a later
// one already exists. m_parts copies the references and pointers, not the collaborators, which
// must therefore outlive the game.
Game::Game(const GameParts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_run(parts.runner, parts.blocks, parts.engine)
    , m_editing(parts)
    , m_session(parts, m_editing, m_run)
    , m_keeper(parts, m_session)
    , m_followUps(parts, m_run, m_session, m_keeper)
    , m_runControl(parts, m_run, m_editing, m_session, m_followUps)
{
    forwardSignals();
}

// The members go in reverse order of declaration, so m_runControl is destroyed first and m_run,
// which others were given, last of the parts.
Game::~Game() = default;

// Connects signal to signal, so a change inside a part reaches QML under the game's own name
// without a slot in between. A new property backed by a part needs its line here, or its bindings
// go stale.
void Game::forwardSignals()
{
    Progress *progress = &m_parts.progress;
    connect(progress, &Progress::doneLevelsChanged, this, &Game::doneLevelsArrayChanged);
    connect(progress, &Progress::playerCodesChanged, this, &Game::playerCodesChanged);
    connect(progress, &Progress::coinsEarnedChanged, this, &Game::coinsEarnedChanged);
    connect(progress, &Progress::coinsEarnedAtPackageChanged, this, &Game::coinsEarnedAtPackageChanged);

    connect(&m_editing, &ProgramEditing::playerCodeChanged, this, &Game::playerCodeChanged);
    connect(&m_editing, &ProgramEditing::codeFromServerChanged, this, &Game::codeFromServerChanged);
    connect(&m_editing, &ProgramEditing::blocksRebuildRequested, this, &Game::blocksRebuildRequested);

    connect(&m_session, &LevelSession::validCodeChanged, this, &Game::validCodeChanged);
    connect(&m_session, &LevelSession::engineCodeChanged, this, &Game::engineCodeChanged);
    connect(&m_session, &LevelSession::backupCodeChanged, this, &Game::backupCodeChanged);
    connect(&m_session, &LevelSession::levelIndexChanged, this, &Game::levelIndexChanged);
    connect(&m_session, &LevelSession::batteryModeChanged, this, &Game::batteryModeChanged);
    connect(&m_session, &LevelSession::ghostModeChanged, this, &Game::ghostModeChanged);
    connect(&m_session, &LevelSession::editedLevelIndexChanged, this, &Game::editedLevelIndexChanged);
    connect(&m_session, &LevelSession::levelLoaded, this, &Game::levelLoaded);
    connect(&m_session, &LevelSession::editingLevelListFile, this, &Game::editingLevelListFile);

    // This also serves as the change signal of the lastOutcome property.
    connect(&m_run, &RunState::outcomeDecided, this, &Game::outcomeDecided);
}

void Game::setScaleClient(qreal scale)
{
    // Cleared before the comparison, so that setting even the current scale ends the following of
    // the window height for good.
    m_scaleFollowsWindow = false;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

void Game::setWindowHeight(int height)
{
    // A height of zero or less would give a scale that is not positive, so the last one is kept.
    if (!m_scaleFollowsWindow || height <= 0)
        return;
    // Rounds up to whole hundredths: a height of 600 gives 78.125, then 79, so 0.79, while 768
    // gives exactly 1.
    const qreal scale = std::ceil(100.0 * height / 768.0) / 100.0;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

QObject *Game::view() const { return m_parts.view; }
QObject *Game::gameController() const { return &m_parts.editor; }
QObject *Game::runner() const { return &m_parts.runner; }

int Game::levelIndex() const
{
    // The row is read from the navigation, while its change is announced through the session's
    // signal.
    return m_parts.navigation.levelIndex();
}

void Game::setHost(HostServices *host)
{
    // The parts were built from the constructor's argument, not from m_parts, so changing the
    // pointer here does not reach them; the session and the keeper are told separately.
    m_parts.host = host;
    m_session.setHost(host);
    m_keeper.setHost(host);
}

QVariantMap Game::mergeCodes(const QStringList &texts, QString *error)
{
    return mergePrograms(texts, error);
}

QVariantList Game::doneLevelsArray() const { return m_parts.progress.doneLevels(); }
QVariantList Game::playerCodes() const { return m_parts.progress.playerCodes(); }
int Game::coinsEarned() const { return m_parts.progress.coinsEarned(); }
int Game::coinsEarnedAtPackage() const { return m_parts.progress.coinsEarnedAtPackage(); }
// These setters emit nothing themselves: the change signals come from Progress through the
// connections made in forwardSignals().
void Game::setDoneLevelsArray(const QVariantList &levels) { m_parts.progress.setDoneLevels(levels); }
void Game::setPlayerCodes(const QVariantList &codes) { m_parts.progress.setPlayerCodes(codes); }
void Game::setCoinsEarned(int coins) { m_parts.progress.setCoinsEarned(coins); }
void Game::setCoinsEarnedAtPackage(int coins) { m_parts.progress.setCoinsEarnedAtPackage(coins); }

namespace {

// Shared body of the flag setters: the signal comes in as a pointer to member. The new value is
// stored before the signal goes out, so a slot that reads the property back sees it. An unchanged
// value stays silent: setShowFirstStep(true) on a new game emits nothing, as the flag starts out
// true.
template<typename T, typename Signal>
void assign(Game &game, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(game.*changed)();
}

} // namespace

void Game::setShowFirstStep(bool on) { assign(*this, m_showFirstStep, on, &Game::showFirstStepChanged); }
void Game::setShowAppDownload(bool on) { assign(*this, m_showAppDownload, on, &Game::showAppDownloadChanged); }
void Game::setFloorVersion(bool on) { assign(*this, m_floorVersion, on, &Game::floorVersionChanged); }
void Game::setMobileVersion(bool on) { assign(*this, m_mobileVersion, on, &Game::mobileVersionChanged); }

} // namespace plunio
