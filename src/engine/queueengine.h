#pragma once

#include "engine/interpreter.h"
#include "engine/programcommand.h"
#include "engine/programstore.h"
#include "engine/promise.h"
#include "engine/scheduler.h"
#include "engine/taskdispatcher.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

// The block-program engine: holds the child's program (numbered blocks, event loops, the
// parallel list), builds and edits it for the editor, loads and writes program documents, and
// runs it one tick at a time. A tick steps every running event loop once, highest loop id
// first, and its promise settles when all those steps have ended.
//
// The game controller gives it a dispatcher (who performs tasks) and middlewares (who hear
// every result record and engine record) from C++. Everything runs on the scheduler's thread.
class QueueEngine : public QObject
{
    Q_OBJECT
    // The block records of the program document loaded last, as they were given (the editor is
    // rebuilt from them); empty until a document is loaded.
    Q_PROPERTY(QVariantList deserializedBlocks READ deserializedBlocks NOTIFY deserializedChanged)
    // The event-loop records {id, events, type} of the document loaded last, as given.
    Q_PROPERTY(QVariantList deserializedEvents READ deserializedEvents NOTIFY deserializedChanged)
    // The event types allowed to step ("*" allows every type).
    Q_PROPERTY(QStringList runningEventTypes READ runningEventTypes NOTIFY runningEventTypesChanged)
    // Why the last step or load failed, in words; empty when none has failed.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    // Ticks in a row in which no event loop performs a hero action before the program is
    // judged runaway. A false condition, a loop pass or an empty while costs a tick without
    // acting; a program a child writes waits that way at most for a moving obstacle or an
    // enemy to pass (a dozen ticks or so), while 40 ticks end a program that never acts in
    // 16 seconds at the normal speed (8 at the fast one).
    static constexpr int kMaxIdleTicks = 40;

    explicit QueueEngine(Scheduler &scheduler, QObject *parent = nullptr);

    // Wiring from C++.
    void setDispatcher(TaskDispatcher dispatcher);
    void setTaskMiddlewares(QList<Middleware> middlewares);
    void addTaskMiddleware(Middleware middleware);

    // One tick over the event loops whose type is in types ("*": all). The promise resolves when
    // every started step has ended; it rejects with no value when no loop had work left (after
    // codeEnded and the CODE_ENDED record), and with a record {type: "ENGINE_ERROR", message,
    // loop} when a step failed (a hero action rejected, a condition that cannot be read, a
    // runaway loop ...).
    Promise runEventsLoops(const QStringList &types = {QStringLiteral("*")});

    // Loads a program document; returns "" on success, else why it was refused, in which case
    // the held program is left exactly as it was.
    QString deserialize(const QJsonObject &document);
    // The same for a document that ProgramStore::fromJson has read already, perhaps on another
    // thread: `read` is what it gave, `why` the reason it gave for nothing.
    QString deserialize(std::optional<ProgramStore> read, const QString &why, const QJsonObject &document);
    const ProgramStore &program() const { return m_store; }
    const QVariantMap &globals() const { return m_globals; }
    Interpreter &interpreter() { return m_interpreter; }

    // --- Program document ---
    // The held program as a document; on failure logs "Code save FAILED!" and returns {}.
    Q_INVOKABLE QJsonObject serialize() const;
    // Accepts a document as an object (QVariantMap, QJsonObject) or as JSON text.
    Q_INVOKABLE QString deserialize(const QVariant &document);
    Q_INVOKABLE QJsonObject getEmptyCode() const { return ProgramStore::emptyDocument(); }

    // --- Building (every operation returns the id of the outermost new block) ---
    Q_INVOKABLE int createTask(const QVariant &action);
    Q_INVOKABLE int createEmpty(const QVariant &action);
    // A new empty block that is not stored (it takes an id all the same).
    Q_INVOKABLE QVariantMap getEmptyBlock(const QVariant &action);
    Q_INVOKABLE int createVariable(const QString &name, const QVariant &value);
    Q_INVOKABLE int createRepeatLoop(const QVariant &repeats);
    Q_INVOKABLE int createRepeatLoopFromContext(const QString &name);
    Q_INVOKABLE int createWhileLoop(const QString &condition);
    Q_INVOKABLE int createContainer();
    // {ifId, elseId: null, id}
    Q_INVOKABLE QVariantMap createFieldCondition(const QString &condition);
    // {ifId, elseId, id}
    Q_INVOKABLE QVariantMap createFieldConditionIfElse(const QString &condition);
    Q_INVOKABLE QVariantMap createEquipmentCondition(const QString &condition);
    Q_INVOKABLE int createFunc(const QVariantList &contextVariables = {});
    Q_INVOKABLE int createFunctionContainer(const QVariantList &contextVariables = {});
    Q_INVOKABLE bool addBlockToLoop(int loopId, int blockId, int prevBlockId = -1, bool beforeBlock = false);
    Q_INVOKABLE bool addBlockToConditionIfById(int conditionId, int blockId);
    Q_INVOKABLE bool addBlockToConditionElseById(int conditionId, int blockId);

    // --- Fetching and storing ---
    // The block as a record (its run-time type name), or undefined.
    Q_INVOKABLE QVariant getBlockById(int id) const;
    Q_INVOKABLE QVariant getBlockByIfId(int id) const;
    // Replaces block id by the record; returns "" or why the record was refused.
    Q_INVOKABLE QString updateBlockById(const QVariantMap &block, int id);
    Q_INVOKABLE void deleteBlock(int blockId);
    Q_INVOKABLE void deleteFunction(int funId);
    Q_INVOKABLE bool isAnyEmptyBlock() const;
    // One edit of the held program (the editor's edits are all made so); "" on success, else
    // why it was refused, the program untouched. Revert takes back the edit applied last.
    QString apply(ProgramCommand &command);
    void revert(ProgramCommand &command);
    Q_INVOKABLE bool isAnyCopyOfFunction(int funcId) const;

    // --- Event loops ---
    Q_INVOKABLE int createEventLoop(const QString &type = QStringLiteral("RUN"));
    Q_INVOKABLE bool addBlockToEventsLoop(int id, int blockId);
    Q_INVOKABLE void editEvent(const QString &eventType, int eventId);
    Q_INVOKABLE void deleteEvent(int eventId);
    Q_INVOKABLE int getEventLoopCount() const { return int(m_store.eventLoops().size()); }
    Q_INVOKABLE bool hasEventType(const QString &type) const;

    // --- Running ---
    Q_INVOKABLE void prepareEventLoops();
    Q_INVOKABLE void restart() { prepareEventLoops(); }
    Q_INVOKABLE void runEventType(const QString &type);
    Q_INVOKABLE void clearRunningEvents();
    Q_INVOKABLE void removeContaining(const QString &text);
    Q_INVOKABLE void restartType(const QString &type);
    Q_INVOKABLE void restartFrom(const QString &name) { m_interpreter.restartFrom(name); }
    // Empties the blocks, the workspaces and the global variables and sets the block counter
    // back to 0; event loops, the parallel list and the running set stay.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void clearAll() { stop(); }

    // --- Global variables (what the heroes publish for conditions) ---
    Q_INVOKABLE QVariant getGlobalVariable(const QString &name) const { return m_globals.value(name); }
    Q_INVOKABLE void setGlobalVariable(const QString &name, const QVariant &value);
    Q_INVOKABLE void deleteGlobalVariable(const QString &name) { m_globals.remove(name); }
    Q_INVOKABLE void clearGlobalScope() { m_globals.clear(); }

    QVariantList deserializedBlocks() const { return m_deserializedBlocks.toVariantList(); }
    QVariantList deserializedEvents() const { return m_deserializedEvents.toVariantList(); }
    // The same records as they were read, without turning each into a variant.
    const QJsonArray &deserializedBlockRecords() const { return m_deserializedBlocks; }
    const QJsonArray &deserializedEventRecords() const { return m_deserializedEvents; }
    QStringList runningEventTypes() const { return m_types; }
    QString lastError() const { return m_lastError; }

signals:
    void codeEnded();
    // An edit was applied or taken back: the blocks it put, replaced or took out.
    void programEdited(const QList<int> &blocks);
    void lastBlock();
    // A step failed; the run cannot go on. message says why.
    void stepFailed(const QString &message);
    void deserializedChanged();
    void runningEventTypesChanged();
    void lastErrorChanged();

private:
    struct StepEnd {
        bool failed = false;
        QString message;
        bool acted = false; // the step performed a hero action
    };
    // Stops every loop after a tick without an action, once such ticks have come too often.
    std::optional<QString> idleTickFailure(bool acted, const QList<int> &loops);
    bool typeRuns(const QString &type) const;
    bool runnable(const EventLoop &loop) const;
    void restartLoop(EventLoop &loop);
    void stepLoop(int loopId, std::function<void(const StepEnd &)> done);
    void setLastError(const QString &message);
    // Logs and records why a document was refused; returns the message.
    QString refuseDocument(const QString &why);
    int createWithAction(EngineBlock::Kind kind, const QVariant &action);

    Scheduler &m_scheduler;
    ProgramStore m_store;
    QVariantMap m_globals;
    Interpreter m_interpreter;
    QStringList m_types;
    QStringList m_typesToReset;
    QJsonArray m_deserializedBlocks;
    QJsonArray m_deserializedEvents;
    QString m_lastError;
    int m_idleTicks = 0;
};

} // namespace plunio
