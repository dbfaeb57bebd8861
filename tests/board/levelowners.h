#pragma once

// The board-side owners of a level file, registered with a loader under their file keys.

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/instructionmodel.h"
#include "board/programsmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"

namespace plunio::test {

inline void registerLevelOwners(Serializator &serializator, InstructionModel &instruction, BoardModel &board,
                                ProgramsModel &programs, FunctionsModel &functions, ToolsModel &tools,
                                SettingsModel &settings)
{
    using namespace Qt::StringLiterals;
    serializator.registerOwner(u"instruction"_s, &instruction);
    serializator.registerOwner(u"board"_s, &board);
    serializator.registerOwner(u"programsQueue"_s, &programs);
    serializator.registerOwner(u"functionsQueue"_s, &functions);
    serializator.registerOwner(u"availableTools"_s, &tools);
    serializator.registerOwner(u"settings"_s, &settings);
}

// The board-side owners themselves, registered with a loader of their own.
struct LevelOwners
{
    explicit LevelOwners(RandomSource *random = nullptr)
        : board(&tools, random)
    {
        registerLevelOwners(serializator, instruction, board, programs, functions, tools, settings);
    }

    ToolsModel tools;
    BoardModel board;
    SettingsModel settings;
    InstructionModel instruction{nullptr, nullptr, nullptr};
    ProgramsModel programs;
    FunctionsModel functions;
    Serializator serializator;
};

} // namespace plunio::test
