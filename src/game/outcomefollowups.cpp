// What follows an outcome: its dialog, the repair button, the retry, the next level.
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
#include "engine/outcome.h"
#include "engine/queueengine.h"
#include "engine/recordtypes.h"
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

void Game::normalGameMiddleware(const QVariant &value)
{
    const QVariantMap record = value.toMap();
    follow(m_rules.judge(record, m_runActive, m_parts.runner.running()));
    if (m_parts.blocks.gameRunning() && m_parts.blockPath)
        m_parts.blockPath(record);
    inventoriesMiddleware(record);
}

bool Game::isServer() const { return m_parts.network && m_parts.network->isServer(); }
bool Game::isClient() const { return m_parts.network && m_parts.network->isClient(); }
bool Game::multiMode() const { return m_parts.network && m_parts.network->multiMode(); }

void Game::sendToClients(const QString &message)
{
    if (!isServer())
        return;
    m_parts.network->sendMessageToAllClients(message);
}

bool Game::takeOutcome(const Outcome &outcome)
{
    if (!m_runActive)
        return false;
    m_runActive = false;
    setTicking(false);
    m_lastOutcome = outcome.toString();
    emit outcomeDecided(m_lastOutcome);
    return true;
}

void Game::announce(const Verdict &verdict)
{
    if (verdict.announcement.isEmpty())
        return;
    Hero *h = verdict.announceAfterWater ? hero(verdict.hero) : nullptr;
    if (!h) {
        sendToClients(verdict.announcement);
        return;
    }
    const quint64 run = m_runId;
    const QString message = verdict.announcement;
    m_parts.field.animations->waterFieldAnimation(h->currentPosition(), verdict.hero).then([this, run, message](const QVariant &) {
        if (run == m_runId)
            sendToClients(message);
        return QVariant();
    });
}

void Game::follow(const Verdict &v)
{
    announce(v);
    if (v.outcome.isNone() || !takeOutcome(v.outcome))
        return;
    using Kind = Outcome::Kind;
    switch (v.outcome.kind) {
    case Kind::WrongCode:
        if (v.resetInventories)
            resetInv();
        if (Hero *h = v.animation ? hero(v.hero) : nullptr) {
            setEndAnimationPlaying(true);
            const quint64 run = m_runId;
            m_parts.field.animations->waterFieldAnimation(h->currentPosition(), v.hero).then([this, run, v](const QVariant &) {
                if (run != m_runId)
                    return QVariant();
                setEndAnimationPlaying(false);
                descriptedError(v.description, v.hero);
                return QVariant();
            });
        } else {
            descriptedError(v.description, v.hero);
        }
        break;
    case Kind::Unfinished:
        if (outcomeCauseOf(v.outcome.cause) == OutcomeCause::Darkness)
            darkness();
        else
            unfinished(v.outcome.cause, v.finishers);
        break;
    case Kind::TooLongCode:
        tooLongCode();
        break;
    case Kind::Win:
        if (v.atCodeEnd)
            codeEndWin(v);
        else
            win(v.winner);
        break;
    case Kind::WinGhost:
        winGhost(v.percent);
        break;
    case Kind::Draw:
        draw();
        break;
    case Kind::Lose:
        lose(m_parts.dialogs.showLose());
        break;
    case Kind::LoseCollect:
        lose(m_parts.dialogs.showLoseCollectMode());
        break;
    case Kind::LoseGhost:
        lose(m_parts.dialogs.showLoseGhost(v.percent));
        break;
    case Kind::None:
        break;
    }
}

void Game::codeEndWin(const Verdict &v)
{
    addCoins();
    resetInv();
    for (const QString &id : v.finishers) {
        if (Hero *h = hero(id))
            h->setIsAtEndField(false);
    }
    Hero *finisher = hero(v.hero);
    if (!v.animation || !finisher) {
        win(QString());
        return;
    }
    setEndAnimationPlaying(true);
    const quint64 run = m_runId;
    m_parts.field.animations->metaFieldAnimation(finisher->currentPosition()).then([this, run](const QVariant &) {
        if (run != m_runId)
            return QVariant();
        setEndAnimationPlaying(false);
        win(QString());
        return QVariant();
    });
}

void Game::inventoriesMiddleware(const QVariantMap &record)
{
    const RecordType type = recordTypeOf(record);
    const auto inventoryOf = [this](const QString &id) { return inventory(int(kHeroIds.indexOf(id))); };
    if (type == RecordType::EquipmentUpdated || type == RecordType::ItemTaken) {
        if (EquipmentModel *inventory = inventoryOf(record.value(u"robot"_s).toString()))
            inventory->equipmentMiddleware(record);
    } else if (type == RecordType::EquipmentTransfer) {
        const QString item = record.value(u"item"_s).toString();
        const auto updated = [&item](const QVariant &count) {
            QVariantMap r = typedRecord(RecordType::EquipmentUpdated);
            r.insert(u"data"_s, QVariantList{QVariantMap{{u"item"_s, item}, {u"count"_s, count}}});
            return r;
        };
        if (EquipmentModel *from = inventoryOf(record.value(u"robotFrom"_s).toString()))
            from->equipmentMiddleware(updated(0));
        if (EquipmentModel *to = inventoryOf(record.value(u"robotTo"_s).toString()))
            to->equipmentMiddleware(updated(record.value(u"count"_s)));
    }
}

void Game::retry()
{
    m_parts.navigation.reloadLevel();
}

void Game::resetBoardAndRetry()
{
    // The heroes back on their start fields, then the level again with the program kept.
    m_parts.field.panel->refresh();
    m_parts.field.panel->reset();
    retry();
}

void Game::afterFailure(Promise dialog, bool afterFail, bool repairButton, std::function<void()> beforeRetry)
{
    const quint64 run = m_runId;
    const auto retryThisRun = [this, run, beforeRetry](const QVariant &) {
        if (run != m_runId)
            return QVariant();
        if (beforeRetry)
            beforeRetry();
        resetBoardAndRetry();
        return QVariant();
    };
    dialog.then([this, run, afterFail, repairButton, retryThisRun](const QVariant &answer) {
        if (run != m_runId)
            return QVariant();
        m_parts.navigation.switchGameplayState(0, afterFail);
        if (repairButton)
            m_parts.navigation.showRepairCodeButton().then(retryThisRun);
        else
            retryThisRun(answer);
        return QVariant();
    });
}

void Game::descriptedError(const QString &description, const QString &heroId)
{
    afterFailure(m_parts.dialogs.showError(description, heroId), true, true);
}

void Game::darkness()
{
    afterFailure(m_parts.dialogs.showGameOver(outcomeCauseName(OutcomeCause::Darkness)), true, false);
}

void Game::tooLongCode()
{
    afterFailure(m_parts.dialogs.showErrorTooLongCode(), false, false);
}

void Game::unfinished(const QString &reason, const QStringList &clearNotCollectAll)
{
    std::function<void()> clear;
    if (!clearNotCollectAll.isEmpty()) {
        clear = [this, clearNotCollectAll] {
            for (const QString &id : clearNotCollectAll) {
                if (Hero *h = hero(id))
                    h->setNotCollectAll(false);
            }
            resetInv();
        };
    }
    afterFailure(m_parts.dialogs.showGameOver(reason), true, true, std::move(clear));
}

void Game::win(const QString &winner)
{
    m_parts.blocks.clearSelection();
    Navigation *nav = &m_parts.navigation;
    const quint64 run = m_runId;
    if (nav->runFromEditor()) {
        m_parts.dialogs.showWinOnlyReturn().then([this, nav, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            resetBoardAndRetry();
            nav->switchGameplayState(0, false);
            return QVariant();
        });
        return;
    }
    const QString program = engineProgramText();
    if (!multiMode())
        saveProgram(program);
    keepWinningProgram(program);
    openWinDialog(m_parts.dialogs.showWin(winner));
}

void Game::winGhost(int percent)
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(engineProgramText());
    openWinDialog(m_parts.dialogs.showWinGhost(percent));
}

void Game::draw()
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(engineProgramText());
    openWinDialog(m_parts.dialogs.showDraw());
}

void Game::keepWinningProgram(const QString &program)
{
    setBackupCode(program);
    m_parts.engine.stop();
}

void Game::backToTheWonLevel()
{
    putProgram(m_backupCode);
    setBackupCode({});
    resetBoardAndRetry();
    // Back to the edit view, where the ruler and the help button are offered again.
    m_parts.navigation.switchGameplayState(0, false);
}

void Game::setBackupCode(const QString &program)
{
    if (program == m_backupCode)
        return;
    m_backupCode = program;
    emit backupCodeChanged();
}

void Game::openWinDialog(Promise dialog)
{
    const quint64 run = m_runId;
    dialog.then(
        [this, run](const QVariant &next) {
            if (run == m_runId && next.toBool())
                nextLevel();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            m_parts.engine.stop();
            setBackupCode({});
            m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

void Game::nextLevel()
{
    Navigation *nav = &m_parts.navigation;
    markLevelFinished();
    setBackupCode({});
    const int following = nav->levelIndex() + 1;
    nav->setLevelIndex(following);
    nav->showLoading(following, true);
    m_parts.field.panel->refresh();
    nav->switchGameplayState(0, false);
}

void Game::lose(Promise dialog)
{
    m_parts.blocks.clearSelection();
    m_parts.engine.stop();
    const quint64 run = m_runId;
    dialog.then(
        [this, run](const QVariant &) {
            if (run != m_runId)
                return QVariant();
            resetBoardAndRetry();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run == m_runId)
                m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

} // namespace plunio
