// Run control: starting a run, its ticks, and the events started during a run.
#include "game/runcontrol.h"

#include "board/boardmodel.h"
#include "board/recordlistmodel.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/openprogram.h"
#include "editor/programstrips.h"
#include "editor/runningblockdisplay.h"
#include "editor/twoplayerlink.h"
#include "engine/eventtypes.h"
#include "engine/outcome.h"
#include "engine/queueengine.h"
#include "engine/recordtypes.h"
#include "engine/scheduler.h"
#include "game/gamerecords.h"
#include "game/levelsession.h"
#include "game/networkrole.h"
#include "game/outcomefollowups.h"
#include "game/playfield.h"
#include "game/programediting.h"
#include "game/runstate.h"
#include "game/steprunner.h"
#include "screens/navigation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

// The run state, editing, session and follow-ups are held by reference, so they have to outlive
// this object.
RunControl::RunControl(const GameParts &parts, RunState &run, ProgramEditing &editing, const LevelSession &session,
                       OutcomeFollowUps &followUps, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_run(run)
    , m_editing(editing)
    , m_session(session)
    , m_followUps(followUps)
{
    wire();
}

void RunControl::wire()
{
    QueueEngine *engine = &m_parts.engine;
    // The panel's dispatcher is fetched once, at wiring; the hero itself is looked up when a task
    // runs, so the check follows the heroes the level has at that moment.
    const TaskDispatcher heroes = m_parts.field.panel->dispatcher();
    const PlayField *field = &m_parts.field;
    engine->setDispatcher([field, heroes](const QVariant &action) -> TaskRunner {
        const TaskRunner perform = heroes(action);
        return [field, perform](SettleFunction resolve, SettleFunction reject, const QVariantMap &context,
                                const QVariantMap &globals) {
            const QString id = context.value(u"character"_s).toString();
            // A task whose context names no character belongs to the main hero.
            const QString character = id.isEmpty() ? u"main"_s : id;
            if (!field->hero(character)) {
                // A hero block for a hero the level does not place: a wrong action, so that
                // the run ends with its dialog instead of skipping on silently.
                resolve(QVariantMap{{u"type"_s, recordTypeName(RecordType::WrongAction)}, {u"robot"_s, character},
                                    {u"data"_s, u"NO_HERO"_s}});
                return;
            }
            // The dispatcher may have no runner for an action. The task is then rejected, while
            // the missing hero above is resolved with a wrong-action record.
            if (!perform) {
                reject(QVariantMap{{u"type"_s, recordTypeName(RecordType::WrongAction)}, {u"robot"_s, character}});
                return;
            }
            perform(std::move(resolve), std::move(reject), context, globals);
        };
    });

    // The end of the code stops the ticks and empties both event lists, but leaves the run active,
    // so an outcome can still be taken for it. When the timer is already stopped there is nothing
    // to do.
    connect(engine, &QueueEngine::codeEnded, this, [this] {
        if (!m_parts.runner.running())
            return;
        m_run.setTicking(false);
        m_parts.engine.clearRunningEvents();
        m_parts.runner.setEvents({});
    });

    m_parts.runner.setMakeStep([this] { return makeStep(); });
    // The signal connected below reports later changes alone, so the starting speed is set by
    // hand, here for the timer and further down for the heroes' environment.
    m_parts.runner.setInterval(m_parts.editor.robotSpeed());
    connect(&m_parts.editor, &EditorController::robotSpeedChanged, this, [this] {
        m_parts.runner.setInterval(m_parts.editor.robotSpeed());
        m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    });
    connect(&m_parts.runner, &StepRunner::stepCounterChanged, this, [this] {
        m_parts.navigation.setStepCounter(m_parts.runner.stepCounter());
    });

    m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    m_parts.field.environment->setMessageHook(
        [this](const QString &type, const QString &note) { sendMessageEvent(type, note); });
    m_parts.field.environment->setCollisionHook(
        [this](const QString &hero, const QVariantMap &field) { sendCollisionMessage(hero, field); });

    if (m_parts.network) {
        // The heroes report failed actions the host's way while the role is set.
        const auto followRole = [this] { m_parts.field.environment->setIsServer(m_parts.network->isServer()); };
        // Called once for the role as it is now, then again whenever the link's type changes.
        followRole();
        connect(m_parts.network, &TwoPlayerLink::typeChanged, this, followRole);
    }
}

bool RunControl::play()
{
    // Merging is settled before the checks, so that they judge the program that would run.
    // runClicked() settles it again because it can also be reached without passing through here.
    m_editing.settleMergedProgram();
    QueueEngine *engine = &m_parts.engine;
    if (m_parts.runner.running())
        return false;
    if (engine->isAnyEmptyBlock())
        return false;
    bool anyBlocks = false;
    // One event block with a non-empty queue is enough. For an entry whose "events" are [3, 7],
    // where block 3 has an empty queue and block 7 holds two blocks, the result is true and stays
    // true for the rest of the walk.
    for (const QVariant &entry : engine->serialize().value(u"eventsLoop"_s).toArray().toVariantList()) {
        for (const QVariant &main : entry.toMap().value(u"events"_s).toList())
            anyBlocks = anyBlocks || !engine->getBlockById(main.toInt()).toMap().value(u"queue"_s).toList().isEmpty();
    }
    if (!anyBlocks)
        return false;
    runClicked();
    return true;
}

void RunControl::runClicked()
{
    // A run plays the merged program whole.
    m_editing.settleMergedProgram();
    // A server sends its clients to the gameplay screen before its own run starts.
    if (networkrole::isServer(m_parts.network))
        networkrole::sendToClients(m_parts.network, m_parts.network->getSwitchToGameplayScreenMessage());
    QList<int> strips;
    // At most three strips are shown: 2 events give rows 0 and 1, and 5 events give rows 0, 1 and
    // 2.
    for (int row = 0; row < std::min(3, m_parts.editor.events()->count()); ++row)
        strips << row;
    m_parts.navigation.showEventStrips(strips);
    if (m_parts.code) {
        // The strips show the first three programs; no call is followed and no strip is handed on.
        m_parts.code->running().startRun();
        // The first program is the open one from now on: shown in the main strip during the
        // run and the one edited after it.
        m_parts.code->openProgram().openEvent(0);
        for (int row = 0; row < 3; ++row)
            m_parts.code->strips().setStrip(row, m_parts.editor.eventLists()->list(row));
    }
    run();
    // The ghosts are readied after run() has begun the run; a network client leaves them alone.
    if (m_session.ghostMode() && !networkrole::isClient(m_parts.network)) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->initProperty(ghost->id());
    }
}

void RunControl::boardClicked()
{
    // Ghosts set off from a click only while no run ticks, but the click events below are started
    // in either case.
    if (m_session.ghostMode() && !networkrole::isClient(m_parts.network) && !m_parts.runner.running()) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->start(ghost->id());
    }
    startEventsOnBoardClick();
}

// Everything the first tick reads is prepared before m_run.begin(), which arms the step timer: the
// random fields, the runner's event list and the engine's loops. Setting the list also drops types
// that were appended during an earlier run.
void RunControl::run()
{
    QueueEngine *engine = &m_parts.engine;
    m_parts.board.prepareRandomFields();
    QStringList events;
    for (const QString &id : kHeroIds)
        events << EventType::run(id).toString();
    m_parts.runner.setEvents(events);
    engine->prepareEventLoops();
    for (const QString &type : events)
        engine->runEventType(type);
    m_run.begin();
}

Promise RunControl::makeStep()
{
    BoardPanel *panel = m_parts.field.panel.get();
    // Opponents are updated before the program's loops run, and the fields after those loops have
    // settled. The tick handed back settles after the field update, so the next step cannot
    // overtake it.
    panel->updateOpponents();
    Promise tick = m_parts.engine.runEventsLoops(m_parts.runner.events()).thenAsync([panel](const QVariant &) {
        return panel->updateFields();
    });
    // A step that never settles would leave the child before a frozen board: after a generous
    // bound the run stops. A stalled or sleeping computer is not the program's fault, so the
    // child is told the run was interrupted, never that the program is wrong, and keeps it.
    const quint64 run = m_run.id();
    Scheduler *scheduler = &m_parts.scheduler;
    // The tests run from left to right, and takeOutcome() comes last because it ends the run. A
    // tick that has settled, or a run whose id has changed since, must not get that far.
    const auto watchdog = scheduler->after(kStepTimeoutMs, [this, tick, run] {
        const QString cause = outcomeCauseName(OutcomeCause::StepTimeout);
        if (tick.isPending() && run == m_run.id() && m_run.takeOutcome({Outcome::Kind::Unfinished, cause}))
            m_followUps.unfinished(cause, {});
    });
    // The timeout is cancelled whether the tick succeeds or fails, so finished steps leave no
    // timers behind.
    return tick.finally([scheduler, watchdog] { scheduler->cancel(watchdog); });
}

void RunControl::startEventType(const QString &type)
{
    m_parts.engine.runEventType(type);
    m_parts.engine.restartType(type);
    // makeStep() reads the runner's list at the start of a tick, so a type appended in the middle
    // of one is first run by the next.
    m_parts.runner.appendEvent(type);
}

void RunControl::sendMessageEvent(const QString &messageType, const QString &note)
{
    // The message is offered to the three heroes in turn, and one without a matching event is
    // passed over, note included.
    for (int i = 0; i < 3; ++i) {
        const QString type = EventType::message(messageType, kHeroIds.at(i)).toString();
        if (!m_parts.engine.hasEventType(type))
            continue;
        // The note is put into the inventory before the event starts, so the event's blocks can
        // find it there. An empty note hands over nothing.
        if (EquipmentModel *carried = m_parts.field.inventory(i); carried && !note.isEmpty())
            carried->equipmentMiddleware({{u"type"_s, recordTypeName(RecordType::ItemTaken)}, {u"data"_s, note}});
        startEventType(type);
    }
}

void RunControl::startEventsOnBoardClick()
{
    for (const QString &id : kHeroIds) {
        const QString type = EventType::click(id).toString();
        if (m_parts.engine.hasEventType(type))
            startEventType(type);
    }
}

void RunControl::setLevelCovered(bool covered)
{
    // Timer and dialogs are switched together: if only the timer were paused, an outcome already
    // decided could still open its dialog over whatever covers the level.
    m_parts.runner.setPaused(covered);
    m_parts.dialogs.setHeld(covered);
}

void RunControl::levelLeft()
{
    // This has to be worked out before dropWaiting(), since a dialog still waiting is one of the
    // signs that the run is unsettled.
    const bool unsettled = m_run.isActive() || m_parts.runner.running() || m_parts.blocks.gameRunning()
                           || m_parts.dialogs.hasWaiting();
    m_parts.dialogs.dropWaiting();
    if (!unsettled)
        return;
    // The retry follow-up takes the level back from the run, and then navigation's gameplay state
    // is switched. A level with nothing unsettled is left without either.
    m_followUps.retry();
    m_parts.navigation.switchGameplayState(0, false);
}

void RunControl::sendCollisionMessage(const QString &character, const QVariantMap &field)
{
    // The event is picked by the pair of the field's item and the hero that met it, so the same
    // item can have a different event for another hero.
    const QString type = EventType::collision(field.value(u"item"_s).toString(), character).toString();
    if (m_parts.engine.hasEventType(type))
        startEventType(type);
}

} // namespace plunio
