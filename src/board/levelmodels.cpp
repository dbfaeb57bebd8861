#include "board/levelmodels.h"

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/globallevellist.h"
#include "board/programsmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

LevelModels::LevelModels(QObject &owner, const TextLookup &texts, InstructionModel::PictureLookup picture,
                         InstructionModel::EmptyBlockQuery emptyBlock, const QStringList &levelNameTables)
    : programs(new ProgramsModel(&owner))
    , functions(new FunctionsModel(&owner))
    , tools(new ToolsModel(&owner))
    , settings(new SettingsModel(&owner))
    , instructions(new InstructionModel(&texts, std::move(picture), std::move(emptyBlock), &owner))
    , board(new BoardModel(tools, nullptr, &owner))
    , templateBoard(new BoardModel(nullptr, nullptr, &owner))
    , levels(new GlobalLevelList(&texts, levelNameTables, &owner))
    , serializator(new Serializator(&owner))
{
}

void LevelModels::registerOwners(LevelSerializable &ghosts) const
{
    serializator->registerOwner(u"instruction"_s, instructions);
    serializator->registerOwner(u"board"_s, board);
    serializator->registerOwner(u"programsQueue"_s, programs);
    serializator->registerOwner(u"functionsQueue"_s, functions);
    serializator->registerOwner(u"availableTools"_s, tools);
    serializator->registerOwner(u"settings"_s, settings);
    serializator->registerOwner(u"ghosts"_s, &ghosts);
}

} // namespace plunio
