#pragma once

#include "game/gameparts.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace plunio {

// The glue between the engine's program and the code editor: the editor's rows and block lists
// rebuilt from the engine's program (a host's merged program a part at a time), and the edits
// of the palette and the popups made in the engine.
class ProgramEditing : public QObject
{
    Q_OBJECT
public:
    explicit ProgramEditing(const GameParts &parts, QObject *parent = nullptr);
    ~ProgramEditing() override;

    // The program in the engine is the child's own (saved or host code), not the level's; the
    // next rebuild reads it so and clears the flag.
    bool playerCode() const { return m_playerCode; }
    void setPlayerCode(bool on);
    // Two-player client: the program the host kept for it, loaded at the next editor rebuild.
    QString codeFromServer() const { return m_codeFromServer; }
    void setCodeFromServer(const QString &program);

    // Rebuilds the editor's rows and block lists from the engine's program.
    void initBlocks(bool secondList = false);
    // Two-player host: merges the players' programs, loads the result into the engine and shows
    // it in both strips, a part per pass of the event loop so that the window draws between the
    // parts of a large program: `merge` makes the merged document when its turn comes, the
    // engine reads it, the editor's lists are filled a part at a time, then both strips show
    // them. `refused` hears why the merge or the engine refused it (the engine then keeps what it
    // held, the strips stay as they were). A later load or a level load drops one under way.
    void loadMergedProgram(std::function<QJsonObject(QString *why)> merge,
                           std::function<void(const QString &why)> refused);
    // Does at once what is left of a merged program's load (before a run starts).
    void settleMergedProgram();
    // A level load: a merged program still on its way in belongs to the level left.
    void dropMergedProgram();

    // A block descriptor from the palette or a popup: the engine blocks are made and put next
    // to the selection (a move onto the same move raises its count instead); answers the new
    // outermost engine id, or -1 when the addition is dropped.
    int blockAdded(const QVariantMap &descriptor);
    // An event popup's answer {name, envelope, item, hero}: a new event / row `index` changed.
    void eventAdded(const QVariantMap &action);
    void eventEdited(const QVariantMap &action, int index);
    // A new function (parameters: records {name}); answers its name.
    QString functionAdded(const QVariantList &parameters, bool switchState = false);
    // Function row `index` gets a new parameter list (records {name}); false when refused.
    bool functionEdited(int index, const QVariantList &parameters);
    // The engine side of a block's removal; an empty placeholder keeps its place when asked.
    void removeBlock(const QString &blockId, bool replaceWithEmpty);

signals:
    void playerCodeChanged();
    void codeFromServerChanged();
    // The editor is to be rebuilt from the engine's program.
    void blocksRebuildRequested(bool secondList);

private:
    // Rebuilds the editor from the lists the engine read last (`secondList`: a host's two strips).
    void rebuildFromLoaded(bool secondList);
    // The same in parts: the rows begun (answers whether the host's program was read in place
    // of the engine's), their blocks made `blocks` more at a time (true once all are), the end.
    bool beginLoadedRows();
    bool moreLoadedRows(int blocks);
    void endLoadedRows(bool secondList, bool received);
    // The next part of a merged program's load, or all that is left; the next part asked for
    // a later pass of the event loop.
    void continueMergedLoad(bool all);
    void askNextMergedPart();

    GameParts m_parts;
    bool m_playerCode = false;
    QString m_codeFromServer;
    // A host's merged program on its way in (null when none is); dropping one waits for the
    // part of it that runs on another thread.
    struct MergedLoad;
    std::shared_ptr<MergedLoad> m_mergedLoad;
    quint64 m_mergedLoads = 0;
};

} // namespace plunio
