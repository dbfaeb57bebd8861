/*
 * Holds the finished levels, two coin counts and the programs per level, and emits a signal when a
 * setter gets a different value. For a won level addCoins has to run before markFinished, because
 * a finished level earns nothing.
 */
#include "screens/progress.h"

namespace plunio {

Progress::Progress(QObject *parent) : QObject(parent) {}

void Progress::setDoneLevels(const QVariantList &levels)
{
    if (levels == m_doneLevels)
        return;
    m_doneLevels = levels;
    emit doneLevelsChanged();
}

bool Progress::markFinished(int level)
{
    if (level < 0 || isFinished(level))
        return false;
    m_doneLevels.append(level);
    emit doneLevelsChanged();
    return true;
}

void Progress::setCoinsEarned(int coins)
{
    if (coins == m_coinsEarned)
        return;
    m_coinsEarned = coins;
    emit coinsEarnedChanged();
}

void Progress::setCoinsEarnedAtPackage(int coins)
{
    if (coins == m_coinsEarnedAtPackage)
        return;
    m_coinsEarnedAtPackage = coins;
    emit coinsEarnedAtPackageChanged();
}

bool Progress::addCoins(int level, int coins)
{
    // The set covers a level that has been paid but is not yet marked finished.
    if (coins <= 0 || isFinished(level) || m_coinsCounted.contains(level))
        return false;
    m_coinsCounted.insert(level);
    setCoinsEarned(m_coinsEarned + coins);
    setCoinsEarnedAtPackage(m_coinsEarnedAtPackage + coins);
    return true;
}

void Progress::setPlayerCodes(const QVariantList &codes)
{
    if (codes == m_playerCodes)
        return;
    m_playerCodes = codes;
    emit playerCodesChanged();
}

void Progress::setPlayerCode(int level, const QVariantMap &program)
{
    if (level < 0)
        return;
    QVariantList codes = m_playerCodes;
    // With one row kept and level 3, the list grows to four: rows 1 and 2 stay invalid variants,
    // row 3 takes the program.
    while (codes.size() <= level)
        codes.append(QVariant());
    codes[level] = program;
    setPlayerCodes(codes);
}

void Progress::reset()
{
    m_coinsCounted.clear();
    // Subtract before the earned coins are zeroed: 50 in the package with 20 earned here leaves
    // 30.
    setCoinsEarnedAtPackage(m_coinsEarnedAtPackage - m_coinsEarned);
    setCoinsEarned(0);
    setDoneLevels({});
}

} // namespace plunio
