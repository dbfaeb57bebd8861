// What follows an outcome: its dialog, the repair button, the retry, the next level.
#include "game/outcomefollowups.h"

#include "board/cellanimations.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/hero.h"
#include "dialogs/rundialogs.h"
#include "editor/blockscontroller.h"
#include "engine/outcome.h"
#include "engine/queueengine.h"
#include "engine/recordtypes.h"
#include "game/gamerecords.h"
#include "game/levelsession.h"
#include "game/networkrole.h"
#include "game/playfield.h"
#include "game/progresskeeper.h"
#include "game/runstate.h"
#include "game/steprunner.h"
#include "screens/navigation.h"

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

// Three sources are wired into this object: engine records through the middleware, the runner's
// signals, and the dialogs' answers. The dialog set must outlive it, since the destructor still
// calls it.
OutcomeFollowUps::OutcomeFollowUps(const GameParts &parts, RunState &run, LevelSession &session, ProgressKeeper &keeper,
                                   QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_run(run)
    , m_session(session)
    , m_keeper(keeper)
    , m_rules(*parts.field.panel, parts.network)
{
    m_parts.engine.setTaskMiddlewares({[this](const QVariant &record) { normalGameMiddleware(record); }});
    // The lambda gets no record from the clock's end, so a CodeEnded one is built here and judged
    // like one that came from the engine.
    connect(&m_parts.runner, &StepRunner::clockCounterEnd, this,
            [this] { follow(m_rules.judge(typedRecord(RecordType::CodeEnded), m_run.isActive(), m_parts.runner.running())); });
    connect(&m_parts.runner, &StepRunner::tickRejected, this, &OutcomeFollowUps::stepFailed);

    RunDialogs::Answers answers;
    // Both leave the level as the win left it on the screen: the winning program back in the
    // engine and on the strip, the heroes on their start fields, ready to play again.
    answers.levelListChosen = [this] {
        m_keeper.markLevelFinished();
        backToTheWonLevel();
        m_parts.navigation.showLevelList();
    };
    // A host's unfinished dialog, once confirmed, starts the level again by itself.
    answers.hostLevelReload = [this] { resetBoardAndRetry(); };
    answers.winClosed = [this] {
        m_keeper.markLevelFinished();
        backToTheWonLevel();
    };
    m_parts.dialogs.setAnswers(std::move(answers));
}

OutcomeFollowUps::~OutcomeFollowUps()
{
    // The dialog set may outlive the game; its answers must not reach a destroyed one.
    m_parts.dialogs.setAnswers({});
}

// A record passes the outcome rules first, then the running-block display if a game runs and a
// block path is set. The inventories get it last, whatever the verdict was.
void OutcomeFollowUps::normalGameMiddleware(const QVariant &value)
{
    const QVariantMap record = value.toMap();
    follow(m_rules.judge(record, m_run.isActive(), m_parts.runner.running()));
    if (m_parts.blocks.gameRunning() && m_parts.blockPath)
        m_parts.blockPath(record);
    inventoriesMiddleware(record);
}

// An announcement can come without an outcome, as when one hero drops out and the run goes on. It
// waits for the water animation if the verdict asks for that and the hero is found.
void OutcomeFollowUps::announce(const Verdict &verdict)
{
    if (verdict.announcement.isEmpty())
        return;
    Hero *h = verdict.announceAfterWater ? m_parts.field.hero(verdict.hero) : nullptr;
    if (!h) {
        networkrole::sendToClients(m_parts.network, verdict.announcement);
        return;
    }
    const quint64 run = m_run.id();
    const QString message = verdict.announcement;
    m_parts.field.animations->waterFieldAnimation(h->currentPosition(), verdict.hero).then([this, run, message](const QVariant &) {
        if (run == m_run.id())
            networkrole::sendToClients(m_parts.network, message);
        return QVariant();
    });
}

// Announcing comes first because a verdict without an outcome may still have something to tell the
// clients. takeOutcome is the gate after that: when it refuses, nothing below runs and no dialog
// opens.
void OutcomeFollowUps::follow(const Verdict &v)
{
    announce(v);
    if (v.outcome.isNone() || !m_run.takeOutcome(v.outcome))
        return;
    using Kind = Outcome::Kind;
    switch (v.outcome.kind) {
    case Kind::WrongCode:
        if (v.resetInventories)
            resetInv();
        if (Hero *h = v.animation ? m_parts.field.hero(v.hero) : nullptr) {
            m_run.setEndAnimationPlaying(true);
            const quint64 run = m_run.id();
            m_parts.field.animations->waterFieldAnimation(h->currentPosition(), v.hero).then([this, run, v](const QVariant &) {
                // Returning before the flag is touched keeps an old animation from clearing the
                // flag of a newer run or opening an error over it.
                if (run != m_run.id())
                    return QVariant();
                m_run.setEndAnimationPlaying(false);
                descriptedError(v.description, v.hero);
                return QVariant();
            });
        } else {
            descriptedError(v.description, v.hero);
        }
        break;
    case Kind::Unfinished:
        // Darkness shares the Unfinished kind and is told apart by its cause alone; it leads to a
        // retry without the repair button.
        if (outcomeCauseOf(v.outcome.cause) == OutcomeCause::Darkness)
            darkness();
        else
            unfinished(v.outcome.cause, v.finishers);
        break;
    case Kind::TooLongCode:
        tooLongCode();
        break;
    case Kind::Win:
        // A win found by codeEnd first earns coins and may play an animation, whereas other wins
        // go straight to the dialog with their winner.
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

void OutcomeFollowUps::codeEndWin(const Verdict &v)
{
    m_keeper.addCoins();
    resetInv();
    // codeEnd takes this flag, together with the position, as proof of a finish, so it is cleared
    // to keep it from counting again in a later run.
    for (const QString &id : v.finishers) {
        if (Hero *h = m_parts.field.hero(id))
            h->setIsAtEndField(false);
    }
    Hero *finisher = m_parts.field.hero(v.hero);
    if (!v.animation || !finisher) {
        win(QString());
        return;
    }
    m_run.setEndAnimationPlaying(true);
    const quint64 run = m_run.id();
    m_parts.field.animations->metaFieldAnimation(finisher->currentPosition()).then([this, run](const QVariant &) {
        if (run != m_run.id())
            return QVariant();
        m_run.setEndAnimationPlaying(false);
        win(QString());
        return QVariant();
    });
}

// Updates and pickups go unchanged to the inventory of the hero they name. A transfer is split
// into two made-up updates, one for the giver with count 0 and one for the receiver with the
// record's count: a transfer with count 3 sends out 0 and 3.
void OutcomeFollowUps::inventoriesMiddleware(const QVariantMap &record)
{
    const RecordType type = recordTypeOf(record);
    const auto inventoryOf = [this](const QString &id) { return m_parts.field.inventory(int(kHeroIds.indexOf(id))); };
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

void OutcomeFollowUps::stepFailed(const QVariant &reason)
{
    // A rejected tick without a reason is the program's end, already judged by its record.
    if (!reason.isValid() || reason.isNull())
        return;
    const QVariantMap record = reason.toMap();
    // The reason is either a record map, whose type names the error, or plain text, which turns
    // into an empty map and is then used as it stands.
    const QString type = record.isEmpty() ? reason.toString() : typeOf(record);
    if (m_run.takeOutcome({Outcome::Kind::WrongCode, type}))
        descriptedError(type, robotOf(record));
}

void OutcomeFollowUps::resetInv()
{
    for (int i = 0; i < 3; ++i) {
        m_parts.navigation.setInventoryVisible(kHeroIds.at(i), false);
        if (EquipmentModel *carried = m_parts.field.inventory(i))
            carried->clear();
    }
}

void OutcomeFollowUps::retry()
{
    m_parts.navigation.reloadLevel();
}

void OutcomeFollowUps::resetBoardAndRetry()
{
    // The heroes back on their start fields, then the level again with the program kept.
    m_parts.field.panel->refresh();
    m_parts.field.panel->reset();
    retry();
}

// The steps form a chain: dialog answered, gameplay state switched, repair button answered if
// asked for, beforeRetry, then the board reset and the level reloaded. The run id is checked after
// both waits, since a new run may begin during either and must not be reset by the old one's
// dialog.
void OutcomeFollowUps::afterFailure(Promise dialog, bool afterFail, bool repairButton, std::function<void()> beforeRetry)
{
    const quint64 run = m_run.id();
    const auto retryThisRun = [this, run, beforeRetry](const QVariant &) {
        if (run != m_run.id())
            return QVariant();
        if (beforeRetry)
            beforeRetry();
        resetBoardAndRetry();
        return QVariant();
    };
    dialog.then([this, run, afterFail, repairButton, retryThisRun](const QVariant &answer) {
        if (run != m_run.id())
            return QVariant();
        m_parts.navigation.switchGameplayState(0, afterFail);
        if (repairButton)
            m_parts.navigation.showRepairCodeButton().then(retryThisRun);
        else
            retryThisRun(answer);
        return QVariant();
    });
}

void OutcomeFollowUps::descriptedError(const QString &description, const QString &heroId)
{
    afterFailure(m_parts.dialogs.showError(description, heroId), true, true);
}

void OutcomeFollowUps::darkness()
{
    afterFailure(m_parts.dialogs.showGameOver(outcomeCauseName(OutcomeCause::Darkness)), true, false);
}

void OutcomeFollowUps::tooLongCode()
{
    afterFailure(m_parts.dialogs.showErrorTooLongCode(), false, false);
}

void OutcomeFollowUps::unfinished(const QString &reason, const QStringList &clearNotCollectAll)
{
    // An empty list leaves this function empty, and afterFailure then skips it. Otherwise the
    // flags are cleared just before the board is reset, so that codeEnd does not read this run's
    // notCollectAll in the next one.
    std::function<void()> clear;
    if (!clearNotCollectAll.isEmpty()) {
        clear = [this, clearNotCollectAll] {
            for (const QString &id : clearNotCollectAll) {
                if (Hero *h = m_parts.field.hero(id))
                    h->setNotCollectAll(false);
            }
            resetInv();
        };
    }
    afterFailure(m_parts.dialogs.showGameOver(reason), true, true, std::move(clear));
}

void OutcomeFollowUps::win(const QString &winner)
{
    m_parts.blocks.clearSelection();
    Navigation *nav = &m_parts.navigation;
    const quint64 run = m_run.id();
    // A run from the editor ends here: its program is neither saved nor kept as a backup, and the
    // board is reset once the dialog is answered.
    if (nav->runFromEditor()) {
        m_parts.dialogs.showWinOnlyReturn().then([this, nav, run](const QVariant &) {
            if (run != m_run.id())
                return QVariant();
            resetBoardAndRetry();
            nav->switchGameplayState(0, false);
            return QVariant();
        });
        return;
    }
    // Read before keepWinningProgram stops the engine, and used both for the saved copy and for
    // the backup. In two-player mode saveProgram is skipped.
    const QString program = m_session.engineProgramText();
    if (!networkrole::multiMode(m_parts.network))
        m_keeper.saveProgram(program);
    keepWinningProgram(program);
    openWinDialog(m_parts.dialogs.showWin(winner));
}

void OutcomeFollowUps::winGhost(int percent)
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(m_session.engineProgramText());
    openWinDialog(m_parts.dialogs.showWinGhost(percent));
}

void OutcomeFollowUps::draw()
{
    m_parts.blocks.clearSelection();
    keepWinningProgram(m_session.engineProgramText());
    openWinDialog(m_parts.dialogs.showDraw());
}

// This must come before the win dialog opens, because the dialog's close and level-list answers
// put the backup back.
void OutcomeFollowUps::keepWinningProgram(const QString &program)
{
    m_session.setBackupCode(program);
    m_parts.engine.stop();
}

void OutcomeFollowUps::backToTheWonLevel()
{
    // The program is put back before the backup is cleared, and both happen before the reload, so
    // the level starts again with the winning program.
    m_session.putProgram(m_session.backupCode());
    m_session.setBackupCode({});
    resetBoardAndRetry();
    // Back to the edit view, where the ruler and the help button are offered again.
    m_parts.navigation.switchGameplayState(0, false);
}

// Resolved with true, the dialog leads to the next level. Resolved with false, it does nothing
// here, since closing and the level list have their own answers set in the constructor. Rejected,
// it stops the engine, drops the backup and opens the main menu.
void OutcomeFollowUps::openWinDialog(Promise dialog)
{
    const quint64 run = m_run.id();
    dialog.then(
        [this, run](const QVariant &next) {
            if (run == m_run.id() && next.toBool())
                nextLevel();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run != m_run.id())
                return QVariant();
            m_parts.engine.stop();
            m_session.setBackupCode({});
            m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

void OutcomeFollowUps::nextLevel()
{
    Navigation *nav = &m_parts.navigation;
    // Marked while levelIndex still names the level just won. The index then goes up by one, from
    // 4 to 5 for instance, and the backup is dropped so that the old program is not put back in
    // the new level.
    m_keeper.markLevelFinished();
    m_session.setBackupCode({});
    const int following = nav->levelIndex() + 1;
    nav->setLevelIndex(following);
    nav->showLoading(following, true);
    m_parts.field.panel->refresh();
    nav->switchGameplayState(0, false);
}

// The caller has already opened the dialog while building the argument, so the engine stops after
// that. A resolved dialog restarts the level, a rejected one leads to the main menu.
void OutcomeFollowUps::lose(Promise dialog)
{
    m_parts.blocks.clearSelection();
    m_parts.engine.stop();
    const quint64 run = m_run.id();
    dialog.then(
        [this, run](const QVariant &) {
            if (run != m_run.id())
                return QVariant();
            resetBoardAndRetry();
            return QVariant();
        },
        [this, run](const QVariant &) {
            if (run == m_run.id())
                m_parts.navigation.showMainMenu();
            return QVariant();
        });
}

} // namespace plunio
