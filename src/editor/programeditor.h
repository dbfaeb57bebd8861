#pragma once

#include "editor/blockdescriptor.h"
#include "editor/programlists.h"

#include <QtCore/QJsonArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BlockFactory;
class BlockItem;
class BlockList;
class BlocksController;
class EditorController;
class OpenProgram;
class ProgramStrips;
class QueueEngine;

// The editor's program model over the engine's program: every edit the child makes is one
// command applied to the engine's program (a block added with all it holds, or none of it; a
// block removed with all it holds), and the editor's lists follow the program: they are built
// from it and, after each edit, take and lose blocks as its queues did. The
// selection decides where a new block goes: after the selected block (before it with the mode
// bar's switch), at the head of a selected container's slot, in place of a selected
// placeholder, or at the end of the edited event or function when nothing is selected.
class ProgramEditor : public QObject
{
    Q_OBJECT
public:
    // What the editor asks of the screens around it; both may be left empty.
    struct Context {
        // The gameplay screen is in the level editor's state (placeholders are not replaced).
        std::function<bool()> isEditMode;
        // This game is a two-player client (its hero blocks are locked).
        std::function<bool()> isClient;
    };

    ProgramEditor(QueueEngine &engine, EditorController &editor, BlocksController &blocks, ProgramStrips &strips,
                  OpenProgram &open, const BlockFactory &factory, Context context = {}, QObject *parent = nullptr);

    // Adds the block of a finished descriptor next to the selection and selects it (a loop or a
    // condition: its slot). A move onto the same move raises that move's count instead (up to
    // 99). Returns the new block's engine id, or -1 when nothing changed.
    int addBlock(const BlockDescriptor &descriptor);
    // The same for the record form that the game's QML-facing blockAdded passes on.
    int addBlock(const QVariantMap &record) { return addBlock(BlockDescriptor::fromMap(record)); }
    // Takes the block and everything it holds out of the engine and the editor; with
    // `replaceWithEmpty` an empty placeholder keeps its place. A function definition is never
    // removed this way. The selection moves to the next block, else the previous one, else the
    // container that held it.
    void removeBlock(int blockId, bool replaceWithEmpty);
    // Refills the event and function rows and their lists from the engine's program (the
    // block and event-loop records of a program document), selects the first event and gives
    // the main strip its list. Blocks are removable when `removable` (or in developer mode).
    void rebuild(const QJsonArray &blocks, const QJsonArray &events, bool removable);
    // The same a part at a time, so that a window can draw between the parts of a large
    // program: the rows at once, their blocks over calls of rebuildMore. A rebuild begun drops
    // the blocks one under way has not made yet.
    void beginRebuild(const QJsonArray &blocks, const QJsonArray &events, bool removable);
    // Makes `blocks` more blocks or a few more (each with all it holds); true once the lists are
    // complete, and then the first event selected and shown as rebuild leaves them.
    bool rebuildMore(int blocks);
    // Destroys the blocks of a list and of every list inside it, and deletes them from the engine.
    void destroyBlocks(BlockList *list);

    // The block with that engine id (or branch id) in the list or below it; null when none.
    static BlockItem *findBlock(int id, const BlockList *list);
    // The same in every event and function list.
    BlockItem *findAnywhere(int id) const;
    // The list of the open event or function (the one the main strip shows), and its engine
    // container.
    BlockList *editedList() const;
    int editedContainer() const;
    // The hero that the blocks at the selection act for: the last hero block before it in the
    // edited event, else "main".
    QString heroAtSelection() const;

    Q_INVOKABLE void select(plunio::BlockItem *block);
    Q_INVOKABLE void unselect();
    // Every container recomputes its nesting depth.
    void recalculate();

    // A function's parameter names changed (row, names joined by blanks, its name): every
    // call of it follows, on screen and in the engine, keeping the values of kept names.
    void followFunctionParameters(const QString &names, const QString &subname);

signals:
    // A new block was selected in `list` (the strip scrolls to it).
    void blockCreatedAndSelected(plunio::BlockItem *block, plunio::BlockList *list);

private:
    BlockItem *makeItem(const BlockDescriptor &descriptor, bool removable, int index);
    // Appends the blocks of the queue with all they hold to the list; answers how many were made.
    int rebuildInto(BlockList *list, const QList<int> &queue, int containerId, bool removable);
    // Every event's and every function's top-level list.
    QList<BlockList *> allLists() const;
    void eachCall(BlockList *list, const std::function<void(BlockItem &)> &visit) const;
    QueueEngine &m_engine;
    EditorController &m_editor;
    BlocksController &m_blocks;
    ProgramStrips &m_strips;
    OpenProgram &m_open;
    const BlockFactory &m_factory;
    Context m_context;
    ProgramLists m_lists;
    // A rebuild under way: the lists still to fill, each from the next block of its queue.
    struct Filling {
        QPointer<BlockList> list;
        QList<int> queue;
        int containerId = -1;
        qsizetype next = 0;
    };
    QList<Filling> m_filling;
    bool m_rebuilding = false;
    bool m_removable = false;
};

} // namespace plunio
