/*
 * Keeps everything in memory: requests, saves and stored records are appended in call order to
 * public lists that a test reads, while settings and levels are handed back from fields the test
 * fills beforehand. No request triggers an answer by itself.
 */
#pragma once

#include "hosted/playerservices.h"

#include <QtCore/QList>
#include <QtCore/QPair>

// The player's services as the hosted root's tests need them: every request and save is
// recorded, the answers are sent by the test itself.
class FakePlayer : public plunio::PlayerServices
{
public:
    void getStateByParamKey(const QString &paramKey) override { asked << paramKey; }
    void getPackageStateByParamKey(const QString &paramKey) override { askedPackage << paramKey; }
    void saveStateByParamKey(const QString &paramKey, const QVariant &value) override { saved << qMakePair(paramKey, value); }
    void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) override
    {
        savedPackage << qMakePair(paramKey, value);
    }
    QVariant storedSettings() const override { return settings; }
    // Leaves no trace, so a test can't tell from this object whether it was called.
    void clearAppState() override {}
    QStringList getLevels(const QString &editionId) const override
    {
        levelsAskedFor = editionId;
        return levels;
    }
    void storeAppState(const QVariant &record) override { stored << record; }
    bool debugMode() const override { return true; }

    QStringList asked;
    QStringList askedPackage;
    QList<QPair<QString, QVariant>> saved;
    QList<QPair<QString, QVariant>> savedPackage;
    QVariant settings;
    QStringList levels;
    // Mutable because getLevels is const; holds only the edition id asked for last.
    mutable QString levelsAskedFor;
    QVariantList stored;
};
