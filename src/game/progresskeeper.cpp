// Progress: saved programs, coins and finished levels.
#include "game/progresskeeper.h"

#include "characters/equipmentmodel.h"
#include "engine/programstore.h"
#include "game/hostservices.h"
#include "game/levelsession.h"
#include "game/playfield.h"
#include "screens/navigation.h"
#include "screens/progress.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtDebug>

using namespace Qt::StringLiterals;

namespace plunio {


ProgressKeeper::ProgressKeeper(const GameParts &parts, const LevelSession &session)
    : m_parts(parts), m_session(session)
{
}

void ProgressKeeper::saveProgram(const QString &program)
{
    const int level = m_parts.navigation.levelIndex();
    // No level is open: there is no level to keep a program for.
    if (!m_parts.host || level < 0)
        return;
    // A document the engine would refuse would be no program at the level's next opening, and
    // would take the place of the one kept before.
    const QJsonDocument document = QJsonDocument::fromJson(program.toUtf8());
    QString why;
    if (!document.isObject())
        why = u"not a program document"_s;
    else if (!ProgramStore::fromJson(document.object(), &why) && why.isEmpty())
        why = u"the engine refuses it"_s;
    if (!why.isEmpty()) {
        qWarning().noquote() << u"Program not saved for level %1: %2"_s.arg(QString::number(level), why);
        return;
    }
    m_parts.host->saveStateByParamKey(u"savedCode"_s + QString::number(level), program);
    if (m_parts.host->saveCodesInArray())
        m_parts.progress.setPlayerCode(level, document.object().toVariantMap());
}

void ProgressKeeper::saveLevelProgram()
{
    // A lesson's program stands in for the child's, which stays as it was kept.
    if (m_session.lessonOnScreen())
        return;
    // While the win dialog is open the engine is stopped: the program on the strip is the one
    // kept at the win.
    saveProgram(m_session.backupCode().isEmpty() ? m_session.engineProgramText() : m_session.backupCode());
}

void ProgressKeeper::addCoins()
{
    int coins = 0;
    for (int i = 0; i < 3; ++i) {
        if (const EquipmentModel *carried = m_parts.field.inventory(i))
            coins += carried->coins();
    }
    // A level's coins count once: not after it is finished, nor twice before.
    if (!m_parts.progress.addCoins(m_parts.navigation.levelIndex(), coins))
        return;
    if (m_parts.host) {
        m_parts.host->saveStateByParamKey(u"coinsEarned"_s, m_parts.progress.coinsEarned());
        m_parts.host->savePackageStateByParamKey(u"coinsEarned"_s, m_parts.progress.coinsEarnedAtPackage());
    }
}

void ProgressKeeper::resetProgress()
{
    m_parts.progress.reset();
    if (m_parts.host)
        m_parts.host->savePackageStateByParamKey(u"coinsEarned"_s, m_parts.progress.coinsEarnedAtPackage());
}

void ProgressKeeper::markLevelFinished()
{
    m_parts.progress.markFinished(m_parts.navigation.levelIndex());
}

} // namespace plunio
