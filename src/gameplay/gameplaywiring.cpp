#include "gameplay/gameplaywiring.h"

#include "editor/blockpopupglue.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/modebar.h"
#include "editor/palette.h"
#include "editor/programstrips.h"
#include "engine/heros.h"
#include "game/game.h"
#include "gameplay/gameplayassembly.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/playbutton.h"
#include "screens/viewroot.h"
#include "screens/viewrootnavigation.h"

namespace plunio {

void connectGameplay(const GameplayAssembly &gameplay, Game &game, ModeBar &modeBar, CodeEditor &code,
                     BlocksController &blocks, ViewRoot &view, ViewRootNavigation &navigation)
{
    GameplayScreen *screen = gameplay.screen.get();
    PlayButton *play = gameplay.playButton.get();
    ModeBar *bar = &modeBar;
    QObject::connect(&game, &Game::outcomeDecided, play, &PlayButton::outcomeDecided);
    // A host's Play takes the merged program whole, also one it is still loading, before the
    // checks of a run look at it; then it uncovers both players' programs.
    Game *host = &game;
    QObject::connect(play, &PlayButton::playClicked, host, [host] { host->settleMergedProgram(); });
    ProgramStrips *strips = &code.strips();
    QObject::connect(play, &PlayButton::playClicked, strips, [strips] { strips->setServerClickPlayButton(true); });
    QObject::connect(screen, &GameplayScreen::modeBarSwitchRequested, bar, &ModeBar::switchTo);
    // A block the game asks for (a two-player client's own hero) is made as the palette's are.
    BlockPopupGlue *popups = &code.popups();
    QObject::connect(&view, &ViewRoot::createBlockRequested, popups,
                     [popups](const QVariantMap &descriptor) { popups->requestCreateBlock(descriptor); });
    // Back in the edit view, the strips the screen names lose their program and their block.
    CodeEditor *editor = &code;
    BlocksController *selection = &blocks;
    QObject::connect(screen, &GameplayScreen::stripsCleared, selection,
                     [editor, selection](bool main, bool second, bool third) {
                         const bool cleared[3] = {main, second, third};
                         for (int strip = 0; strip < 3; ++strip) {
                             if (!cleared[strip])
                                 continue;
                             editor->strips().setStrip(strip, nullptr);
                             if (strip == 0)
                                 selection->clearSelection();
                             else
                                 selection->setRunningBlock(strip, nullptr);
                         }
                     });
    QObject::connect(bar, &ModeBar::stateChanged, screen, [screen, bar] { screen->setModeBarView(bar->view()); });
    // The editor state of the screen is the palette's (every block shown, with the toolbox's
    // eyes) and the switcher's edit mode.
    Palette *palette = &code.palette();
    ViewRoot *switcher = &view;
    QObject::connect(screen, &GameplayScreen::stateChanged, palette, [screen, palette, switcher] {
        const bool editor = screen->screenState() == ScreenState::Editor;
        palette->setEditMode(editor);
        switcher->gameplayStateChanged(editor);
    });
    QObject::connect(&view, &ViewRoot::gameplayEditorRequested, screen, &GameplayScreen::switchToEditor);
    QObject::connect(bar, &ModeBar::repairVisibleChanged, play,
                     [play, bar] { play->setRepairCodeVisible(bar->repairVisible()); });
    QObject::connect(&view, &ViewRoot::switchGameplayState, screen, [screen](int state, bool afterFail) {
        if (state == 1)
            screen->switchToGameRun();
        else
            screen->switchToGameplay(state == 0 && afterFail);
    });
    // The gauges of battery mode widen the inventory column, drawn or not.
    Game *level = &game;
    screen->setBatteryMode(level->batteryMode());
    QObject::connect(level, &Game::batteryModeChanged, screen, [screen, level] { screen->setBatteryMode(level->batteryMode()); });
    ViewRootNavigation *nav = &navigation;
    QObject::connect(nav, &ViewRootNavigation::inventoriesChanged, screen, [screen, nav] {
        for (const QString &hero : Heros::all())
            screen->setInventoryVisible(hero, nav->inventoryVisible(hero));
    });
}

} // namespace plunio
