#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace plunio {

class BlockFactory;
class BlockItem;
class BlockList;
class EditorController;
class QueueEngine;
struct BlockDescriptor;

// The editor's block lists as views over the engine's program. After every edit of the program
// each list whose engine container the edit changed loses the blocks that the container's queue
// no longer holds and takes the block offered for the edit at its place in the queue; each
// block whose engine block the edit changed shows it again (a block made a placeholder gives
// way to a new placeholder). The lists are the event and function rows' and the lists inside
// their containers.
class ProgramLists : public QObject
{
    Q_OBJECT
public:
    // A new editor block for the descriptor at that place of its list (null: none).
    using MakeBlock = std::function<BlockItem *(const BlockDescriptor &, int index)>;

    ProgramLists(QueueEngine &engine, EditorController &editor, const BlockFactory &factory, MakeBlock make,
                 QObject *parent = nullptr);

    // The editor's block for the block the next edit makes; the list of its container takes it
    // as it follows the edit. Null forgets a block offered and not taken.
    void offer(std::unique_ptr<BlockItem> block);
    // Off while the lists are being made from the program (a rebuild under way).
    void setFollowing(bool on) { m_following = on; }

    // Every list with the engine container it shows, a list before the lists inside it.
    void eachList(const std::function<void(BlockList &, int container)> &visit) const;

private:
    void follow(const QList<int> &changed);
    // The list loses the blocks its container's queue no longer holds and takes the offered one.
    void followQueue(BlockList &list, int container);

    QueueEngine &m_engine;
    EditorController &m_editor;
    const BlockFactory &m_factory;
    MakeBlock m_make;
    std::unique_ptr<BlockItem> m_offered;
    // The offered block once a list took it: it shows what it was made with.
    BlockItem *m_taken = nullptr;
    bool m_following = true;
};

} // namespace plunio
