#pragma once

#include "engine/engineblock.h"
#include "engine/eventloop.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <map>
#include <unordered_map>
#include <vector>
#include <optional>

namespace plunio {

// The program the engine holds: the numbered blocks, the event loops and the parallel list
// (the order in which the event loops run side by side), with the two id counters.
class ProgramStore
{
public:
    // A document from a level file or the network is refused beyond these sizes.
    static constexpr int kMaxBlocks = 20'000;
    static constexpr int kMaxEventLoops = 1'000;
    static constexpr int kMaxNesting = 100;

    // Parses and checks a program document {blocks, eventsLoop, parallel} into a new store.
    // Returns nullopt and sets *error (a sentence the caller can show) when the document is
    // malformed: wrong types, unknown block types, ids used twice, references to blocks or
    // event loops that do not exist, blocks that hold one another, absurd sizes.
    static std::optional<ProgramStore> fromJson(const QJsonObject &document, QString *error);
    // The program document of the store: blocks and event loops in ascending id order.
    QJsonObject toJson() const;
    // The empty program: one "Main" function run by the event loop "RUN_main".
    static QJsonObject emptyDocument();

    const EngineBlock *block(int id) const;
    EngineBlock *block(int id);
    const EventLoop *eventLoop(int id) const;
    EventLoop *eventLoop(int id);

    // Takes the next block id (every block object made takes one, kept or not).
    int takeBlockId() { return m_nextBlockId++; }
    // The id the next block takes; set back only by an edit taken back.
    int nextBlockId() const { return m_nextBlockId; }
    void setNextBlockId(int id) { m_nextBlockId = id; }
    // Stores a block under its id, replacing any block of that id.
    void put(EngineBlock block);
    // Makes a block of the kind with the next id, stores it and returns it.
    EngineBlock &create(EngineBlock::Kind kind);
    // Takes the block out of the dictionary and its id out of every queue.
    void remove(int id);
    // Removes the block and everything it holds (children, branch containers).
    void deepRemove(int id);
    // The block and everything it holds, as deepRemove takes them out (the block first).
    QList<int> heldTree(int id) const;
    // Puts blockId into the queue of loopId after (or before) prevBlockId, or at its end.
    bool addToQueue(int loopId, int blockId, int prevBlockId = -1, bool before = false);
    // The condition (lowest id first) whose ifId or elseId is id; -1 when none.
    int conditionOfBranch(int id) const;
    // The first function of that name in ascending id order; -1 when none.
    int firstFunctionNamed(const QString &subname) const;

    int createEventLoop(const QString &type);
    void removeEventLoop(int id);

    // Forgets every block and sets the block counter back to 0; loops and the parallel list stay.
    void clearBlocks();

    const std::unordered_map<int, EngineBlock> &blocks() const { return m_blocks; }
    // The ids of every block, ascending.
    std::vector<int> sortedIds() const;
    const std::map<int, EventLoop> &eventLoops() const { return m_loops; }
    std::map<int, EventLoop> &eventLoops() { return m_loops; }
    const QList<int> &parallel() const { return m_parallel; }
    QList<int> &parallel() { return m_parallel; }

private:
    std::unordered_map<int, EngineBlock> m_blocks;
    std::map<int, EventLoop> m_loops;
    QList<int> m_parallel;
    int m_nextBlockId = 0;
    int m_nextLoopId = 0;
};

} // namespace plunio
