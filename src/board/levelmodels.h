#pragma once

#include "board/instructionmodel.h"

#include <QtCore/QStringList>

#include <functional>

class QObject;

namespace plunio {

class BoardModel;
class FunctionsModel;
class GlobalLevelList;
class LevelSerializable;
class ProgramsModel;
class Serializator;
class SettingsModel;
class TextLookup;
class ToolsModel;

// The board's and the level's models with the serializer that fills them from a level file,
// made together for the composition root. Every model is a child of `owner`; `texts` must
// outlive them.
struct LevelModels
{
    LevelModels(QObject &owner, const TextLookup &texts, InstructionModel::PictureLookup picture,
                InstructionModel::EmptyBlockQuery emptyBlock, const QStringList &levelNameTables);

    // The owners of a level file's keys, in the serializer's registry; the board panel owns
    // "ghosts". The game controller registers its own keys.
    void registerOwners(LevelSerializable &ghosts) const;
    // Gives each model to `add` under its id: "programsModel", "functionsModel", "toolsModel",
    // "settingsModel", "instructionModel", "boardModel", "templateBoardModel", "globalLevelList",
    // "serializator".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    ProgramsModel *programs;
    FunctionsModel *functions;
    ToolsModel *tools;
    SettingsModel *settings;
    InstructionModel *instructions;
    BoardModel *board;
    // The level editor's board of a new level.
    BoardModel *templateBoard;
    GlobalLevelList *levels;
    Serializator *serializator;
};

} // namespace plunio
