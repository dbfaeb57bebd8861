#pragma once

#include "engine/promise.h"
#include "game/gameparts.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class LevelSession;
class OutcomeFollowUps;
class ProgramEditing;
class RunState;

// Run control: Play and its checks, the run started and driven tick by tick through the step
// timer, every task dispatched to its hero, the events started during a run (messages,
// collisions, board clicks), a level covered or left while a run is on.
class RunControl : public QObject
{
public:
    // Longest a tick may take to settle before the run is stopped as interrupted (ms).
    static constexpr int kStepTimeoutMs = 30000;

    RunControl(const GameParts &parts, RunState &run, ProgramEditing &editing, const LevelSession &session,
               OutcomeFollowUps &followUps, QObject *parent = nullptr);

    // Play: refused (false) while the program holds an empty block or no event has blocks.
    bool play();
    // Play after the screen switcher's checks: clients told, strips filled, run started, ghosts
    // readied.
    void runClicked();
    // The board was clicked: ghosts start their paths (no run on), click events start.
    void boardClicked();
    // Starts the run (no checks).
    void run();
    // Steps every running event loop once, then the moving things of the board.
    Promise makeStep();
    // Something the child has to answer lies over the level: the run takes no step and its
    // outcome's dialog waits until it is gone.
    void setLevelCovered(bool covered);
    // The child left the level: a run still going, or one whose outcome is still to be shown,
    // ends as Stop ends it, without a dialog.
    void levelLeft();
    // Events started during a run.
    void sendMessageEvent(const QString &messageType, const QString &note = QString());
    void startEventsOnBoardClick();
    void sendCollisionMessage(const QString &character, const QVariantMap &field);

private:
    void wire();
    // Starts the event loops of `type` during a run; they join it from the next tick.
    void startEventType(const QString &type);

    GameParts m_parts;
    RunState &m_run;
    ProgramEditing &m_editing;
    const LevelSession &m_session;
    OutcomeFollowUps &m_followUps;
};

} // namespace plunio
