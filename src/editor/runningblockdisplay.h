#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantMap>

namespace plunio {

class BlockList;
class BlocksController;
class EditorController;
class ModeBar;
class OpenProgram;
class ProgramStrips;

// The running-block display: during a run each engine record passes here (after the outcome
// rules). It marks the running block of each of the three strips, lets the main strip follow a
// called function and come back, and, with more than three events, hands the strip of an event
// that ended to the next event that starts.
class RunningBlockDisplay : public QObject
{
    Q_OBJECT
    // Events that ended while no more than three events exist (the strips keep them).
    Q_PROPERTY(int finishedEventCount READ finishedEventCount NOTIFY finishedEventCountChanged)
public:
    RunningBlockDisplay(EditorController &editor, BlocksController &blocks, ProgramStrips &strips, ModeBar &modeBar,
                        OpenProgram &open, QObject *parent = nullptr);

    // One record of the run ({type, id} or {type, name}); other types are ignored.
    void handle(const QVariantMap &record);
    // A run starts: no call is followed and no event's strip waits to be handed on.
    void startRun();
    // The lists the main strip returns to when the followed calls end (outermost first).
    QList<BlockList *> prevModel() const;
    void clearPrevModel() { m_prevModel.clear(); }
    int finishedEventCount() const { return m_finishedEventCount; }

signals:
    void finishedEventCountChanged();

private:
    void accid(int id);
    void startFunction(const QString &name);
    void endFunction();
    void startEvent(int id);
    void endEvent(int id);
    BlockList *eventList(int eventId) const;

    EditorController &m_editor;
    BlocksController &m_blocks;
    ProgramStrips &m_strips;
    ModeBar &m_modeBar;
    OpenProgram &m_open;
    QList<QPointer<BlockList>> m_prevModel;
    int m_finishedEventCount = 0;
};

} // namespace plunio
