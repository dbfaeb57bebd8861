/*
 * Builds a RunDialog for each dialog instance, plus the creators and selectors, and opens them on
 * request. For an outcome the clients share, the host first announces it and then opens its own
 * dialog; both steps pass through one hold, which queues them in m_waiting until setHeld(false).
 * The player's answers come back through the connections made in build(), which message the
 * clients, raise this class's signals or send a program to the host. The ForClients show methods,
 * the failure notice and the server error bypass the hold and open at once.
 */
#include "dialogs/gamedialogs.h"

#include "board/boardmodel.h"
#include "characters/charactersmodel.h"
#include "dialogs/playerheroes.h"
#include "dialogs/rundialog.h"
#include "editor/twoplayerlink.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

// Only the scheduler's address is kept, so it must outlive this object. The callbacks in m_answers
// are looked up when a signal arrives, so one set after construction still counts.
GameDialogs::GameDialogs(Scheduler &scheduler, const GameDialogsParts &parts, QObject *parent)
    : QObject(parent)
    , m_scheduler(&scheduler)
    , m_parts(parts)
{
    // The answers follow the announcements, in the order the signals are raised.
    connect(this, &GameDialogs::winClosed, this, [this] {
        if (m_answers.winClosed)
            m_answers.winClosed();
    });
    connect(this, &GameDialogs::winLevelListChosen, this, [this] {
        if (m_answers.levelListChosen)
            m_answers.levelListChosen();
    });
    connect(this, &GameDialogs::hostLevelReloadRequested, this, [this] {
        if (m_answers.hostLevelReload)
            m_answers.hostLevelReload();
    });
    build();
}

GameDialogs::~GameDialogs()
{
    // The dialogs go before the scheduler their promises name.
    const QObjectList dialogs = children();
    // Works on a copy of the child list, because each deletion removes the child from the live
    // one. The creators and selectors are children too and go in the same sweep.
    qDeleteAll(dialogs);
}

QStringList GameDialogs::reservedObjectNames()
{
    QStringList names;
    // The three finish states are the ones build() connects to winClosed. Each pair must be in the
    // instance table, since the lookup result is used directly.
    for (const auto &[kind, state] : {std::pair{DialogKind::Finish, FinishState::MenuNext},
                                      {DialogKind::Finish, FinishState::MenuNextGhost},
                                      {DialogKind::Finish, FinishState::Draw},
                                      {DialogKind::WrongCode, FinishState::None}})
        names << dialogInstance(kind, state)->objectName;
    return names;
}

QStringList GameDialogs::instanceNames()
{
    QStringList names;
    for (const DialogInstance &instance : dialogInstances())
        names << instance.objectName;
    return names;
}

void GameDialogs::build()
{
    using S = FinishState;
    // This loop has to come first: the finishDialog() and runDialog() calls below search the list
    // it fills.
    for (const DialogInstance &instance : dialogInstances()) {
        auto *dialog = new RunDialog(*m_scheduler, instance, this);
        dialog->setEnvironment(m_parts.environment);
        // Showing or hiding one dialog can change which name openDialog() returns, so each of them
        // reports it.
        connect(dialog, &RunDialog::visibleChanged, this, &GameDialogs::openDialogChanged);
        m_dialogs << dialog;
    }
    for (const FinishState state : {S::MenuNext, S::MenuNextGhost, S::Draw}) {
        RunDialog *dialog = finishDialog(state);
        // Slots run in the order they are connected, so winClosed and its answer are done before
        // the close message connected further down goes out.
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::winClosed);
        connect(dialog, &RunDialog::levelListChosen, this, &GameDialogs::winLevelListChosen);
        // After the game controller has restarted the level with the winning program.
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::closePopupAtClients);
        // Clients get two messages here, first to close their popup and then to leave for the
        // menu.
        connect(dialog, &RunDialog::menuChosen, this, [this] {
            closePopupAtClients();
            announce([](const TwoPlayerLink &link) { return link.getExitToMenuMessage(); });
        });
    }
    // A loss can be left by closing or by accepting, and both dismiss the clients' popup. Neither
    // raises winClosed.
    for (const FinishState state : {S::Lose, S::LoseCollect, S::LoseGhost}) {
        RunDialog *dialog = finishDialog(state);
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::closePopupAtClients);
        connect(dialog, &RunDialog::accepted, this, &GameDialogs::closePopupAtClients);
    }
    connect(runDialog(DialogKind::Unfinished), &RunDialog::accepted, this, [this] {
        if (isHost())
            emit hostLevelReloadRequested();
    });

    RunDialog *descripted = runDialog(DialogKind::DescribedError);
    connect(descripted, &RunDialog::rejected, this, [this] {
        // Wait: the client stops waiting for the host's program and offers its own.
        if (m_parts.network)
            m_parts.network->setServerDownloadCode(false);
        sendOwnProgramToHost();
    });
    // Editing also ends the wait for the host's program, but sends nothing; it raises
    // codeSendedResetRequested instead.
    connect(descripted, &RunDialog::accepted, this, [this] {
        if (m_parts.network)
            m_parts.network->setServerDownloadCode(false);
        emit codeSendedResetRequested();
    });
    // The notice's one button leads to the menu, whichever answer the view gives it.
    const auto freeSlots = [this] {
        if (m_parts.webCharacters)
            m_parts.webCharacters->reset();
    };
    connect(runDialog(DialogKind::ServerError), &RunDialog::menuChosen, this, freeSlots);
    connect(runDialog(DialogKind::ServerError), &RunDialog::accepted, this, freeSlots);

    m_programCreator = new ProgramCreatorModel(*m_scheduler, this);
    m_messageCreator = new MessageCreatorModel(*m_scheduler, this);
    m_sayCreator = new SayCreatorModel(*m_scheduler, this);
    m_directionSelector = new DirectionSelectorModel(*m_scheduler, this);
    m_itemSelector = new ItemSelectorModel(*m_scheduler, this);
}

bool GameDialogs::isHost() const
{
    return m_parts.network && m_parts.network->isServer();
}

void GameDialogs::announce(const std::function<QString(const TwoPlayerLink &)> &message)
{
    if (!isHost())
        return;
    // The text is composed now, from the link as it is, even if sending has to wait.
    const QString text = message(*m_parts.network);
    // The clients hear of a dialog when it opens here.
    if (m_held)
        m_waiting.append([this, text] {
            // The role is asked again because it may have changed during the hold; the text is
            // then dropped.
            if (isHost())
                m_parts.network->sendMessageToAllClients(text);
        });
    else
        m_parts.network->sendMessageToAllClients(text);
}

void GameDialogs::closePopupAtClients()
{
    announce([](const TwoPlayerLink &link) { return link.getCloseEndPopupMessage(); });
}

void GameDialogs::sendOwnProgramToHost()
{
    if (!m_parts.network)
        return;
    QVariant program;
    // The program callback takes precedence over the engine. With neither, the message carries an
    // invalid QVariant.
    if (m_parts.program)
        program = m_parts.program();
    else if (m_parts.engine)
        program = m_parts.engine->serialize().toVariantMap();
    const int clientId = m_parts.network->clientId();
    // Without webCharacters the hero is the second argument of the described-error dialog, which
    // showDescriptedError() opens with {description, hero}. If it was shown without one, the hero
    // is an empty string.
    const QString hero = m_parts.webCharacters ? m_parts.webCharacters->getDataOfClient(clientId)
                                               : runDialog(DialogKind::DescribedError)->arguments().value(1).toString();
    m_parts.network->sendMessageToServer(m_parts.network->getCodeMessage(program, hero, clientId));
}

QObject *GameDialogs::dialog(const QString &objectName) const
{
    return runDialog(objectName);
}

RunDialog *GameDialogs::runDialog(const QString &objectName) const
{
    const std::optional<DialogInstance> instance = dialogInstanceNamed(objectName);
    return instance ? runDialog(instance->kind, instance->state) : nullptr;
}

// The state tells apart the finish dialogs, which share one kind: Finish with Draw and Finish with
// Lose are two entries.
RunDialog *GameDialogs::runDialog(DialogKind kind, FinishState state) const
{
    for (RunDialog *dialog : m_dialogs) {
        if (dialog->kind() == kind && dialog->finishState() == state)
            return dialog;
    }
    return nullptr;
}

QString GameDialogs::openDialog() const
{
    // If several dialogs are visible, the first in building order is named; with none visible the
    // name is empty.
    for (RunDialog *dialog : m_dialogs) {
        if (dialog->visible())
            return dialog->objectName();
    }
    return {};
}

Promise GameDialogs::open(RunDialog *dialog, const QVariantList &arguments)
{
    if (!m_held)
        return dialog->show(arguments);
    // The caller needs a promise at once, but show() makes the real one only at the release. This
    // stand-alone promise bridges the gap: the two handlers pass the later answer or rejection on
    // to it. Dialog arguments are captured by value, so the dialog opens with what this call was
    // given.
    const Promise answer(*m_scheduler);
    m_waiting.append([dialog, arguments, answer] {
        dialog->show(arguments).then(
            [answer](const QVariant &value) {
                answer.resolve(value);
                return QVariant();
            },
            [answer](const QVariant &reason) {
                answer.reject(reason);
                return QVariant();
            });
    });
    return answer;
}

void GameDialogs::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (m_held)
        return;
    // The queue is taken out before it runs, so an entry that causes new ones to be queued cannot
    // alter the list being walked. m_held is already false, so a dialog opened from within an
    // entry appears immediately.
    const QList<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (const std::function<void()> &open : waiting)
        open();
}

// Messages and dialogs share the queue and are discarded together, so clients do not hear of a
// dialog that was dropped here.
void GameDialogs::dropWaiting()
{
    m_waiting.clear();
}

void GameDialogs::hideNotice()
{
    runDialog(DialogKind::FailCode)->hide();
}

Promise GameDialogs::showError(const QString &message, const QString &hero)
{
    if (isHost()) {
        // This request goes out immediately, even during a hold; only the announcement and the
        // dialog wait.
        emit cleanCodesFromClientsRequested();
        announce([&](const TwoPlayerLink &link) { return link.getErrorMessage(hero); });
    }
    return open(runDialog(DialogKind::WrongCode), {message, hero});
}

Promise GameDialogs::showErrorTooLongCode() { return open(runDialog(DialogKind::TooLongCode), {}); }

Promise GameDialogs::showGameOver(const QString &message, const QString &hero)
{
    if (isHost()) {
        emit cleanCodesFromClientsRequested();
        announce([&](const TwoPlayerLink &link) { return link.getUnfinishedLevelMessage(hero); });
    }
    return open(runDialog(DialogKind::Unfinished), {message, hero});
}

Promise GameDialogs::showWin(const QString &winner)
{
    announce([&](const TwoPlayerLink &link) { return link.getWinMessage(winner); });
    return open(finishDialog(FinishState::MenuNext), {winner});
}

Promise GameDialogs::showWinGhost(int percent)
{
    announce([&](const TwoPlayerLink &link) { return link.getWinGhostMessage(percent); });
    // An empty winner fills the first place so that the percentage lands in the second: 80 gives
    // {"", 80}.
    return open(finishDialog(FinishState::MenuNextGhost), {QString(), percent});
}

Promise GameDialogs::showWinOnlyReturn() { return open(finishDialog(FinishState::OnlyReturn), {}); }

Promise GameDialogs::showDraw()
{
    announce([](const TwoPlayerLink &link) { return link.getDrawMessage(); });
    return open(finishDialog(FinishState::Draw), {});
}

Promise GameDialogs::showLose()
{
    announce([](const TwoPlayerLink &link) { return link.getLoseMessage(); });
    return open(finishDialog(FinishState::Lose), {});
}

Promise GameDialogs::showLoseCollectMode()
{
    announce([](const TwoPlayerLink &link) { return link.getLoseCollectMessage(); });
    return open(finishDialog(FinishState::LoseCollect), {});
}

Promise GameDialogs::showLoseGhost(int percent)
{
    announce([&](const TwoPlayerLink &link) { return link.getLoseGhostMessage(percent); });
    return open(finishDialog(FinishState::LoseGhost), {QString(), percent});
}

Promise GameDialogs::showDescriptedError(const QString &description, const QString &hero)
{
    hideNotice();
    return open(runDialog(DialogKind::DescribedError), {description, hero});
}

void GameDialogs::showFailCode(const QString &message, const QString &hero)
{
    // Calls show() directly, so a hold does not delay the notice, and the answer is not passed on.
    runDialog(DialogKind::FailCode)->show({message, hero});
}

void GameDialogs::showServerError()
{
    hideNotice();
    // Raised before the dialog shows: a slot that calls resetViews() in response would otherwise
    // hide the dialog just opened.
    emit serverErrorExitRequested();
    runDialog(DialogKind::ServerError)->show();
}

void GameDialogs::showWinForClients(const QString &winner)
{
    hideNotice();
    finishDialog(FinishState::Client)->show({winner});
}

void GameDialogs::showWinGhostForClients(const QVariant &percent)
{
    hideNotice();
    finishDialog(FinishState::ClientGhost)->show({QString(), percent});
}

// The client's outcome dialogs lie beneath the failure-cause notice: it goes first, so that the
// outcome is seen.
void GameDialogs::showDrawForClients() { showForClient(FinishState::DrawClient); }
void GameDialogs::showLoseForClients() { showForClient(FinishState::LoseClient); }
void GameDialogs::showLoseCollectForClients() { showForClient(FinishState::LoseCollectClient); }
void GameDialogs::showLoseGhostForClients() { showForClient(FinishState::LoseGhostClient); }

void GameDialogs::showForClient(FinishState state)
{
    hideNotice();
    finishDialog(state)->show();
}

// Takes down the six client outcomes together with the notice and the Draw, described-error and
// too-long-code dialogs. The server error stays up.
void GameDialogs::hideWinForClients()
{
    using S = FinishState;
    hideNotice();
    for (const S state : {S::DrawClient, S::LoseClient, S::ClientGhost, S::Client})
        finishDialog(state)->hide();
    runDialog(DialogKind::DescribedError)->hide();
    runDialog(DialogKind::TooLongCode)->hide();
    for (const S state : {S::Draw, S::LoseGhostClient, S::LoseCollectClient})
        finishDialog(state)->hide();
}

Promise GameDialogs::showCreateProgram()
{
    QVariantList heroes;
    if (m_parts.characters) {
        for (int i = 0; i < m_parts.characters->count(); ++i)
            heroes.append(m_parts.characters->get(i));
    }
    // The choices are set again at each opening, so the dialog offers the characters and
    // collidable types of the moment. A missing model gives an empty list.
    m_programCreator->setChoices(heroes, m_parts.board ? m_parts.board->getCollidableTypes() : QVariantList());
    return m_programCreator->open();
}

Promise GameDialogs::showCreateMessage() { return m_messageCreator->open(); }
Promise GameDialogs::showCreateSayMessage() { return m_sayCreator->open(); }
Promise GameDialogs::selectDirection() { return m_directionSelector->open(); }
Promise GameDialogs::selectItem() { return m_itemSelector->open(); }

void GameDialogs::init()
{
    // The item list is loaded here and not by selectItem(), so init() has to run again when the
    // board's useful tools change.
    m_itemSelector->setEntries(m_parts.board ? m_parts.board->usefulTools() : QVariantList());
}

void GameDialogs::resetViews()
{
    // The queue is emptied before the dialogs are hidden, so that nothing from before the reset
    // opens at a later release. The hold itself stays as it was.
    dropWaiting();
    for (RunDialog *dialog : std::as_const(m_dialogs))
        dialog->hide();
    // Counted up before the signal, so a slot that reads the count sees the new value.
    ++m_resetCount;
    emit viewsReset();
}

} // namespace plunio
