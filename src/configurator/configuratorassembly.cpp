/*
 * Builds the level editor's objects in one place and hands them out by name. The constructor makes
 * the editor first, because the level document and the random-field draft both take something from
 * its palettes, then wires the level files into the level document. The two file dialogs share one
 * folder memory, and the editor is told which dialogs it may ask for. Publishing comes last and
 * passes plain pointers to a caller's function.
 */
#include "configurator/configuratorassembly.h"

#include "configurator/boardselection.h"
#include "configurator/levelfiles.h"
#include "configurator/openfilechoice.h"
#include "configurator/randomfielddraft.h"
#include "configurator/savefilechoice.h"

using namespace Qt::StringLiterals;

namespace plunio {

// Members are built in the order the struct declares them, not in the order written here. The
// editor and the files must stay declared before the level and the draft that use them.
// Destruction runs the other way, so the users go first.
ConfiguratorAssembly::ConfiguratorAssembly(BoardModel &board, Serializator &serializator, Scheduler &scheduler,
                                           LevelEditor::HeroPicture heroPicture, Game game)
    : editor(std::make_unique<LevelEditor>(board, scheduler, std::move(heroPicture)))
    , files(std::make_unique<LevelFiles>(serializator))
    , level(std::make_unique<EditedLevel>(EditedLevel::Parts{serializator, *files, std::move(game.load),
                                                             std::move(game.prove), game.texts,
                                                             editor->fieldsModel()->get(0)}))
    , selection(std::make_unique<BoardSelection>())
    , randomDraft(std::make_unique<RandomFieldDraft>(*editor->fieldsModel(), *editor->modificatorModel(),
                                                     *editor->itemsModel()))
{
    // Open and Save As open on the folder last used by either.
    const auto folder = std::make_shared<FolderChoice::Memory>();
    openChoice = std::make_unique<OpenFileChoice>(folder);
    saveChoice = std::make_unique<SaveFileChoice>(folder);
    // The dialogs the editor's dialog set holds (qml/ConfiguratorDialogs.qml).
    editor->setAvailableDialogs({u"WATER"_s, u"CONTAINER"_s, u"TELEPORT"_s, u"SWITCH_DOOR"_s, u"BULB"_s, u"TRAP"_s,
                                 u"ELECTRIC_WIRE"_s, u"MATCHSTICK"_s, u"FUSE_WIRE"_s, u"NPC"_s, u"RANDOM"_s,
                                 u"START"_s, u"MOVE_FIELD"_s, u"MOVE_OBSTACLE"_s, u"OPPONENT"_s, u"SWAP_TRAP"_s,
                                 u"NOTE"_s});
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
ConfiguratorAssembly::~ConfiguratorAssembly() = default;

// Ownership stays with this object, so whatever the publisher keeps must not outlive it.
void ConfiguratorAssembly::publish(const std::function<void(const QString &, QObject *)> &publisher) const
{
    publisher(u"levelEditor"_s, editor.get());
    publisher(u"levelFiles"_s, files.get());
    publisher(u"editedLevel"_s, level.get());
    publisher(u"levelOpenChoice"_s, openChoice.get());
    publisher(u"boardSelection"_s, selection.get());
    publisher(u"randomFieldDraft"_s, randomDraft.get());
    publisher(u"levelSaveChoice"_s, saveChoice.get());
}

} // namespace plunio
