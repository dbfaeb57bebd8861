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
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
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
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showError(description, heroId), true, true);
}

void Game::darkness()
{
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showGameOver(u"DARKENSS"_s), true, false);
}

void Game::tooLongCode()
{
    m_parts.field.panel->setDontRefresh(true);
    afterFailure(m_parts.dialogs.showErrorTooLongCode(), false, false);
}

void Game::unfinished(const QString &reason, const QString &clearNotCollectAll)
{
    m_parts.field.panel->setDontRefresh(true);
    std::function<void()> clear;
    if (!clearNotCollectAll.isEmpty()) {
        clear = [this, clearNotCollectAll] {
            if (Hero *h = hero(clearNotCollectAll))
                h->setNotCollectAll(false);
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
    m_backupCode = program;
    emit backupCodeChanged();
    m_parts.engine.stop();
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
            m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

void Game::nextLevel()
{
    Navigation *nav = &m_parts.navigation;
    markLevelFinished();
    m_backupCode.clear();
    emit backupCodeChanged();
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
