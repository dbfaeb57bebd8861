#pragma once

#include "configurator/editedlevel.h"
#include "configurator/leveleditor.h"

#include <functional>
#include <memory>

class QObject;

namespace plunio {

class AppTexts;
class BoardModel;
class BoardSelection;
class LevelFiles;
class OpenFileChoice;
class RandomFieldDraft;
class SaveFileChoice;
class Scheduler;
class Serializator;

// The level editor's shared objects as the composition root builds them: the placement with
// its palettes (`levelEditor`), the level files (`levelFiles`) with the roads of New, Open, Save
// and Save As (`editedLevel`), the selection of fields its dialogs pick with
// (`boardSelection`), the variants the random-field dialog gathers (`randomFieldDraft`) and the
// Open and Save As dialogs' folders and names (`levelOpenChoice`, `levelSaveChoice`).
struct ConfiguratorAssembly
{
    // What the editor's documents reach of the game: the load of a whole level into its models,
    // the proof of a solution and the texts (may be null).
    struct Game
    {
        EditedLevel::Loader load;
        SolutionCheck prove;
        const AppTexts *texts = nullptr;
    };

    // None of the references is owned.
    ConfiguratorAssembly(BoardModel &board, Serializator &serializator, Scheduler &scheduler,
                         LevelEditor::HeroPicture heroPicture, Game game);
    ~ConfiguratorAssembly();

    void publish(const std::function<void(const QString &, QObject *)> &publisher) const;

    std::unique_ptr<LevelEditor> editor;
    std::unique_ptr<LevelFiles> files;
    std::unique_ptr<EditedLevel> level;
    std::unique_ptr<BoardSelection> selection;
    std::unique_ptr<RandomFieldDraft> randomDraft;
    std::unique_ptr<OpenFileChoice> openChoice;
    std::unique_ptr<SaveFileChoice> saveChoice;
};

} // namespace plunio
