#pragma once

#include "engine/engineblock.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>
#include <utility>

namespace plunio {

class ProgramStore;

// One edit of the program store, in the shape of an undo step: apply makes the edit, revert
// takes it back and leaves the store as it was before (its document byte for byte, its block
// counter too). A command is applied once and reverted at most once, the commands applied after
// it reverted first. A command remembers what it changed as the records of the blocks it
// touched before the edit; reverting puts those back.
class ProgramCommand
{
public:
    virtual ~ProgramCommand() = default;

    // Makes the edit; "" on success, else why it was refused, and then the store is untouched.
    QString apply(ProgramStore &store);
    // Takes back an applied edit; nothing for one that was not applied.
    void revert(ProgramStore &store);
    bool isApplied() const { return m_applied; }
    // The blocks the edit put, replaced or took out (ascending), for whoever shows them.
    QList<int> touched() const;

protected:
    // The edit itself, on a store whose touched blocks it has kept first; "" or why not.
    virtual QString make(ProgramStore &store) = 0;
    // Keeps block id as it stands now (or its absence), once per command.
    void keep(const ProgramStore &store, int id);
    // Notes a block the edit made, which revert takes out again.
    void keepAbsent(int id);
    // Keeps every block whose queue holds one of the ids.
    void keepHolders(const ProgramStore &store, const QList<int> &ids);

private:
    void restore(ProgramStore &store);

    QList<std::pair<int, std::optional<EngineBlock>>> m_before;
    QSet<int> m_kept;
    int m_counter = 0;
    bool m_applied = false;
};

} // namespace plunio
