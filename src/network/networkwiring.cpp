#include "network/networkwiring.h"

#include "board/globallevellist.h"
#include "dialogs/gamedialogs.h"
#include "editor/blocklistset.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "game/game.h"
#include "game/programmerge.h"
#include "game/steprunner.h"
#include "network/networkassembly.h"
#include "network/playerprogram.h"
#include "network/reconnectstate.h"
#include "screens/screenset.h"
#include "network/twoplayerscreencalls.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "popups/popupstack.h"
#include "screens/viewroot.h"

namespace plunio {

HostGame::Actions hostGameActions(Game &game, StepRunner &runner, ProgramStrips *strips,
                                  std::function<int()> levelIndex, std::function<void()> connectInfo,
                                  std::function<void(int slot, const QString &hero, const QString &why)> refuse)
{
    HostGame::Actions a;
    a.isRunning = [&runner] { return runner.running(); };
    a.loadMergedPrograms = [&game](const HostGame::PlayerProgram &first, const HostGame::PlayerProgram &second,
                                   const std::function<void(const QString &)> &refused) {
        // Each player's blocks act for its hero, also those before the player's first hero
        // block. The merge runs off the window's thread, and the game takes its result in parts.
        game.loadMergedProgram(
            [first, second](QString *why) {
                return mergeProgramDocuments({ledByHero(first.document, first.hero), ledByHero(second.document, second.hero)},
                                             why);
            },
            refused);
    };
    if (strips)
        a.markProgramSent = [strips](int slot) { strips->setCodeSended(slot, true); };
    a.levelIndex = std::move(levelIndex);
    a.pauseGameAndShowConnectInfo = std::move(connectInfo);
    a.refuseProgram = std::move(refuse);
    return a;
}

void connectNetwork(NetworkAssembly &network, const NetworkTargets &t)
{
    WebSocketController *controller = network.controller;
    ViewRoot *view = &t.view;
    GameDialogs *dialogs = &t.dialogs;
    const NetworkAssembly *assembly = &network;

    HostGame::Actions host = hostGameActions(
        t.game, t.runner, &t.strips, [view] { return view->levelIndex(); },
        [assembly] {
            if (TwoPlayerScreenCalls *screens = assembly->screenCalls())
                screens->showConnectInfoView();
        },
        // The host's wrong-code dialog, and the players' described errors saying whose program
        // it was; the collected programs are given back, so both send again.
        [dialogs](int, const QString &hero, const QString &why) { dialogs->showError(why, hero); });
    host.seatGivenToNewDevice = [assembly](int slot) {
        if (TwoPlayerScreenCalls *screens = assembly->screenCalls())
            screens->showSeatGivenToNewDevice(slot);
    };

    ClientGame::Actions c;
    // The block-parameter popups and confirmations close, no screen or dialog.
    c.resetPopups = [view, popups = &t.popups] {
        emit view->popupsResetRequested();
        popups->closeAll();
    };
    c.hideWinForClients = [dialogs] { dialogs->hideWinForClients(); };
    c.resetViews = [dialogs] { dialogs->resetViews(); };
    c.clearCodeSended = [bar = &t.modeBar] { bar->setCodeSended(false); };
    c.setCategoryName = [view](const QString &name) { view->setCategoryName(name); };
    c.currentCharacter = [view] { return view->currentCharacter(); };
    c.setCurrentCharacter = [view](const QString &hero) { view->setCurrentCharacter(hero); };
    c.levelCount = [levels = &t.levels] { return levels->rowCount(); };
    c.openLevel = [view](int level) { view->showLoadingScreen(level, true); };
    c.reconnectToLevel = [assembly](int level) {
        if (TwoPlayerScreenCalls *screens = assembly->screenCalls())
            screens->reconnect(level);
    };
    // The level list names its levels from the host's edition, whose folder the root lists.
    c.useEdition = [controller, levels = &t.levels](const QString &id) {
        levels->setNameTableIds({id});
        emit controller->editionChosen(id);
    };
    const auto currentProgram = [engine = &t.engine] { return QVariant(engine->serialize().toVariantMap()); };
    c.currentProgram = currentProgram;
    c.setCodeFromServer = [game = &t.game](const QString &program) { game->setCodeFromServer(program); };
    c.requestExitLevel = [view] { view->requestExitLevel(); };
    c.showMainMenu = [view] { view->showMainMenu(); };
    ReconnectState *reconnect = network.reconnect;
    c.autoReconnectTry = [reconnect] { reconnect->autoRecconectTry(); };
    c.showFailCode = [dialogs](const QString &type, const QString &hero) { dialogs->showFailCode(type, hero); };
    c.showDescriptedError = [dialogs](const QString &kind, const QString &hero) {
        dialogs->showDescriptedError(kind, hero);
    };
    c.showWinForClients = [dialogs](const QString &winner) { dialogs->showWinForClients(winner); };
    c.showWinGhostForClients = [dialogs](const QVariant &percent) { dialogs->showWinGhostForClients(percent); };
    c.showDrawForClients = [dialogs] { dialogs->showDrawForClients(); };
    c.showLoseForClients = [dialogs] { dialogs->showLoseForClients(); };
    c.showLoseCollectForClients = [dialogs] { dialogs->showLoseCollectForClients(); };
    c.showLoseGhostForClients = [dialogs] { dialogs->showLoseGhostForClients(); };

    network.startHandlers(std::move(host), std::move(c));
    // The host back in its main menu ends the game: the slots' heroes are given back.
    QObject::connect(view, &ViewRoot::mainMenuShown, network.host, &HostGame::endGame);

    // The reconnect screen is one of the switcher's screens; leaving it resets the views, and
    // giving up ends in the server-error notice.
    reconnect->setOnHide([view] { view->resetView(); });
    QObject::connect(reconnect, &ReconnectState::changed, view, [view, reconnect] {
        if (reconnect->visible())
            view->screens()->show(ScreenSet::Reconnect);
        else
            view->screens()->hide(ScreenSet::Reconnect);
    });
    QObject::connect(reconnect, &ReconnectState::fail, dialogs, &GameDialogs::showServerError);

    // Emptying the collected programs takes the strips' sent marks with them, and a host's
    // strips hide the next programs again until Play.
    ProgramStrips *strips = &t.strips;
    QObject::connect(view, &ViewRoot::codesFromClientsCleaned, strips, [strips, controller] {
        controller->clearCodes();
        strips->setCodeSended(0, false);
        strips->setCodeSended(1, false);
        strips->setServerClickPlayButton(!controller->isServer());
    });
    const auto followRole = [strips, controller] { strips->setServerClickPlayButton(!controller->isServer()); };
    followRole();
    QObject::connect(controller, &WebSocketController::typeChanged, strips, followRole);
    // Each player's strip names the hero of that player's slot.
    WebCharactersModel *heroSlots = network.characters;
    QObject::connect(heroSlots, &WebCharactersModel::changed, strips, [strips, heroSlots] {
        for (int player = 0; player < 2; ++player)
            strips->player(player)->setHero(heroSlots->getDataOfClient(player));
    });

    // A host's strips show the programs the game names once both players' are merged.
    EditorController *editor = &t.editor;
    QObject::connect(view, &ViewRoot::eventStripsChanged, strips, [strips, view, editor, controller] {
        if (!controller->isServer())
            return;
        const QVariantList rows = view->eventStrips();
        for (int strip = 0; strip < 2; ++strip) {
            const int row = rows.value(strip, -1).toInt();
            strips->setStrip(strip, row < 0 ? nullptr : editor->eventLists()->list(row));
        }
    });

    // The mode bar's program exchange: a client sends its program, a host asks for both. The
    // button says "sent" only once the socket has taken the program; without a connection the
    // child can press it again.
    ModeBar *bar = &t.modeBar;
    QObject::connect(bar, &ModeBar::btnSendCodeToServer, controller, [controller, view, bar, currentProgram] {
        if (controller->sendMessageToServer(
                controller->getCodeMessage(currentProgram(), view->currentCharacter(), controller->clientId())))
            bar->setCodeSended(true);
    });
    QObject::connect(&t.modeBar, &ModeBar::btnDownloadCodesFromPlayers, controller,
                     [controller] { controller->sendMessageToAllClients(controller->getCodeRequestMessage()); });
}

} // namespace plunio
