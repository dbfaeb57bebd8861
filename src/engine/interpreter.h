#pragma once

#include "engine/programstore.h"
#include "engine/scheduler.h"
#include "engine/taskdispatcher.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plunio {

// Runs one step of an event's program: descends from the program through the containers in
// progress (each keeps its place in a workspace of its own) to the next block, and stops after
// one hero action, or after a container that finished without running anything. Variables
// take no step. Function calls run on working copies made when the call is reached.
class Interpreter
{
public:
    // Bounds that turn a runaway program into a clear failure instead of a hang.
    static constexpr int kMaxRunsWithoutStep = 10'000; // variable-only passes within one step
    static constexpr int kMaxCallDepth = 32;           // calls in progress inside one another
    static constexpr int kMaxDescentDepth = 400;       // containers in progress inside one another

    enum class Flow {
        Step,     // the step is over and the program has more to do
        Finished, // the program has finished
        Failed,   // a block failed (error says why); the workspaces on its path are dropped
        Aborted,  // the engine was stopped or reloaded while the step was under way
    };
    struct Result {
        Flow flow = Flow::Step;
        QString error;
        QVariant record;       // the failed task's rejection value, if a task failed
        bool performedTask = false;
    };
    using Done = std::function<void(const Result &)>;

    Interpreter(Scheduler &scheduler, ProgramStore &store, QVariantMap &globals);

    void setDispatcher(TaskDispatcher dispatcher) { m_dispatcher = std::move(dispatcher); }
    void setMiddlewares(QList<Middleware> middlewares) { m_middlewares = std::move(middlewares); }
    void addMiddleware(Middleware middleware) { m_middlewares.append(std::move(middleware)); }
    // Passes a record to every middleware, in list order.
    void emitRecord(const QVariant &record);

    // Runs one step of the program block programId (an event's "Main"); done is called once,
    // at once or after the hero action has settled.
    void runStep(int programId, Done done);

    // Drops the workspace name and every workspace below it (names that start with name + "_").
    void restartFrom(const QString &name);
    // Forgets every workspace and abandons the steps under way.
    void reset();
    bool hasWorkspace(const QString &name) const { return m_workspaces.count(name) > 0; }

private:
    using Context = std::shared_ptr<QVariantMap>;
    struct Workspace {
        int index = 0;
        int repeat = 0;     // completed passes of a counted loop
        QVariant count;     // the count of a counted loop, read when the workspace was made
        double countNumber = 0;
        Context context;
    };
    struct Frame {
        int containerId;
        QString workspace;
    };
    using Path = std::vector<Frame>;
    enum class Inner { Step, Finished, Failed, Aborted, Immediate, Pending };
    struct Descent {
        Path path;
        QString error;
        int calls = 0;
        quint64 generation = 0;
        Done done;
        int programId = -1;
        int runs = 0;
    };

    using Shared = std::shared_ptr<Descent>;
    void runFromTop(const Shared &d);
    Inner descend(int containerId, const QString &caller, const Context &parentContext, const Shared &sd);
    Inner runCondition(int conditionId, const QString &caller, const Context &context, const Shared &sd);
    Inner resolveAt(const Frame &frame, Descent &d);
    bool dispatchTask(int taskId, const Context &context, const Shared &sd);
    void continueAfterTask(const std::shared_ptr<Descent> &d, bool fulfilled, const QVariant &result);

    bool createWorkspace(const EngineBlock &c, const QString &name, const Context &parentContext,
                         Descent &d);
    // 1: the container has finished, 0: it has more to do, -1: failure (d.error).
    int endTest(EngineBlock &c, Workspace &ws, Descent &d);
    void advance(const EngineBlock &c, Workspace &ws);
    bool runVariable(const EngineBlock &v, const Context &context, Descent &d);
    bool makeWorkingCopy(int callId, Descent &d);
    int deepCopy(int sourceId, int depth);
    int copyBranch(int branchId, int depth);
    // Deep copies of `children` at `depth`, in order; a child that cannot be copied is left out.
    QList<int> copyChildren(const QList<int> &children, int depth);
    int accidId(const EngineBlock &child, int index) const;
    QVariantMap pickContext(const QJsonArray &list, const QVariantMap &parent, bool resolvedParameters) const;
    void dropPath(const Descent &d);
    bool stale(const Descent &d) const { return d.generation != m_generation; }

    Scheduler &m_scheduler;
    ProgramStore &m_store;
    QVariantMap &m_globals;
    TaskDispatcher m_dispatcher;
    QList<Middleware> m_middlewares;
    std::unordered_map<QString, Workspace> m_workspaces;
    quint64 m_generation = 1;
};

} // namespace plunio
