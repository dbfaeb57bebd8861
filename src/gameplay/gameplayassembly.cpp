/*
 * Builds the screen and its two run control objects from the services passed in, then links them.
 * The screen comes first and receives the controls as plain pointers, while this struct owns all
 * three.
 */
#include "gameplay/gameplayassembly.h"

#include "board/recordlistmodel.h"
#include "editor/editorcontroller.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/playbutton.h"

using namespace Qt::StringLiterals;

namespace plunio {

GameplayAssembly::GameplayAssembly(Scheduler &scheduler, Style &style, SettingsModel &settings, StepRunner &runner,
                                   TwoPlayerLink &network, BlocksController &blocks, EditorController &editor,
                                   const TextLookup &texts)
{
    // The cast gives null if the editor's object is no RecordListModel; the screen then counts one
    // event list.
    screen = std::make_unique<GameplayScreen>(style, settings, runner, network,
                                              qobject_cast<const RecordListModel *>(editor.modelEventsObject()), &texts);
    playButton = std::make_unique<PlayButton>(scheduler, blocks, runner);
    const QVariantMap speeds = editor.availableRobotSpeeds();
    // The callback outlives this constructor, so it copies a pointer to the editor, which must
    // outlive the speed switch.
    EditorController *target = &editor;
    speedSwitch = std::make_unique<SpeedSwitch>(runner, speeds.value(u"normal"_s, 400).toInt(),
                                                speeds.value(u"fast"_s, 200).toInt(),
                                                [target](int ms) { target->setRobotSpeed(ms); });
    screen->setRunControls(playButton.get(), speedSwitch.get());
}

// Defined here because the header only forward-declares the types the unique_ptrs delete.
GameplayAssembly::~GameplayAssembly() = default;

} // namespace plunio
