#pragma once

#include "engine/programcommand.h"

namespace plunio {

// Turns a block into an empty placeholder of the same id and place: what it held goes out
// with it (a loop's children, a condition's branches), and the placeholder takes a block id
// as every block object made does.
class ReplaceWithEmptyCommand : public ProgramCommand
{
public:
    explicit ReplaceWithEmptyCommand(int id) : m_id(id) {}

protected:
    QString make(ProgramStore &store) override;

private:
    int m_id;
};

} // namespace plunio
