// Progress: saved programs, coins and finished levels.
#include "game/game.h"

#include "board/boardmodel.h"
#include "board/cellanimations.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/levelserializable.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "editor/twoplayerlink.h"
#include "engine/engineblock.h"
#include "engine/programstore.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "screens/navigation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

// The text passes two tests, a JSON object first and then the engine's own reader, before anything
// is stored. The host's state and the list in memory are both written after them, so a refused
// text leaves both as they were.
void Game::saveProgram(const QString &program)
{
    const int level = levelIndex();
    // No level is open: there is no level to keep a program for.
    if (!m_parts.host || level < 0)
        return;
    // A document the engine would refuse would be no program at the level's next opening, and
    // would take the place of the one kept before.
    const QJsonDocument document = QJsonDocument::fromJson(program.toUtf8());
    // An empty `why` means the program is accepted. A refusal that brings no reason of its own
    // gets a general one, so the test further down cannot take it for a success.
    QString why;
    if (!document.isObject())
        why = u"not a program document"_s;
    else if (!ProgramStore::fromJson(document.object(), &why) && why.isEmpty())
        why = u"the engine refuses it"_s;
    if (!why.isEmpty()) {
        qWarning().noquote() << u"Program not saved for level %1: %2"_s.arg(QString::number(level), why);
        return;
    }
    // The host gets the text as it came, under a key ending in the level index: the program of
    // level 4 is kept as "savedCode4".
    m_parts.host->saveStateByParamKey(u"savedCode"_s + QString::number(level), program);
    if (!m_parts.host->saveCodesInArray())
        return;
    // Levels may be saved out of order, so the list is padded with invalid values until the index
    // exists: with 2 entries and level 4, three are appended and the size becomes 5.
    while (m_playerCodes.size() <= level)
        m_playerCodes.append(QVariant());
    m_playerCodes[level] = QJsonDocument::fromJson(program.toUtf8()).object().toVariantMap();
    emit playerCodesChanged();
}

void Game::saveLevelProgram()
{
    // A lesson's program stands in for the child's, which stays as it was kept.
    if (m_lessonOnScreen)
        return;
    // While the win dialog is open the engine is stopped: the program on the strip is the one
    // kept at the win.
    saveProgram(m_backupCode.isEmpty() ? engineProgramText() : m_backupCode);
}

void Game::addCoins()
{
    const int level = levelIndex();
    // A level's coins count once: not after it is finished, nor twice before.
    if (m_parts.navigation.levelDoneIndex().contains(level) || m_coinsCounted.contains(level))
        return;
    int coins = 0;
    // A hero without an inventory adds nothing to the sum.
    for (int i = 0; i < 3; ++i) {
        if (const EquipmentModel *carried = inventory(i))
            coins += carried->coins();
    }
    if (coins <= 0)
        return;
    // The mark is set after the zero test and before the signals: a level where nothing was
    // carried can still count later, and a slot that calls back in here finds the level already
    // counted.
    m_coinsCounted.insert(level);
    m_coinsEarned += coins;
    m_coinsEarnedAtPackage += coins;
    emit coinsEarnedChanged();
    emit coinsEarnedAtPackageChanged();
    if (m_parts.host) {
        // The host gets the new totals, not the amount this level added.
        m_parts.host->saveStateByParamKey(u"coinsEarned"_s, m_coinsEarned);
        m_parts.host->savePackageStateByParamKey(u"coinsEarned"_s, m_coinsEarnedAtPackage);
    }
}

void Game::resetProgress()
{
    m_coinsCounted.clear();
    // With 5 coins earned here and 12 in the package, the package drops to 7. The subtraction has
    // to come before the next line sets the own count to 0, or the package would keep the 5.
    m_coinsEarnedAtPackage -= m_coinsEarned;
    m_coinsEarned = 0;
    emit coinsEarnedChanged();
    emit coinsEarnedAtPackageChanged();
    if (m_parts.host)
        m_parts.host->savePackageStateByParamKey(u"coinsEarned"_s, m_coinsEarnedAtPackage);
    if (!m_doneLevelsArray.isEmpty()) {
        m_doneLevelsArray.clear();
        emit doneLevelsArrayChanged();
    }
}

void Game::setDoneLevelsArray(const QVariantList &levels)
{
    // Navigation gets the list even when the copy here is equal, because the two can differ:
    // resetProgress() empties this copy alone.
    m_parts.navigation.setLevelDoneIndex(levels);
    if (levels == m_doneLevelsArray)
        return;
    m_doneLevelsArray = levels;
    emit doneLevelsArrayChanged();
}

void Game::setPlayerCodes(const QVariantList &codes)
{
    if (codes == m_playerCodes)
        return;
    m_playerCodes = codes;
    emit playerCodesChanged();
}

namespace {

// Shared body of the plain setters below. The value is stored before the signal goes out, so slots
// read the new one, and an equal value stays silent.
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
void Game::setCoinsEarned(int coins) { assign(*this, m_coinsEarned, coins, &Game::coinsEarnedChanged); }
void Game::setCoinsEarnedAtPackage(int coins)
{
    assign(*this, m_coinsEarnedAtPackage, coins, &Game::coinsEarnedAtPackageChanged);
}

void Game::resetInv()
{
    // The index links a hero's id with its inventory, so the order of kHeroIds has to match the
    // one inventory() uses.
    for (int i = 0; i < 3; ++i) {
        m_parts.navigation.setInventoryVisible(kHeroIds.at(i), false);
        if (EquipmentModel *carried = inventory(i))
            carried->clear();
    }
}

// Navigation's list decides whether the level is already finished, which keeps the index from
// being entered twice; the copy here is then taken from it. addCoins() refuses a finished level,
// so a win's coins have to be counted before this call.
void Game::markLevelFinished()
{
    const int level = levelIndex();
    QVariantList done = m_parts.navigation.levelDoneIndex();
    if (done.contains(level))
        return;
    done.append(level);
    m_parts.navigation.setLevelDoneIndex(done);
    m_doneLevelsArray = done;
    emit doneLevelsArrayChanged();
}

} // namespace plunio
