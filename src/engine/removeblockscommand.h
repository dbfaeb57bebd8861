#pragma once

#include "engine/programcommand.h"

#include <QtCore/QList>

namespace plunio {

// Takes blocks out of the program and their ids out of every queue: each with all it holds
// (its children, a condition's branches, a call's working copy), or the block alone.
class RemoveBlocksCommand : public ProgramCommand
{
public:
    enum class Depth { Alone, WithAllItHolds };

    RemoveBlocksCommand(QList<int> ids, Depth depth) : m_ids(std::move(ids)), m_depth(depth) {}

protected:
    QString make(ProgramStore &store) override;

private:
    QList<int> m_ids;
    Depth m_depth;
};

} // namespace plunio
