#pragma once

#include "engine/outcome.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

class BlocksController;
class QueueEngine;
class StepRunner;

// The run of the open level: on from its start until its outcome or the next load; outcomes of
// other runs and second outcomes of one run are ignored. The step timer's flag is the one place
// that says the run ticks; the editor is locked while it does or its end animation plays.
class RunState : public QObject
{
    Q_OBJECT
public:
    RunState(StepRunner &runner, BlocksController &blocks, QueueEngine &engine, QObject *parent = nullptr);

    // A run is on (ticking).
    bool isRunning() const;
    // The run has no outcome yet.
    bool isActive() const { return m_runActive; }
    // Tells one run from the next: a continuation of a run left behind compares it.
    quint64 id() const { return m_runId; }
    // The outcome of the last run in short; empty while none has been decided since the last load.
    QString lastOutcome() const { return m_lastOutcome; }
    void clearOutcome() { m_lastOutcome.clear(); }

    // A new run starts ticking.
    void begin();
    // A level load: the run ends without an outcome, its end animation is cut off and its
    // continuations end nothing any more.
    void end();
    // One outcome per run: false (and nothing is to be shown) when the run already has one.
    bool takeOutcome(const Outcome &outcome);
    void setTicking(bool on);
    // An outcome's water or finish animation plays after its run; a level load ends it.
    void setEndAnimationPlaying(bool on);

signals:
    // The run's outcome was decided (before its dialog opens).
    void outcomeDecided(const QString &outcome);

private:
    // The editor's lock (every block widget off, the stop picture on Play), derived: a run is
    // going on or its end animation plays.
    void updateEditorLock();

    StepRunner &m_runner;
    BlocksController &m_blocks;
    QueueEngine &m_engine;
    bool m_runActive = false;
    bool m_endAnimationPlaying = false;
    quint64 m_runId = 0;
    QString m_lastOutcome;
};

} // namespace plunio
