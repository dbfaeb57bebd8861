#pragma once

#include "engine/engineblock.h"
#include "engine/programcommand.h"

namespace plunio {

// Puts a block's record in place of the one of its id (a value, a count, a condition or a
// call's parameters set): the record as it stands, except that a call in progress keeps its
// working copy of the function.
class SetBlockCommand : public ProgramCommand
{
public:
    explicit SetBlockCommand(EngineBlock block) : m_block(std::move(block)) {}

protected:
    QString make(ProgramStore &store) override;

private:
    EngineBlock m_block;
};

} // namespace plunio
