#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QVariant>

namespace plunio {

// The child's progress, held once for the whole game: the finished levels (their rows in the
// level list, each once, in the order they were finished), the coins earned in this application
// and in the whole package, and the programs kept per level. The game controller writes it as
// levels are won, a hosting root restores it from what it stored and keeps it as it changes, the
// level list reads it. Each write that changes a value announces it.
class Progress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList doneLevels READ doneLevels NOTIFY doneLevelsChanged)
    Q_PROPERTY(int coinsEarned READ coinsEarned NOTIFY coinsEarnedChanged)
    Q_PROPERTY(int coinsEarnedAtPackage READ coinsEarnedAtPackage NOTIFY coinsEarnedAtPackageChanged)
    Q_PROPERTY(QVariantList playerCodes READ playerCodes NOTIFY playerCodesChanged)
public:
    explicit Progress(QObject *parent = nullptr);

    QVariantList doneLevels() const { return m_doneLevels; }
    bool isFinished(int level) const { return m_doneLevels.contains(level); }
    // Restores the finished levels as stored (the caller has cleaned them).
    void setDoneLevels(const QVariantList &levels);
    // Adds a level to the finished ones; false when it already was one.
    bool markFinished(int level);

    int coinsEarned() const { return m_coinsEarned; }
    int coinsEarnedAtPackage() const { return m_coinsEarnedAtPackage; }
    void setCoinsEarned(int coins);
    void setCoinsEarnedAtPackage(int coins);
    // The coins of a won level join both counts, once per level and never for a finished one;
    // false when they do not count (nothing changes then).
    bool addCoins(int level, int coins);

    QVariantList playerCodes() const { return m_playerCodes; }
    void setPlayerCodes(const QVariantList &codes);
    // The program (a program document) kept for a level; rows before it stay empty.
    void setPlayerCode(int level, const QVariantMap &program);

    // The finished levels forgotten and the package's coins lowered by those earned here, which
    // start again from 0: every level's coins can be earned again. The programs stay.
    void reset();

signals:
    void doneLevelsChanged();
    void coinsEarnedChanged();
    void coinsEarnedAtPackageChanged();
    void playerCodesChanged();

private:
    QVariantList m_doneLevels;
    int m_coinsEarned = 0;
    int m_coinsEarnedAtPackage = 0;
    // Levels whose coins were counted since the last reset.
    QSet<int> m_coinsCounted;
    QVariantList m_playerCodes;
};

} // namespace plunio
