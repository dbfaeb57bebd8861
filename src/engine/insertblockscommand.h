#pragma once

#include "engine/programcommand.h"

#include <QtCore/QList>

#include <functional>

namespace plunio {

// Puts a new block (with what it holds) into the program: `build` makes the blocks, each with
// the next id of the store's counter, puts the outermost one into its container and answers its
// id (-1: refused). `changed` names the blocks already in the program that the build changes
// (the container, a called function, a placeholder it takes out); the blocks made are new.
// Revert takes them all back and the counter with them.
class InsertBlocksCommand : public ProgramCommand
{
public:
    InsertBlocksCommand(QList<int> changed, std::function<int(ProgramStore &)> build)
        : m_changed(std::move(changed)), m_build(std::move(build))
    {
    }

    // The outermost block made (-1 before a successful apply).
    int madeId() const { return m_made; }

protected:
    QString make(ProgramStore &store) override;

private:
    QList<int> m_changed;
    std::function<int(ProgramStore &)> m_build;
    int m_made = -1;
};

} // namespace plunio
