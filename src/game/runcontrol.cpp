// Run control: starting a run, its ticks, and the events started during a run.
#include "game/game.h"

#include "editor/codeeditor.h"
#include "editor/openprogram.h"
#include "editor/programstrips.h"
#include "editor/runningblockdisplay.h"
#include "editor/blocklistset.h"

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
#include "engine/eventtypes.h"
#include "engine/heros.h"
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

bool Game::isRunning() const { return m_parts.runner.running(); }

void Game::setTicking(bool on)
{
    m_parts.runner.setRunning(on);
}

void Game::setEndAnimationPlaying(bool on)
{
    m_endAnimationPlaying = on;
    updateEditorLock();
}

void Game::updateEditorLock()
{
    m_parts.blocks.setGameRunning(m_parts.runner.running() || m_endAnimationPlaying);
}

bool Game::play()
{
    settleMergedProgram();
    QueueEngine *engine = &m_parts.engine;
    if (m_parts.runner.running())
        return false;
    if (engine->isAnyEmptyBlock())
        return false;
    bool anyBlocks = false;
    for (const QVariant &entry : engine->serialize().value(u"eventsLoop"_s).toArray().toVariantList()) {
        for (const QVariant &main : entry.toMap().value(u"events"_s).toList())
            anyBlocks = anyBlocks || !engine->getBlockById(main.toInt()).toMap().value(u"queue"_s).toList().isEmpty();
    }
    if (!anyBlocks)
        return false;
    runClicked();
    return true;
}

void Game::runClicked()
{
    // A run plays the merged program whole.
    settleMergedProgram();
    if (isServer())
        sendToClients(m_parts.network->getSwitchToGameplayScreenMessage());
    QList<int> strips;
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
    if (m_ghostMode && !isClient()) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->initProperty(ghost->id());
    }
}

void Game::boardClicked()
{
    if (m_ghostMode && !isClient() && !m_parts.runner.running()) {
        for (Ghost *ghost : m_parts.field.panel->getGhosts())
            ghost->start(ghost->id());
    }
    startEventsOnBoardClick();
}

void Game::run()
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
    m_lastOutcome.clear();
    m_runActive = true;
    ++m_runId;
    setTicking(true);
}

Promise Game::makeStep()
{
    BoardPanel *panel = m_parts.field.panel.get();
    panel->updateOpponents();
    Promise tick = m_parts.engine.runEventsLoops(m_parts.runner.events()).thenAsync([panel](const QVariant &) {
        return panel->updateFields();
    });
    // A step that never settles would leave the child before a frozen board: after a generous
    // bound the run stops. A stalled or sleeping computer is not the program's fault, so the
    // child is told the run was interrupted, never that the program is wrong, and keeps it.
    const quint64 run = m_runId;
    Scheduler *scheduler = &m_parts.scheduler;
    const auto watchdog = scheduler->after(kStepTimeoutMs, [this, tick, run] {
        const QString cause = outcomeCauseName(OutcomeCause::StepTimeout);
        if (tick.isPending() && run == m_runId && takeOutcome({Outcome::Kind::Unfinished, cause}))
            unfinished(cause, {});
    });
    return tick.finally([scheduler, watchdog] { scheduler->cancel(watchdog); });
}

void Game::stepFailed(const QVariant &reason)
{
    // A rejected tick without a reason is the program's end, already judged by its record.
    if (!reason.isValid() || reason.isNull())
        return;
    const QVariantMap record = reason.toMap();
    const QString type = record.isEmpty() ? reason.toString() : typeOf(record);
    if (takeOutcome({Outcome::Kind::WrongCode, type}))
        descriptedError(type, robotOf(record));
}

void Game::startEventType(const QString &type)
{
    m_parts.engine.runEventType(type);
    m_parts.engine.restartType(type);
    m_parts.runner.appendEvent(type);
}

void Game::sendMessageEvent(const QString &messageType, const QString &note)
{
    for (int i = 0; i < 3; ++i) {
        const QString type = EventType::message(messageType, kHeroIds.at(i)).toString();
        if (!m_parts.engine.hasEventType(type))
            continue;
        if (EquipmentModel *carried = inventory(i); carried && !note.isEmpty())
            carried->equipmentMiddleware({{u"type"_s, recordTypeName(RecordType::ItemTaken)}, {u"data"_s, note}});
        startEventType(type);
    }
}

void Game::startEventsOnBoardClick()
{
    for (const QString &id : kHeroIds) {
        const QString type = EventType::click(id).toString();
        if (m_parts.engine.hasEventType(type))
            startEventType(type);
    }
}

void Game::setLevelCovered(bool covered)
{
    m_parts.runner.setPaused(covered);
    m_parts.dialogs.setHeld(covered);
}

void Game::levelLeft()
{
    const bool unsettled = m_runActive || m_parts.runner.running() || m_parts.blocks.gameRunning()
                           || m_parts.dialogs.hasWaiting();
    m_parts.dialogs.dropWaiting();
    if (!unsettled)
        return;
    retry();
    m_parts.navigation.switchGameplayState(0, false);
}

void Game::sendCollisionMessage(const QString &character, const QVariantMap &field)
{
    const QString type = EventType::collision(field.value(u"item"_s).toString(), character).toString();
    if (m_parts.engine.hasEventType(type))
        startEventType(type);
}

} // namespace plunio
