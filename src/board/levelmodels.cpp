/*
 * Makes the models of a level under one QObject parent and hands them on in two ways.
 * registerOwners() ties level keys to the objects that check, load and save them, while publish()
 * passes the objects out under fixed ids. The struct itself holds plain pointers and deletes
 * nothing: the parent owns the objects.
 */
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

// Members are set up in the order the struct declares them, not the order of this list. `board` is
// built from `tools`, so `tools` has to stay declared above it.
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

// registerOwner() asks each owner for its start value at once, so the models must already hold
// their starting state here. `ghosts` is kept as a plain pointer.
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

void LevelModels::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"programsModel"_s, programs);
    add(u"functionsModel"_s, functions);
    add(u"toolsModel"_s, tools);
    add(u"settingsModel"_s, settings);
    add(u"instructionModel"_s, instructions);
    add(u"boardModel"_s, board);
    add(u"templateBoardModel"_s, templateBoard);
    add(u"globalLevelList"_s, levels);
    add(u"serializator"_s, serializator);
}

} // namespace plunio
