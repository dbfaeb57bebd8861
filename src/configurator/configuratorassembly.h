#pragma once

#include "configurator/leveleditor.h"

#include <functional>
#include <memory>

class QObject;

namespace plunio {

class BoardModel;
class BoardSelection;
class LevelFiles;
class RandomFieldDraft;
class SaveFileChoice;
class Scheduler;
class Serializator;

// The level editor's shared objects as the composition root builds them: the placement with
// its palettes (`levelEditor`), the level files (`levelFiles`) and the selection of fields its
// dialogs pick with (`boardSelection`), the variants the random-field dialog gathers
// (`randomFieldDraft`) and the Save As dialog's folder and name (`levelSaveChoice`).
struct ConfiguratorAssembly
{
    // None of the references is owned.
    ConfiguratorAssembly(BoardModel &board, Serializator &serializator, Scheduler &scheduler,
                         LevelEditor::HeroPicture heroPicture);
    ~ConfiguratorAssembly();

    void publish(const std::function<void(const QString &, QObject *)> &publisher) const;

    std::unique_ptr<LevelEditor> editor;
    std::unique_ptr<LevelFiles> files;
    std::unique_ptr<BoardSelection> selection;
    std::unique_ptr<RandomFieldDraft> randomDraft;
    std::unique_ptr<SaveFileChoice> saveChoice;
};

} // namespace plunio
